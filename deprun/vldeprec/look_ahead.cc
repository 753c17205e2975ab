#include "deprun/vldeprec/look_ahead.h"

#include <algorithm>
#include <string>

namespace veldar::deprun::vldeprec {

LookAhead::LookAhead(records::MasterFiles& masters, std::uint32_t last_record, int workers,
                     const AssetWorkRules& rules, LookAheadShape shape)
    : masters_(masters), last_record_(last_record), rules_(rules), shape_(shape) {
  for (int i = 0; i < std::max(workers, 1); ++i) workers_.emplace_back([this] { worker(); });
}

LookAhead::~LookAhead() {
  drop_runs();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_queued_.notify_all();
  for (std::thread& t : workers_) t.join();
}

LookAhead::Entry& LookAhead::take(std::uint32_t number) {
  // The runs consumed give their room back; a record before the runs read
  // (asked for again) forgets them.
  while (!runs_.empty()) {
    Run& run = *runs_.front();
    const std::uint32_t end = run.first + run.count;  // one past the last record read
    if (number < run.first) {
      drop_runs();
      break;
    }
    if (number < end || (number == end && run.read_failure)) break;
    wait_worked(run);
    spare_.push_back(std::move(runs_.front()));
    runs_.pop_front();
  }
  if (runs_.empty()) {
    next_read_ = number;
    read_stopped_ = false;
  }
  while (runs_.size() <= shape_.runs_ahead && !read_stopped_ && next_read_ <= last_record_) read_run();
  if (runs_.empty()) {
    throw platform::DosError(platform::dos_errors::kInputPastEnd,
                             "record " + std::to_string(number) + " lies past the end");
  }
  Run& run = *runs_.front();
  if (number == run.first + run.count) {
    // The read that failed, raised now; asked for again, the record is read afresh.
    const platform::DosError failure = *run.read_failure;
    drop_runs();
    throw failure;
  }
  wait_worked(run);
  Entry& entry = run.entries[number - run.first];
  if (entry.failure) std::rethrow_exception(entry.failure);
  return entry;
}

void LookAhead::read_run() {
  std::unique_ptr<Run> run;
  if (spare_.empty()) {
    run = std::make_unique<Run>();
    run->entries.resize(shape_.run);
  } else {
    run = std::move(spare_.back());
    spare_.pop_back();
  }
  run->first = next_read_;
  run->count = 0;
  run->read_failure.reset();
  while (run->count < shape_.run && next_read_ <= last_record_) {
    try {
      masters_.read(next_read_, run->entries[run->count].asset);
    } catch (const platform::DosError& e) {
      run->read_failure = e;
      read_stopped_ = true;
      break;
    }
    ++run->count;
    ++next_read_;
  }
  {
    std::lock_guard lock(mutex_);
    for (std::uint32_t begin = 0; begin < run->count; begin += shape_.piece) {
      queue_.push_back(Piece{run.get(), begin, std::min(begin + shape_.piece, run->count)});
      ++run->unfinished;
    }
  }
  work_queued_.notify_all();
  runs_.push_back(std::move(run));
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
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    --piece.run->unfinished;
    wake = waiting_;
  }
  if (wake) piece_done_.notify_all();
}

bool LookAhead::work_one() {
  std::optional<Piece> piece;
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return false;
    piece = queue_.front();
    queue_.pop_front();
  }
  work_piece(*piece);
  return true;
}

void LookAhead::wait_worked(Run& run) {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (run.unfinished == 0) return;
      if (queue_.empty()) {
        waiting_ = true;
        piece_done_.wait(lock, [&] { return run.unfinished == 0 || !queue_.empty(); });
        waiting_ = false;
        if (run.unfinished == 0) return;
      }
    }
    // Rather than wait, the loop's thread works a piece itself (the oldest
    // queued, which is the run it waits for or one before it).
    work_one();
  }
}

void LookAhead::drop_runs() {
  {
    std::unique_lock lock(mutex_);
    for (const Piece& p : queue_) --p.run->unfinished;
    queue_.clear();
    waiting_ = true;
    piece_done_.wait(lock, [&] {
      return std::all_of(runs_.begin(), runs_.end(),
                         [](const std::unique_ptr<Run>& r) { return r->unfinished == 0; });
    });
    waiting_ = false;
  }
  for (auto& run : runs_) spare_.push_back(std::move(run));
  runs_.clear();
}

void LookAhead::worker() {
  for (;;) {
    Piece piece{};
    {
      std::unique_lock lock(mutex_);
      work_queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      piece = queue_.front();
      queue_.pop_front();
    }
    work_piece(piece);
  }
}

}  // namespace veldar::deprun::vldeprec
