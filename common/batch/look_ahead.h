// A batch run's walk over the register with its per-record work done ahead
// of it on other threads (records::WorkedAhead), for runs that neither show
// nor pause.
//
// A reader thread reads the record pairs in order through the files of the
// order (the walk keeps its own, for its writes), in runs (LookAheadShape),
// a few runs ahead of the walk; worker threads, and the walk's thread while
// it waits, work them piece by piece. Every pair is read before the walk
// takes it (and so before the walk writes it), and each is read once.
//
// Destroying a LookAhead stops and waits for its threads.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/batch/thread.h"
#include "common/platform/dos_error.h"
#include "common/platform/mutex.h"
#include "common/records/master_files.h"
#include "common/records/worked_ahead.h"

namespace veldar::batch {

using platform::CondVar;
using platform::Mutex;
using platform::MutexLock;

// How far and in what pieces the records are worked ahead.
struct LookAheadShape {
  std::uint32_t run = 512;     // records read at a time
  std::size_t runs_ahead = 3;  // runs read beyond the one the walk takes from
  std::uint32_t piece = 64;    // records a worker takes at a time
};

template <typename EntryType>
class LookAhead final : public records::WorkedAhead<EntryType> {
 public:
  using Entry = EntryType;
  // How many records before the walk takes an entry its prefetch is asked,
  // for each records::Soon.
  static constexpr std::uint32_t kFarthestAhead = 12;
  static constexpr std::uint32_t kFarAhead = 6;
  static constexpr std::uint32_t kNearAhead = 2;

  // The order's records worked by `workers` threads (at least one).
  LookAhead(records::WorkAheadOrder<Entry> order, int workers, LookAheadShape shape = {})
      : files_(std::move(order.files)),
        next_read_(order.first),
        last_(order.last),
        work_(std::move(order.work)),
        prefetch_(std::move(order.prefetch)),
        shape_(shape),
        next_take_(order.first) {
    threads_.emplace_back("vl-read", [this] { reader(); });
    for (int i = 0; i < std::max(workers, 1); ++i) {
      threads_.emplace_back("vl-work", [this] { worker(); });
    }
  }

  ~LookAhead() override {
    {
      MutexLock lock(mutex_);
      stopping_ = true;
      queue_.clear();
    }
    may_read_.notify_all();
    queued_.notify_all();
    threads_.clear();  // joins them
  }
  LookAhead(const LookAhead&) = delete;
  LookAhead& operator=(const LookAhead&) = delete;

  Entry& take(std::uint32_t number) override {
    if (number != next_take_) {
      throw std::logic_error("look-ahead asked for record " + std::to_string(number) +
                             " instead of " + std::to_string(next_take_));
    }
    // Within a run already seen worked, the walk takes without the lock: the
    // workers are done with it and the reader does not touch it again before
    // the walk gives it back.
    if (taking_ != nullptr && number < taking_->first + taking_->count) {
      Entry& entry = taking_->entries[number - taking_->first];
      if (entry.failure) std::rethrow_exception(entry.failure);
      ++next_take_;
      prefetch(number, kNearAhead, records::Soon::kNear);
      prefetch(number, kFarAhead, records::Soon::kFar);
      prefetch(number, kFarthestAhead, records::Soon::kFarthest);
      return entry;
    }
    taking_ = nullptr;
    MutexLock lock(mutex_);
    // The run taken from last time is done with when this record lies beyond it.
    if (!runs_.empty() && runs_.front()->read_failure == nullptr &&
        number >= runs_.front()->first + runs_.front()->count) {
      spare_.push_back(std::move(runs_.front()));
      runs_.pop_front();
      if (reader_waits_) {
        // Woken with the lock let go, the reader does not wake only to wait for it.
        lock.unlock();
        may_read_.notify_one();
        lock.lock();
      }
    }
    walk_waits_ = true;
    while (runs_.empty() && !reading_done_) delivered_.wait(lock);
    walk_waits_ = false;
    if (runs_.empty()) {
      throw platform::DosError(platform::dos_errors::kInputPastEnd,
                               "record " + std::to_string(number) + " lies past the end");
    }
    Run& run = *runs_.front();
    if (number == run.first + run.count) std::rethrow_exception(run.read_failure);
    // Rather than wait for its pieces, this thread works the oldest queued piece itself.
    while (run.unfinished > 0) {
      if (!queue_.empty()) {
        work_oldest_piece();
        continue;
      }
      walk_waits_ = true;
      while (run.unfinished > 0 && queue_.empty()) delivered_.wait(lock);
      walk_waits_ = false;
    }
    taking_ = &run;
    Entry& entry = run.entries[number - run.first];
    if (entry.failure) std::rethrow_exception(entry.failure);
    ++next_take_;
    return entry;
  }

 private:
  // A run of records. The reader fills it without the lock before it is
  // queued; its pieces are then worked, each by one thread, and the walk
  // reads it once `unfinished` is 0 (which is counted under the lock).
  struct Run {
    std::uint32_t first = 0;          // record number of entries[0]
    std::uint32_t count = 0;          // records read into it
    std::exception_ptr read_failure;  // of record first + count
    std::vector<Entry> entries;
    int unfinished = 0;  // pieces not worked yet (under the look-ahead's mutex)
  };
  struct Piece {
    Run* run;
    std::uint32_t begin, end;
  };

