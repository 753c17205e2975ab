// Inactivate Asset (F2): what is written, byte for byte, on inactivation and
// reactivation, the entry checks, stepping, and the recovery from disk errors.
#include "utilities/inactivate.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/platform/file_faults.h"
#include "common/platform/host_test_support.h"
#include "utilities/vlutily_test_support.h"

namespace veldar::utilities {
namespace {

using platform::Fault;
using platform::FileOperation;
using testing::drill_press;
using testing::expect_texts;
using testing::kHighlight;
using testing::kNormal;
using testing::UtilityRig;

const std::string kAlreadyInactive = "* * *   103 - ASSET HAS ALREADY BEEN INACTIVATED   * * *";

// Asset i gets the number first + i and the letter at position i: 100 with "AIA" gives 100 active,
// 101 inactive and 102 active. With the lowest number at 100 these are records 1, 2 and 3.
void add_assets(UtilityRig& rig, long first, const std::string& statuses) {
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    rig.assets.push_back(drill_press()
                             .number(first + static_cast<long>(i))
                             .status(std::string(1, statuses[i]))
                             .build());
  }
}

// Takes its asset by value, so the rig's own copy stays as built and can still serve as the
// picture of what was on the disk before.
records::AssetRecords with_status(records::AssetRecords a, const char* status) {
  a.first.set_status(status);
  return a;
}

TEST(Inactivation, YesWritesTheStatusIntoTheFirstRecordOnly) {
  UtilityRig rig;
  add_assets(rig, 100, "AA");
  rig.write_files();
  const std::string master2 = rig.file("MASTER2.VLD");
  auto& pc = rig.pc();
  // The second record is never written: a write to it would fail.
  pc.fail(Fault{"MASTER2.VLD", FileOperation::kWrite, 1, 70, true});
  pc.keys("{F2}");
  // The checks given to then() are queued between the keys, so they see the screen as it stands at
  // that point and not at the end of the run.
  pc.then([&] {
    expect_texts(pc, {{3, 31, "U T I L I T I E S", kHighlight},
                      {6, 32, "INACTIVATE ASSET", kHighlight},
                      {9, 19, "Enter the Number of the Asset to Inactivate", kNormal},
                      {18, 28, "F9", kHighlight},
                      {19, 28, "F10", kHighlight},
                      {24, 21, "Press ", kNormal},
                      {24, 27, "ESC", kHighlight},
                      {24, 30, " to Return to Utilities Menu", kNormal}});
  });
  pc.keys("101{Enter}");
  pc.then([&] {
    expect_texts(pc, {{3, 29, "INACTIVATE ASSET", kHighlight},
                      {5, 17, "00101", kHighlight},
                      {25, 16, "Is this the Asset you wish to Inactivate (Y/N)? ", kHighlight}});
    // The question starts at column 16; the columns before it are checked because the asset
    // display has its own legend on this row, starting at column 1.
    EXPECT_EQ(pc.text_at(25, 1, 15), std::string(15, ' '));
  });
  pc.keys("y");
  pc.then([&] {
    expect_texts(pc, {{15, 23, "ASSET 00101 HAS BEEN INACTIVATED", kHighlight},
                      {9, 19, "Enter the Number of the Asset to Inactivate", kNormal}});
  });
  // Leaving for the menu and coming back draws the prompt a second time, which is what the last
  // check of this test needs.
  rig.run_out("{Esc}{F2}");
  // Asset 101 is record 2 but index 1 of the rig's list, as records count from 1. Comparing the
  // whole first record shows that nothing but the status has changed.
  EXPECT_EQ(rig.stored(2).first, with_status(rig.assets[1], "I").first);
  EXPECT_EQ(rig.stored(1), rig.assets[0]);
  EXPECT_EQ(rig.file("MASTER2.VLD"), master2);
  // The result line is shown once.
  EXPECT_EQ(pc.text_at(15, 23, 32), std::string(32, ' '));
}

// The whole file is compared, so even a rewrite with a changed byte outside the status would be
// noticed.
TEST(Inactivation, NoWritesNothing) {
  UtilityRig rig;
  add_assets(rig, 100, "A");
  rig.write_files();
  const std::string master1 = rig.file("MASTER1.VLD");
  rig.run_out("{F2}100{Enter}n");
  EXPECT_EQ(rig.file("MASTER1.VLD"), master1);
  EXPECT_EQ(rig.pc().text_at(15, 23, 55), std::string(55, ' '));
  // Row 6 carries the title on the prompt screen, while the asset display has it on row 3; finding
  // it here shows that "n" went back to the prompt.
  EXPECT_EQ(rig.pc().text_at(6, 32, 16), "INACTIVATE ASSET");
}

TEST(Inactivation, F7ReactivatesAnInactiveAssetAndWritesBothRecords) {
  UtilityRig rig;
  add_assets(rig, 100, "AI");
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F2}101{Enter}");
  pc.then([&] {
    expect_texts(pc, {{15, 12, kAlreadyInactive, kHighlight},
                      {16, 20, "Press the  F7  Key to Reactivate Asset", kNormal},
                      {6, 32, "INACTIVATE ASSET", kHighlight}});
    // The tone has to be checked here, before F7 goes on to a new screen, to tie it to the
    // refusal.
    EXPECT_TRUE(rig.sounded(75, 25));
  });
  pc.keys("{F7}");
  pc.then([&] {
    expect_texts(pc, {{15, 23, "ASSET 00101 HAS BEEN REACTIVATED", kHighlight}});
    // The offer is 38 characters long; its row must be empty again, since F7 is no longer armed
    // once the asset is active.
    EXPECT_EQ(pc.text_at(16, 20, 38), std::string(38, ' '));
  });
  rig.run_out("");
  // Both halves are compared here, unlike after an inactivation: the second record is written too
  // and must come back as it was read.
  EXPECT_EQ(rig.stored(2), with_status(rig.assets[1], "A"));
  EXPECT_EQ(rig.stored(1), rig.assets[0]);
}

