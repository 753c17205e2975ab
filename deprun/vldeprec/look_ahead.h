// The record loop's work done ahead of it on other threads, for runs that
// neither show nor pause (the batch command): the loop keeps taking record
// after record, in order, and what it takes is what it would have made
// itself, so the report and the files stay byte for byte those of a run
// without it.
//
// A reader thread reads the records in order through master files of its
// own (the loop keeps writing through its own), in runs (LookAheadShape),
// a few runs ahead of the loop; worker threads, and the loop's thread while
// it waits, run work_out_asset() on them. Every record is read before the
// loop takes it and so before the loop writes it, and each is read once.
//
// take(n) gives record n's pair and work, n going up by one from the first
// record; what reading or working record n raised is raised by take(n). A
// LookAhead that raised is done with: the loop makes a new one to read that
// record again.
//
// Everything the work reads (the rules) is left alone by the loop while a
// LookAhead lives; destroying it stops and waits for its threads.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "common/records/master_files.h"
#include "common/records/master_records.h"
#include "deprun/vldeprec/asset_work.h"

namespace veldar::deprun::vldeprec {

// How far and in what pieces the records are worked ahead.
struct LookAheadShape {
  std::uint32_t run = 512;     // records read at a time
  std::size_t runs_ahead = 3;  // runs read beyond the one the loop takes from
  std::uint32_t piece = 64;    // records a worker takes at a time
};

class LookAhead {
 public:
  struct Entry {
    records::AssetRecords asset;
    std::unique_ptr<AssetWork> work = std::make_unique<AssetWork>();  // swapped out by the loop
    std::exception_ptr failure;                                       // of the work
  };

  // Records first..last of `files`, worked by `workers` threads (at least
  // one) under `rules`.
  LookAhead(records::MasterFiles files, std::uint32_t first, std::uint32_t last, int workers,
            const AssetWorkRules& rules, LookAheadShape shape = {});
  ~LookAhead();
  LookAhead(const LookAhead&) = delete;
  LookAhead& operator=(const LookAhead&) = delete;

  // The next record's pair and work: `number` is first, then one more each
  // time. Valid until the next take().
  Entry& take(std::uint32_t number);

 private:
  struct Run {
    std::uint32_t first = 0;        // record number of entries[0]
    std::uint32_t count = 0;        // records read into it
    std::exception_ptr read_failure;  // of record first + count
    std::vector<Entry> entries;
    int unfinished = 0;  // pieces not worked yet
  };
  struct Piece {
    Run* run;
    std::uint32_t begin, end;
  };

  void prefetch(std::uint32_t number) const;
  void reader();
  void worker();
  void work_piece(const Piece& piece);

  records::MasterFiles files_;
  const std::uint32_t last_;
  const AssetWorkRules rules_;
  const LookAheadShape shape_;
  std::uint32_t next_take_;
  Run* taking_ = nullptr;  // the run the loop takes from, all of it worked (the loop's own)

  // Under mutex_.
  std::mutex mutex_;
  std::condition_variable room_;       // the reader may read another run
  std::condition_variable work_;       // a piece is queued (or stopping)
  std::condition_variable delivered_;  // a run is read, or a piece worked
  std::deque<std::unique_ptr<Run>> runs_;   // read, oldest first
  std::vector<std::unique_ptr<Run>> spare_;  // taken, their room kept
  std::deque<Piece> queue_;
  std::uint32_t next_read_;
  bool reading_done_ = false;  // the last record, or a failure, was read
  bool waiting_ = false;       // the loop waits for a run or a piece
  bool stopping_ = false;

  std::vector<std::thread> threads_;
};

}  // namespace veldar::deprun::vldeprec