  void prefetch(std::uint32_t taken, std::uint32_t ahead, records::Soon soon) const {
    const std::uint32_t number = taken + ahead;
    // What the walk reads of an entry it takes was written on another
    // processor: asked for a little ahead, it is there when the walk comes.
    if (!prefetch_ || taking_ == nullptr || number >= taking_->first + taking_->count) return;
    prefetch_(taking_->entries[number - taking_->first], soon);
  }

  void reader() {
    MutexLock lock(mutex_);
    for (;;) {
      reader_waits_ = true;
      while (!stopping_ && (reading_done_ || runs_.size() > shape_.runs_ahead)) {
        may_read_.wait(lock);
      }
      reader_waits_ = false;
      if (stopping_) return;
      std::unique_ptr<Run> run;
      if (spare_.empty()) {
        run = std::make_unique<Run>();
        run->entries.resize(shape_.run);
      } else {
        run = std::move(spare_.back());
        spare_.pop_back();
      }
      lock.unlock();
      const bool done = read_run(*run);
      lock.lock();
      reading_done_ = done;
      for (std::uint32_t begin = 0; begin < run->count; begin += shape_.piece) {
        queue_.push_back(Piece{run.get(), begin, std::min(begin + shape_.piece, run->count)});
        ++run->unfinished;
      }
      if (run->count > 0 || run->read_failure) {
        runs_.push_back(std::move(run));
      } else {
        spare_.push_back(std::move(run));
      }
      const bool walk_waits = walk_waits_;
      lock.unlock();
      queued_.notify_all();
      if (walk_waits) delivered_.notify_all();
      lock.lock();
    }
  }

  // Reads the next records into `run` (the reader's own until it is
  // queued); true when the last record, or a failure, was read.
  bool read_run(Run& run) {
    run.first = next_read_;
    run.count = 0;
    run.read_failure = nullptr;
    while (run.count < shape_.run) {
      if (next_read_ > last_) return true;
      try {
        files_.read(next_read_, run.entries[run.count].asset);
      } catch (...) {
        run.read_failure = std::current_exception();
        return true;
      }
      ++run.count;
      ++next_read_;
    }
    return false;
  }

  void worker() {
    MutexLock lock(mutex_);
    for (;;) {
      while (!stopping_ && queue_.empty()) queued_.wait(lock);
      if (stopping_) return;
      work_oldest_piece();
      if (walk_waits_) {
        lock.unlock();
        delivered_.notify_all();
        lock.lock();
      }
    }
  }

  // Takes the oldest queued piece off the queue and works it with the lock
  // let go, so the reader and the other workers go on meanwhile. Called with
  // the lock held (by the caller's MutexLock) and the queue not empty;
  // returns with it held again and the piece counted as worked in its run.
  void work_oldest_piece() REQUIRES(mutex_) {
    const Piece piece = queue_.front();
    queue_.pop_front();
    mutex_.unlock();
    work_piece(piece);
    mutex_.lock();
    --piece.run->unfinished;
  }

  void work_piece(const Piece& piece) {
    for (std::uint32_t i = piece.begin; i < piece.end; ++i) {
      Entry& e = piece.run->entries[i];
      // Only written when it changes: the walk reads the entry's failure on
      // another processor, and an unchanged line stays in its cache.
      if (e.failure) e.failure = nullptr;
      try {
        work_(e);
      } catch (...) {
        e.failure = std::current_exception();
      }
    }
  }

  // Each group on cache lines of its own: what one thread writes for every
  // record would otherwise take the line from the threads that read the rest.
  // The reader's own.
  alignas(64) records::MasterFiles files_;
  std::uint32_t next_read_;
  // Read by every thread, never changed.
  alignas(64) const std::uint32_t last_;
  const std::function<void(Entry&)> work_;
  const std::function<void(const Entry&, records::Soon)> prefetch_;
  const LookAheadShape shape_;
  // The walk's own.
  alignas(64) std::uint32_t next_take_;
  Run* taking_ = nullptr;  // the run the walk takes from, all of it worked

  alignas(64) Mutex mutex_;
  CondVar may_read_;   // the reader may read another run (or stopping)
  CondVar queued_;     // a piece is queued (or stopping)
  CondVar delivered_;  // a run is read, or a piece worked
  std::deque<std::unique_ptr<Run>> runs_ GUARDED_BY(mutex_);    // read, oldest first
  std::vector<std::unique_ptr<Run>> spare_ GUARDED_BY(mutex_);  // taken, kept for reuse
  std::deque<Piece> queue_ GUARDED_BY(mutex_);
  bool reading_done_ GUARDED_BY(mutex_) = false;  // the last record, or a failure, was read
  bool walk_waits_ GUARDED_BY(mutex_) = false;    // the walk waits for a run or a piece
  bool reader_waits_ GUARDED_BY(mutex_) = false;  // the reader waits to read
  bool stopping_ GUARDED_BY(mutex_) = false;

  // Last: started once everything above is made, stopped first.
  alignas(64) std::vector<Thread> threads_;
};

// The WorkAhead of a batch run: look-aheads on `workers` threads.
template <typename Entry>
records::WorkAhead<Entry> look_ahead(int workers, LookAheadShape shape = {}) {
  return [workers, shape](records::WorkAheadOrder<Entry> order) {
    return std::make_unique<LookAhead<Entry>>(std::move(order), workers, shape);
  };
}

}  // namespace veldar::batch
