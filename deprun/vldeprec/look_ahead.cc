#include "deprun/vldeprec/look_ahead.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/platform/dos_error.h"

namespace veldar::deprun::vldeprec {

LookAhead::LookAhead(records::MasterFiles files, std::uint32_t first, std::uint32_t last,
                     int workers, const AssetWorkRules& rules, LookAheadShape shape)
    : files_(std::move(files)),
      last_(last),
      rules_(rules),
      shape_(shape),
      next_take_(first),
      next_read_(first) {
  threads_.emplace_back([this] { reader(); });
  for (int i = 0; i < std::max(workers, 1); ++i) threads_.emplace_back([this] { worker(); });
}

LookAhead::~LookAhead() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  room_.notify_all();
  work_.notify_all();
  for (std::thread& t : threads_) t.join();
}

LookAhead::Entry& LookAhead::take(std::uint32_t number) {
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
    prefetch(number + 2);
    return entry;
  }
  taking_ = nullptr;
  std::unique_lock lock(mutex_);
  // The run taken from last time is done with when this record lies beyond it.
  if (!runs_.empty() && runs_.front()->read_failure == nullptr &&
      number >= runs_.front()->first + runs_.front()->count) {
    spare_.push_back(std::move(runs_.front()));
    runs_.pop_front();
    room_.notify_one();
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
      const Piece piece = queue_.front();
      queue_.pop_front();
      lock.unlock();
      work_piece(piece);
      lock.lock();
      --piece.run->unfinished;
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

void LookAhead::prefetch(std::uint32_t number) const {
  // What the loop reads of a record it takes was written on another
  // processor: asked for a little ahead, it is there when the loop comes.
  if (taking_ == nullptr || number >= taking_->first + taking_->count) return;
  const Entry& e = taking_->entries[number - taking_->first];
  const AssetWork& w = *e.work;
  __builtin_prefetch(&w);
  __builtin_prefetch(&w.line.amounts);
  __builtin_prefetch(&w.printer_line);
  __builtin_prefetch(w.printer_line.text.data());
  __builtin_prefetch(w.printer_line.text.data() + 64);
  __builtin_prefetch(w.printer_line.text.data() + 128);
}

void LookAhead::reader() {
  std::unique_lock lock(mutex_);
  for (;;) {
    room_.wait(lock, [&] { return stopping_ || (!reading_done_ && runs_.size() <= shape_.runs_ahead); });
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
    work_.notify_all();
    delivered_.notify_all();
  }
}

void LookAhead::worker() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const Piece piece = queue_.front();
    queue_.pop_front();
    lock.unlock();
    work_piece(piece);
    lock.lock();
    --piece.run->unfinished;
    if (waiting_) delivered_.notify_all();
  }
}

void LookAhead::work_piece(const Piece& piece) {
  for (std::uint32_t i = piece.begin; i < piece.end; ++i) {
    Entry& e = piece.run->entries[i];
    e.failure = nullptr;
    try {
      work_out_asset(e.asset, rules_, *e.work);
    } catch (...) {
      e.failure = std::current_exception();
    }
  }
}

}  // namespace veldar::deprun::vldeprec
