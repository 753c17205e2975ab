// The undo of an operation: which one a plain undo takes back, whether it
// can be taken back (every record it wrote still holds what it wrote), and
// taking it back as an operation of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/journal/operations.h"
#include "common/journal/register_journal.h"
#include "common/journal/restore.h"

namespace veldar::journal {

struct UndoPlan {
  // The operation to take back; null when there is none.
  const Operation* target = nullptr;
  // Why it cannot be taken back; empty when it can.
  std::string refusal;
  // The records that hold other bytes than it wrote, when that is why.
  std::vector<Difference> differences;
};

// The last operation a plain undo takes back, or operation `id`, checked
// against the files of `folder`. `ops` must outlive the plan.
UndoPlan plan_undo(const std::string& folder, const std::vector<Operation>& ops,
                   std::optional<std::uint64_t> id = std::nullopt);

// Takes back `target` as the operation "undo" of `journal` (which holds the
// register exclusive from here to the end).
void make_undo(RegisterJournal& journal, const Operation& target);

}  // namespace veldar::journal
