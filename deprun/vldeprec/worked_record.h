// What the record loop of a batch run (nothing shown, nothing waiting)
// takes for a record worked ahead of it (records::WorkedAhead): the record
// pair, its work (work_out_asset()) and the failure of that work.
//
// The loop may swap the work out: the AssetWork it gives back in its place
// serves a later record.
#pragma once

#include <exception>
#include <memory>

#include "common/records/master_records.h"
#include "common/records/worked_ahead.h"
#include "deprun/vldeprec/asset_work.h"

namespace veldar::deprun::vldeprec {

struct WorkedRecord {
  records::AssetRecords asset;  // written by the reader
  // What the loop reads first of an entry, on a cache line of its own: the
  // reader's writes to the pair next to it do not take the line from the loop.
  alignas(64) std::unique_ptr<AssetWork> work =
      std::make_unique<AssetWork>();  // swapped by the loop
  std::exception_ptr failure;         // of the work
};

// How VLDEPREC has its records worked ahead (a batch command gives it one).
using RecordsWorkedAhead = records::WorkAhead<WorkedRecord>;

// The order of the loop's records first..last of `files` under `rules`.
records::WorkAheadOrder<WorkedRecord> work_ahead_order(records::MasterFiles files,
                                                       std::uint32_t first, std::uint32_t last,
                                                       const AssetWorkRules& rules);

}  // namespace veldar::deprun::vldeprec
