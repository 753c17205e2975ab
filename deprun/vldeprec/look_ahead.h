// The record loop's work done ahead of it on other threads, for runs that
// neither show nor pause (the batch command): records::LookAhead running
// work_out_asset() on each record, so that the loop takes record after
// record, in order, what it would have made itself.
//
// take(n) gives record n's pair and work; the loop may swap the work out
// (its room comes back with the next run). What reading or working record
// n raised is raised by take(n), and the loop then makes a new look-ahead.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "common/records/look_ahead.h"
#include "common/records/master_files.h"
#include "common/records/master_records.h"
#include "deprun/vldeprec/asset_work.h"

namespace veldar::deprun::vldeprec {

using LookAheadShape = records::LookAheadShape;

struct LookAheadEntry {
  records::AssetRecords asset;  // written by the reader
  // What the loop reads first of an entry, on a cache line of its own: the
  // reader's writes to the pair next to it do not take the line from the loop.
  alignas(64) std::unique_ptr<AssetWork> work =
      std::make_unique<AssetWork>();  // swapped by the loop
  std::exception_ptr failure;         // of the work
};

class LookAhead : public records::LookAhead<LookAheadEntry> {
 public:
  // Records first..last of `files`, worked by `workers` threads (at least
  // one) under `rules`.
  LookAhead(records::MasterFiles files, std::uint32_t first, std::uint32_t last, int workers,
            const AssetWorkRules& rules, LookAheadShape shape = {});
};

}  // namespace veldar::deprun::vldeprec