// With 100 active, 101 inactive and 102 active, F10 goes from the display of 100 to the prompt
// with message 103, and F10 there goes on to 102. The refused asset thus counts as a position of
// its own in both directions.
TEST(Inactivation, SteppingStopsAtAnInactiveNeighbourWithTheReactivationOffer) {
  UtilityRig rig;
  add_assets(rig, 100, "AIA");
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F2}100{Enter}{F10}");
  pc.then([&] {
    expect_texts(pc, {{15, 12, kAlreadyInactive, kHighlight},
                      {16, 20, "Press the  F7  Key to Reactivate Asset", kNormal}});
  });
  pc.keys("{F10}");
  pc.then([&] { EXPECT_EQ(pc.text_at(5, 17, 5), "00102"); });
  pc.keys("{F9}");
  pc.then([&] { EXPECT_EQ(pc.text_at(15, 12, 56), kAlreadyInactive); });
  // Past the lowest asset: the prompt and an empty entry.
  pc.keys("{F9}{F9}");
  pc.then([&] { EXPECT_EQ(pc.text_at(9, 19, 43), "Enter the Number of the Asset to Inactivate"); });
  // Stepping off the low end has put the position back to 0, so one F10 is enough to reach record
  // 1, asset 100.
  rig.run_out("{F10}");
  EXPECT_EQ(pc.text_at(5, 17, 5), "00100");
}

TEST(Inactivation, TheReactivationOfferEndsWhenAnotherAssetIsChosen) {
  UtilityRig rig;
  add_assets(rig, 100, "AI");
  rig.write_files();
  const std::string master1 = rig.file("MASTER1.VLD");
  const std::string master2 = rig.file("MASTER2.VLD");
  // Typing 100 after the offer for 101 withdraws F7. Pressed on the display of 100 it is a key
  // without a use, answered by the refusal tone, and neither asset may change.
  rig.run_out("{F2}101{Enter}100{Enter}{F7}");
  EXPECT_TRUE(rig.sounded(400, 5));
  EXPECT_EQ(rig.pc().text_at(5, 17, 5), "00100");
  EXPECT_EQ(rig.file("MASTER1.VLD"), master1);
  EXPECT_EQ(rig.file("MASTER2.VLD"), master2);
}

