// A program's record loop with its per-record work done ahead of it on other
// threads, for batch runs that neither show nor pause: the loop keeps taking
// record after record, in order, and what it takes is what it would have
// made itself, so what it prints and writes stays byte for byte that of a
// run without the look-ahead.
//
// A reader thread reads the record pairs in order through master files of
// its own (the loop keeps its own files, for its writes), in runs
// (LookAheadShape), a few runs ahead of the loop; worker threads, and the
// loop's thread while it waits, work them. Every pair is read before the
// loop takes it (and so before the loop writes it), and each is read once.
//
// `Entry` is what one record gives the loop: it holds the pair as
// `records::AssetRecords asset` and the failure of its work as
// `std::exception_ptr failure`, and whatever the work makes; the room of
// an entry is kept from run to run. `work(entry)` works entry.asset; what
// it raises is kept as the entry's failure.
//
// take(n) gives record n's entry, n going up by one from the first record;
// what reading or working record n raised is raised by take(n). A look-ahead
// that raised is done with: the loop makes a new one to read that record
// again.
//
// Everything the work reads (the rules) is left alone by the loop while a
// LookAhead lives; destroying it stops and waits for its threads.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#if defined(__linux__)
#include <pthread.h>
#endif
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/platform/dos_error.h"
#include "common/records/master_files.h"
#include "common/records/master_records.h"

namespace veldar::records {

// How far and in what pieces the records are worked ahead.
struct LookAheadShape {
  std::uint32_t run = 512;     // records read at a time
  std::size_t runs_ahead = 3;  // runs read beyond the one the loop takes from
  std::uint32_t piece = 64;    // records a worker takes at a time
};

template <typename EntryType>
class LookAhead {
 public:
  using Entry = EntryType;
  using Work = std::function<void(Entry&)>;
  // Asks for what the loop will read of an entry it takes soon (a hint):
  // called for each entry three times, `ahead` kFarthestAhead, kFarAhead
  // and then kNearAhead records before the loop takes it (what is read one
  // time may lead to what is asked for the next).
  using Prefetch = std::function<void(const Entry&, int ahead)>;
  static constexpr int kNearAhead = 2;
  static constexpr int kFarAhead = 6;
  static constexpr int kFarthestAhead = 12;

  // Records first..last of `files`, worked by `workers` threads (at least one).
  LookAhead(MasterFiles files, std::uint32_t first, std::uint32_t last, int workers, Work work,
            LookAheadShape shape = {}, Prefetch prefetch = nullptr)
      : files_(std::move(files)),
        last_(last),
        work_(std::move(work)),
        prefetch_(std::move(prefetch)),
        shape_(shape),
        next_take_(first),
        next_read_(first) {
    threads_.emplace_back([this] {
      name_thread("vl-read");
      reader();
    });
    for (int i = 0; i < std::max(workers, 1); ++i) {
      threads_.emplace_back([this] {
        name_thread("vl-work");
        worker();
      });
    }
  }

  ~LookAhead() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      queue_.clear();
    }
    room_.notify_all();
    queued_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  LookAhead(const LookAhead&) = delete;
  LookAhead& operator=(const LookAhead&) = delete;

  // The next record's entry: `number` is first, then one more each time.
  // Valid until the next take().
  Entry& take(std::uint32_t number) {
    if (number != next_take_) {
      throw std::logic_error("look-ahead asked for record " + std::to_string(number) +
                             " instead of " + std::to_string(next_take_));
    }
    // Within a run already seen worked, the loop takes without the lock: the
    // workers are done with it and the reader does not touch it again before
    // the loop gives it back.
    if (taking_ != nullptr && number < taking_->first + taking_->count) {
      Entry& entry = taking_->entries[number - taking_->first];
      if (entry.failure) std::rethrow_exception(entry.failure);
      ++next_take_;
      prefetch(number, kNearAhead);
      prefetch(number, kFarAhead);
      prefetch(number, kFarthestAhead);
      return entry;
    }
    taking_ = nullptr;
    std::unique_lock lock(mutex_);
    // The run taken from last time is done with when this record lies beyond it.
    if (!runs_.empty() && runs_.front()->read_failure == nullptr &&
        number >= runs_.front()->first + runs_.front()->count) {
      spare_.push_back(std::move(runs_.front()));
      runs_.pop_front();
      if (reader_waits_) {
        // Woken with the lock let go, the reader does not wake only to wait for it.
        lock.unlock();
        room_.notify_one();
        lock.lock();
      }
    }
    waiting_ = true;
    delivered_.wait(lock, [&] { return !runs_.empty() || reading_done_; });
    waiting_ = false;
    if (runs_.empty()) {
      throw platform::DosError(platform::dos_errors::kInputPastEnd,
                               "record " + std::to_string(number) + " lies past the end");
    }
    Run& run = *runs_.front();
    if (number == run.first + run.count) std::rethrow_exception(run.read_failure);
    // Rather than wait for its pieces, this thread works the oldest queued piece itself.
    while (run.unfinished > 0) {
      if (!queue_.empty()) {
        work_oldest_piece(lock);
        continue;
      }
      waiting_ = true;
      delivered_.wait(lock, [&] { return run.unfinished == 0 || !queue_.empty(); });
      waiting_ = false;
    }
    taking_ = &run;
    Entry& entry = run.entries[number - run.first];
    if (entry.failure) std::rethrow_exception(entry.failure);
    ++next_take_;
    return entry;
  }

