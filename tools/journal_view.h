// What the history and the undo show of the journal's operations: their
// names, times and parameters, and for one asset the fields each changed,
// read from the bytes the journal holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/journal/operations.h"
#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "tools/register_json.h"

namespace veldar::tools {

// "2027-01-04 09:30:00" (UTC) of a journal time.
std::string journal_time(std::int64_t seconds);
// A time given by a user: YYYY-MM-DD (the start of that day, UTC) or
// YYYY-MM-DDTHH:MM:SS; raises std::runtime_error naming the option.
std::int64_t typed_journal_time(const std::string& option, const std::string& text);

// One field of an asset as an operation left it.
struct FieldChange {
  int book = 0;
  std::string field;
  Json before;
  Json after;
};

// The changes of one operation to the record pair `record`.
struct AssetStep {
  const journal::Operation* operation = nullptr;
  std::vector<FieldChange> changes;
};

// The steps of every operation that changed the asset of record `record`,
// in the journal's order, worked back from the pair as it stands now
// (`now`): an operation taken back at an opening left nothing and is not
// among them.
std::vector<AssetStep> asset_history(const std::vector<journal::Operation>& ops,
                                     std::uint32_t record, const records::AssetRecords& now);

// The fields that differ between two pairs, as the dump names and shows them.
std::vector<FieldChange> field_changes(const records::AssetRecords& before,
                                       const records::AssetRecords& after);

// The number of records an operation wrote, by file, and the files it grew or
// cut back ("MASTER1.VLD 100 -> 13 records").
std::string records_written(const journal::Operation& op);

// "ended", "taken back by 12", "rolled back", "open".
std::string state_of(const journal::Operation& op);

}  // namespace veldar::tools
