// The record loop's work done ahead of it on worker threads, for runs that
// neither show nor pause (the batch command): the loop keeps reading and
// consuming record by record, in order, and what it consumes is what it
// would have made itself, so the report and the files stay byte for byte
// those of a run without it.
//
// The records are read ahead by the loop's own thread, through the master
// files, in runs of kRun; the workers (and the loop's thread while it waits)
// run work_out_asset() on them. take(n) gives record n's pair and work, n
// ascending by one from the first record asked for. A failed read ahead is
// kept and raised by take() of that record, as reading it then would have;
// a record asked for again after that (recovery reads it again) starts the
// reading afresh there. A failure of the work itself is raised by take() of
// its record as well.
//
// Everything the work reads (the rules, the records read ahead) is left
// alone by the loop while a LookAhead lives; destroying it waits for the
// workers.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "common/platform/dos_error.h"
#include "common/records/master_files.h"
#include "common/records/master_records.h"
#include "deprun/vldeprec/asset_work.h"

namespace veldar::deprun::vldeprec {

// How far and in what pieces the records are worked ahead.
struct LookAheadShape {
  std::uint32_t run = 512;      // records read ahead at a time
  std::size_t runs_ahead = 3;   // runs read before the one consumed
  std::uint32_t piece = 64;     // records a worker takes at a time
};

class LookAhead {
 public:
  struct Entry {
    records::AssetRecords asset;
    std::unique_ptr<AssetWork> work = std::make_unique<AssetWork>();  // swapped out by the loop
    std::exception_ptr failure;  // of the work
  };

  // Records up to `last_record` of `masters`, worked by `workers` threads
  // (at least one) under `rules`.
  LookAhead(records::MasterFiles& masters, std::uint32_t last_record, int workers,
            const AssetWorkRules& rules, LookAheadShape shape = {});
  ~LookAhead();
  LookAhead(const LookAhead&) = delete;
  LookAhead& operator=(const LookAhead&) = delete;

  // Record `number`'s pair and work; raises what reading or working it raised.
  Entry& take(std::uint32_t number);

 private:
  struct Run {
    std::uint32_t first = 0;  // record number of entries[0]
    std::uint32_t count = 0;  // records read into it
    std::optional<platform::DosError> read_failure;  // of record first + count
    std::vector<Entry> entries;
    int unfinished = 0;  // pieces not worked yet (under mutex_)
  };
  struct Piece {
    Run* run;
    std::uint32_t begin, end;
  };

  void read_run();
  void work_piece(const Piece& piece);
  // Runs a queued piece on this thread; false when none is queued.
  bool work_one();
  void wait_worked(Run& run);
  // Unqueues what is not started, waits for what is, and forgets every run.
  void drop_runs();
  void worker();

  records::MasterFiles& masters_;
  const std::uint32_t last_record_;
  const AssetWorkRules rules_;
  const LookAheadShape shape_;
  std::deque<std::unique_ptr<Run>> runs_;   // read ahead, oldest first
  std::vector<std::unique_ptr<Run>> spare_;  // consumed, their room kept
  std::uint32_t next_read_ = 0;              // 0: nothing read yet
  bool read_stopped_ = false;                // a read failed: no further reading

  std::mutex mutex_;
  std::condition_variable work_queued_;
  std::condition_variable piece_done_;
  std::deque<Piece> queue_;
  bool waiting_ = false;  // the loop's thread waits for a piece to be done
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace veldar::deprun::vldeprec