 private:
  struct Run {
    std::uint32_t first = 0;          // record number of entries[0]
    std::uint32_t count = 0;          // records read into it
    std::exception_ptr read_failure;  // of record first + count
    std::vector<Entry> entries;
    int unfinished = 0;  // pieces not worked yet
  };
  struct Piece {
    Run* run;
    std::uint32_t begin, end;
  };

  // A name the profilers and debuggers show for the thread.
  static void name_thread(const char* name) {
#if defined(__linux__)
    pthread_setname_np(pthread_self(), name);
#else
    (void)name;
#endif
  }

  void prefetch(std::uint32_t taken, int ahead) const {
    const std::uint32_t number = taken + static_cast<std::uint32_t>(ahead);
    // What the loop reads of an entry it takes was written on another
    // processor: asked for a little ahead, it is there when the loop comes.
    if (!prefetch_ || taking_ == nullptr || number >= taking_->first + taking_->count) return;
    prefetch_(taking_->entries[number - taking_->first], ahead);
  }

  void reader() {
    std::unique_lock lock(mutex_);
    for (;;) {
      reader_waits_ = true;
      room_.wait(
          lock, [&] { return stopping_ || (!reading_done_ && runs_.size() <= shape_.runs_ahead); });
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
      run->first = next_read_;
      run->count = 0;
      run->read_failure = nullptr;
      bool done = false;
      while (run->count < shape_.run) {
        if (next_read_ > last_) {
          done = true;
          break;
        }
        try {
          files_.read(next_read_, run->entries[run->count].asset);
        } catch (...) {
          run->read_failure = std::current_exception();
          done = true;
          break;
        }
        ++run->count;
        ++next_read_;
      }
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
      const bool loop_waits = waiting_;
      lock.unlock();
      queued_.notify_all();
      if (loop_waits) delivered_.notify_all();
      lock.lock();
    }
  }

  void worker() {
    std::unique_lock lock(mutex_);
    for (;;) {
      queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      work_oldest_piece(lock);
      if (waiting_) {
        lock.unlock();
        delivered_.notify_all();
        lock.lock();
      }
    }
  }

  // Takes the oldest queued piece off the queue and works it with the lock
  // let go, so the reader and the other workers go on meanwhile. Called with
  // `lock` held and the queue not empty; returns with `lock` held again and
  // the piece counted as worked in its run.
  void work_oldest_piece(std::unique_lock<std::mutex>& lock) {
    const Piece piece = queue_.front();
    queue_.pop_front();
    lock.unlock();
    work_piece(piece);
    lock.lock();
    --piece.run->unfinished;
  }

  void work_piece(const Piece& piece) {
    for (std::uint32_t i = piece.begin; i < piece.end; ++i) {
      Entry& e = piece.run->entries[i];
      // Only written when it changes: the loop reads the entry's failure on
      // another processor, and an unchanged line stays in its cache.
      if (e.failure) e.failure = nullptr;
      try {
        work_(e);
      } catch (...) {
        e.failure = std::current_exception();
      }
    }
  }

  MasterFiles files_;
  const std::uint32_t last_;
  const Work work_;
  const Prefetch prefetch_;
  const LookAheadShape shape_;
  std::uint32_t next_take_;
  Run* taking_ = nullptr;  // the run the loop takes from, all of it worked (the loop's own)

  // Under mutex_.
  std::mutex mutex_;
  std::condition_variable room_;             // the reader may read another run
  std::condition_variable queued_;           // a piece is queued (or stopping)
  std::condition_variable delivered_;        // a run is read, or a piece worked
  std::deque<std::unique_ptr<Run>> runs_;    // read, oldest first
  std::vector<std::unique_ptr<Run>> spare_;  // taken, their room kept
  std::deque<Piece> queue_;
  std::uint32_t next_read_;
  bool reading_done_ = false;  // the last record, or a failure, was read
  bool waiting_ = false;       // the loop waits for a run or a piece
  bool reader_waits_ = false;  // the reader waits for room
  bool stopping_ = false;

  std::vector<std::thread> threads_;
};

}  // namespace veldar::records