// The rig's range is 100 to 250, but its file holds asset 100 alone. So 99 and 251 fail the range
// checks, while 150 passes them as record 51 and is stopped only by the check that the record
// exists.
TEST(Inactivation, NumbersOutsideTheDisketteAreRefusedInTheHighlightColour) {
  struct Case {
    const char* typed;
    int column;
    std::string message;
    int hertz, ticks;
  };
  const Case cases[] = {
      {"99", 12, "* * *   101 - ASSET NUMBER MUST BE GREATER THAN  99   * * *", 75, 15},
      {"251", 16, "* * *   102 - ASSET NUMBER CANNOT EXCEED 00250   * * *", 75, 12},
      // Inside the range but not in MASTER1: nothing there to inactivate.
      {"150", 12, "* * *  118 - REQUESTED ASSET NOT ON DATA DISKETTE  * * *  ", 75, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    UtilityRig rig;
    add_assets(rig, 100, "A");
    rig.write_files();
    // The "y" at the end would inactivate the asset if a refused number still led to the question.
    rig.run_out(std::string("{F2}") + c.typed + "{Enter}y");
    expect_texts(rig.pc(), {{15, c.column, c.message, kHighlight}});
    EXPECT_TRUE(rig.sounded(c.hertz, c.ticks));
    // The file with its one asset is 320 bytes long; a write to record 51 would make it longer.
    EXPECT_EQ(rig.file("MASTER1.VLD").size(), 320U);
  }
}

TEST(Inactivation, SteppingPastTheLastRecordOfTheFileShowsThePromptWithMessage118) {
  UtilityRig rig;
  add_assets(rig, 100, "AA");  // the range goes on to 250
  rig.write_files();
  const std::string master1 = rig.file("MASTER1.VLD");
  auto& pc = rig.pc();
  // Asset 101 is record 2, the last one held. F10 makes it record 3, still inside the range, so it
  // is the missing record and not the end of the range that stops the step.
  pc.keys("{F2}101{Enter}{F10}");
  pc.then([&] {
    expect_texts(
        pc, {{6, 32, "INACTIVATE ASSET", kHighlight},
             {9, 19, "Enter the Number of the Asset to Inactivate", kNormal},
             {15, 12, "* * *  118 - REQUESTED ASSET NOT ON DATA DISKETTE  * * *  ", kHighlight},
             {13, 37, "     ", testing::kReverse}});
    // Nothing of the asset shown before, nor its question, is left.
    EXPECT_EQ(pc.text_at(5, 3, 14), std::string(14, ' '));
    EXPECT_EQ(pc.text_at(25, 1, 79), std::string(79, ' '));
    EXPECT_TRUE(rig.sounded(75, 15));
  });
  // The record is kept: F9 goes back to the last asset of the file.
  rig.run_out("y{F9}");
  EXPECT_EQ(pc.text_at(5, 17, 5), "00101");
  EXPECT_EQ(rig.file("MASTER1.VLD"), master1);
}

// Paging must leave the question in place: it fills columns 16 to 63, and from 64 on nothing of a
// paging legend may show.
TEST(Inactivation, EnterAndAltKeysChangeTheBooksShown) {
  UtilityRig rig;
  add_assets(rig, 100, "A");
  rig.write_files();
  auto& pc = rig.pc();
  rig.run_out("{F2}100{Enter}{Enter}");
  expect_texts(pc, {{10, 52, " S T A T E   B O O K S ", kHighlight},
                    {25, 16, "Is this the Asset you wish to Inactivate (Y/N)? ", kHighlight}});
  EXPECT_EQ(pc.text_at(25, 64, 16), std::string(16, ' '));
}

TEST(Inactivation, AFailedReadGoesOnAsAnInquiryOfThatAsset) {
  UtilityRig rig;
  add_assets(rig, 100, "AA");
  rig.write_files();
  auto& pc = rig.pc();
  // The fault strikes one read only, so the inquiry's own read of the same record succeeds.
  pc.fail(Fault{"MASTER1.VLD", FileOperation::kRead, 1, 71, false});
  pc.keys("{F2}101{Enter}x");
  pc.then([&] {
    expect_texts(pc, {{3, 29, "ASSET INQUIRY SCREEN", kHighlight},
                      {5, 17, "00101", kHighlight},
                      {25, 1, "F8", kHighlight}});
  });
  // F8 now leads to the prompt that ends in "to Query": control has passed to the inquiry for good
  // and does not return to the inactivation.
  rig.run_out("{F8}");
  EXPECT_EQ(pc.text_at(9, 21, 38), "Enter the Number of the Asset to Query");
}

// Two writes are broken in turn: the single one to MASTER1 after "y", and the one to MASTER2 after
// F7, which belongs to a step that writes both files.
TEST(Inactivation, AFailedWriteIsMadeAgainAfterTheKey) {
  struct Case {
    const char* keys;
    const char* file;
    const char* status;
    const char* result;
  };
  const Case cases[] = {
      {"{F2}100{Enter}y", "MASTER1.VLD", "I", "ASSET 00100 HAS BEEN INACTIVATED"},
      {"{F2}101{Enter}{F7}", "MASTER2.VLD", "A", "ASSET 00101 HAS BEEN REACTIVATED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    UtilityRig rig;
    add_assets(rig, 100, "AI");
    rig.write_files();
    auto& pc = rig.pc();
    // The disk error has left the screen by the end of the run, so it can only be found in the
    // pictures taken on the way.
    pc.record_snapshots(true);
    pc.fail(Fault{c.file, FileOperation::kWrite, 1, 70, false});
    rig.run_out(std::string(c.keys) + "x");
    ASSERT_FALSE(pc.snapshots().empty());
    EXPECT_NE(pc.snapshots().front().find("907 - W R I T E   P R O T E C T E D   D I S K"),
              std::string::npos);
    // Record 1 is the active asset that gets "I", record 2 the inactive one that gets "A".
    const std::size_t n = std::string(c.status) == "I" ? 1 : 2;
    EXPECT_EQ(rig.stored(n).first, with_status(rig.assets[n - 1], c.status).first);
    EXPECT_EQ(rig.stored(n).second, rig.assets[n - 1].second);
    EXPECT_EQ(pc.text_at(15, 23, 32), c.result);
  }
}

// A diskette truly write-protected (the master files read-only): 907 at
// the inactivation's write. Made writable while the display waits, READY
// opens the files again for writing and the write goes through; ESC at the
// display leaves for the main menu.
class WriteProtectedDiskette : public ::testing::Test {
 protected:
  // The files are written first and protected afterwards, since the rig could not create their
  // contents the other way round.
  WriteProtectedDiskette() {
    add_assets(rig, 100, "AA");
    rig.write_files();
    protect(true);
  }
  void protect(bool on) {
    namespace fs = std::filesystem;
    // The permissions are replaced as a whole, not added to, so those of group and others are
    // dropped in both cases.
    const fs::perms perms =
        on ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write;
    for (const char* name : {"MASTER1.VLD", "MASTER2.VLD"})
      fs::permissions(rig.data_folder() / name, perms);
  }
  UtilityRig rig;
  platform::testing_support::BoundByFilePermissions bound;
};

TEST_F(WriteProtectedDiskette, ReadyAfterTheDisketteIsMadeWritableWritesTheAsset) {
  auto& pc = rig.pc();
  pc.keys("{F2}101{Enter}y").then([&] {
    expect_texts(pc, {{9, 17, "907 - W R I T E   P R O T E C T E D   D I S K", testing::kWarning},
                      {20, 22, "PRESS ANY KEY WHEN READY", kNormal}});
    // The protection is lifted while the error display is still waiting; the "x" that follows then
    // makes the write again.
    protect(false);
  });
  pc.keys("x").then([&] {
    expect_texts(pc, {{15, 23, "ASSET 00101 HAS BEEN INACTIVATED", kHighlight}});
  });
  rig.run_out("");
  EXPECT_EQ(rig.stored(2).first, with_status(rig.assets[1], "I").first);
}

TEST_F(WriteProtectedDiskette, EscapeAtTheReadyDisplayLeavesForTheMainMenu) {
  auto& pc = rig.pc();
  pc.keys("{F2}101{Enter}y").then([&] {
    expect_texts(pc, {{9, 17, "907 - W R I T E   P R O T E C T E D   D I S K", testing::kWarning}});
  });
  const platform::HandOver next = rig.run("{Esc}");
  EXPECT_EQ(next.target, "VLMENU");
  protect(false);
  // The status was already "I" in memory when the write failed. The stored asset must still be the
  // one built, in both records.
  EXPECT_EQ(rig.stored(2), rig.assets[1]);
}

}  // namespace
}  // namespace veldar::utilities
