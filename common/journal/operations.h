// The journal's entries grouped into operations, and what the history and
// the undo ask of them.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/journal/entries.h"

namespace veldar::journal {

// A journal that cannot be read or written, or an undo that cannot be made;
// the message says why.
class JournalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Operation {
  enum class State { kOpen, kEnded, kRolledBack };

  Begin begin;
  // The writes in the order they were made.
  std::vector<Change> changes;
  std::vector<Size> sizes;
  State state = State::kOpen;
  std::optional<End> end;
  // For an undo, the operation it takes back (its parameter "undoes").
  std::optional<std::uint64_t> undoes;
  // The undo that took this operation back, if one did and was not itself
  // taken back.
  std::optional<std::uint64_t> undone_by;
};

std::vector<Operation> operations_of(const std::vector<Entry>& entries);

// The operation a plain undo takes back: the last ended one that is neither
// an undo nor taken back, so that undo, undo goes two steps back. An undo is
// taken back (its operation made again) when asked for by its number.
// Returns nothing when there is none.
const Operation* last_undoable(const std::vector<Operation>& ops);
const Operation* find_operation(const std::vector<Operation>& ops, std::uint64_t id);

}  // namespace veldar::journal
