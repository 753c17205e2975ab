/*
 * Checks the grouping of entries and the choice of the next operation to undo on journals built in
 * memory, without files. The helpers make whole ended operations; a test then appends single
 * entries to reach the open and rolled back states.
 */
#include "common/journal/operations.h"

#include <gtest/gtest.h>

namespace veldar::journal {
namespace {

// The id serves as the time too, and the one change turns byte 0 of record 1 from "a" to "b".
std::vector<Entry> ended(std::uint64_t id, const std::string& name, const std::string& params = "{}") {
  return {Begin{id, static_cast<std::int64_t>(id), name, params},
          Change{id, RegisterFile::kMaster1, 1, {Range{0, "a", "b"}}}, End{id, {}}};
}

std::vector<Entry> journal_of(std::initializer_list<std::vector<Entry>> ops) {
  std::vector<Entry> out;
  for (const auto& op : ops) out.insert(out.end(), op.begin(), op.end());
  return out;
}

TEST(JournalOperations, UndoGoesBackOneOperationAtATimeAndAnUndoCanBeTakenBack) {
  // 1 and 2 made; 3 takes back 2; 4 takes back 1; 5 takes back the undo 3,
  // which makes 2 again.
  const std::vector<Operation> ops = operations_of(journal_of(
      {ended(1, "asset set"), ended(2, "final run"), ended(3, "undo", R"({"undoes":2})"),
       ended(4, "undo", R"({"undoes":1})"), ended(5, "undo", R"({"undoes":3})")}));
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_EQ(ops[0].undone_by, 4u);
  EXPECT_FALSE(ops[1].undone_by) << "made again by the undo of its undo";
  EXPECT_EQ(ops[2].undone_by, 5u);
  // Operation 1 is still taken back by 4, and 3 to 5 are undos, which leaves 2.
  const Operation* next = last_undoable(ops);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->begin.id, 2u);
}

TEST(JournalOperations, AnOpenOrRolledBackOperationIsNotTakenBack) {
  std::vector<Entry> entries = journal_of({ended(1, "asset set")});
  entries.push_back(Begin{2, 2, "final run", "{}"});
  entries.push_back(Change{2, RegisterFile::kMaster2, 5, {Range{0, "a", "b"}}});
  std::vector<Operation> ops = operations_of(entries);
  EXPECT_EQ(ops[1].state, Operation::State::kOpen);
  EXPECT_EQ(last_undoable(ops)->begin.id, 1u);
  entries.push_back(Rollback{2});
  ops = operations_of(entries);
  EXPECT_EQ(ops[1].state, Operation::State::kRolledBack);
  EXPECT_EQ(last_undoable(ops)->begin.id, 1u);
  // Operation 9 is not in the journal, so the undo marks nothing; being an undo, it is no
  // candidate itself.
  EXPECT_FALSE(last_undoable(operations_of(journal_of({ended(1, "undo", R"({"undoes":9})")}))));
}

}  // namespace
}  // namespace veldar::journal
