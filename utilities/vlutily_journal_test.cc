// VLUTILY's updates in the register's journal: each names its operation and
// its values, and each can be put back byte for byte.
#include <gtest/gtest.h>

#include "common/journal/journal_file.h"
#include "common/journal/journaling_machine.h"
#include "common/journal/operations.h"
#include "common/journal/restore.h"
#include "utilities/vlutily.h"
#include "utilities/vlutily_test_support.h"

namespace veldar::utilities {
namespace {

using testing::drill_press;
using testing::UtilityRig;

// Reads the journal back from the folder after the run, so the tests check what was recorded
// there.
std::vector<journal::Operation> operations_in(const std::filesystem::path& folder) {
  return journal::operations_of(journal::JournalFile(folder.string()).entries());
}

// Runs VLUTILY on the rig's machine with its register journaled.
void run_journaled(UtilityRig& rig, std::string_view keys) {
  journal::RegisterLocks locks;
  // The program gets this wrapper, while the keys are queued on the rig's own machine beneath it.
  // The locks are declared first so that they outlive the wrapper that uses them.
  journal::JournalingMachine journaled(rig.pc(), locks, {});
  rig.pc().keys(keys);
  Vlutily program(journaled, rig.menu_shared());
  // The scripts contain no ESC at the menu, so run() ends by exhausting the keys, which is the
  // expected finish here.
  EXPECT_THROW(program.run(), platform::ScriptExhausted);
}

// Assets 100, 101 and 102 are stored as records 1, 2 and 3. Only the first and third are at PLANT,
// so the journal must hold two changes and skip record 2.
TEST(VlutilyJournal, AGlobalChangeIsOneOperationWithItsFieldAndValues) {
  UtilityRig rig;
  const char* locations[] = {"PLANT", "SHOP", "PLANT"};
  for (int i = 0; i < 3; ++i) {
    rig.assets.push_back(drill_press().number(100 + i).location(locations[i]).build());
  }
  rig.write_files();
  // Taken before the run, so the comparison after put_back() covers the whole file and not just
  // the location field.
  const std::string before = rig.file("MASTER1.VLD");
  run_journaled(rig, "{F3}2PLANT{Enter}HQ{Enter}{Enter}");
  ASSERT_EQ(rig.stored(1).first.location_code(), "HQ    ");

  const std::vector<journal::Operation> ops = operations_in(rig.data_folder());
  // An ASSERT, because the lines below index ops[0] and must not run on an empty list.
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].begin.operation, "global change");
  EXPECT_EQ(ops[0].begin.parameters,
            R"({"field":"location_code","from":"PLANT ","to":"HQ    "})");
  EXPECT_EQ(ops[0].state, journal::Operation::State::kEnded);
  ASSERT_EQ(ops[0].changes.size(), 2u);  // assets 100 and 102
  EXPECT_EQ(ops[0].changes[0].record, 1u);
  EXPECT_EQ(ops[0].changes[1].record, 3u);
  journal::put_back(rig.data_folder().string(), ops[0], nullptr);
  EXPECT_EQ(rig.file("MASTER1.VLD"), before);
}

TEST(VlutilyJournal, AnInactivationNamesItsAsset) {
  UtilityRig rig;
  rig.assets.push_back(drill_press().number(100).build());
  rig.write_files();
  run_journaled(rig, "{F2}100{Enter}Y");
  ASSERT_EQ(rig.stored(1).first.status(), "I");
  const std::vector<journal::Operation> ops = operations_in(rig.data_folder());
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].begin.operation, "inactivate");
  // The asset number is journaled as text padded to five digits, so 100 appears as 00100.
  EXPECT_EQ(ops[0].begin.parameters, R"({"asset":"00100"})");
}

}  // namespace
}  // namespace veldar::utilities
