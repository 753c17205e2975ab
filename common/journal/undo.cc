/*
 * Picks the operation an undo takes back, works out whether that is possible, and carries it out
 * as a new journal operation: plan_undo only looks and reports, while make_undo writes without
 * checking again, so a caller must first see a target and an empty refusal.
 */
#include "common/journal/undo.h"

namespace veldar::journal {

UndoPlan plan_undo(const std::string& folder, const std::vector<Operation>& ops,
                   std::optional<std::uint64_t> id) {
  UndoPlan plan;
  plan.target = id ? find_operation(ops, *id) : last_undoable(ops);
  if (!plan.target) {
    plan.refusal = id ? "no operation " + std::to_string(*id) + " in the journal"
                      : "nothing to take back: the journal holds no operation that is not taken "
                        "back already";
    return plan;
  }
  const Operation& op = *plan.target;
  const std::string named = "operation " + std::to_string(op.begin.id) + " (" + op.begin.operation + ")";
  if (op.state == Operation::State::kOpen) {
    plan.refusal = named + " is still open: it cannot be taken back";
  } else if (op.state == Operation::State::kRolledBack) {
    plan.refusal = named + " was taken back when it was left half written";
  } else if (op.undone_by) {
    plan.refusal = named + " is already taken back by " + std::to_string(*op.undone_by);
  } else if (op.begin.operation == "data create" || op.begin.operation == "trim") {
    plan.refusal = named + " cannot be taken back";
  } else {
    // The files are compared only once the journal itself gives no reason to refuse. One differing
    // record refuses the whole undo, and the target stays set even then.
    plan.differences = differences(folder, op);
    if (!plan.differences.empty()) {
      plan.refusal = named + " cannot be taken back: " + std::to_string(plan.differences.size()) +
                     " records changed since";
    }
  }
  return plan;
}

void make_undo(RegisterJournal& journal, const Operation& target) {
  // begin must come before put_back, whose writes are journaled under this operation.
  journal.begin("undo", {{"undoes", target.begin.id}, {"operation", target.begin.operation}});
  put_back(journal.folder(), target, &journal);
  journal.end();
}

}  // namespace veldar::journal
