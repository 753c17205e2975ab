// Global Field Change (F3): the choice menu, the from and to entries, which
// records the walk changes and writes, the count, the pause, and the walk
// going on after a disk error.
#include "utilities/global_change.h"

#include <gtest/gtest.h>

#include "common/platform/file_faults.h"
#include "utilities/vlutily_test_support.h"

namespace veldar::utilities {
namespace {

using platform::Fault;
using platform::FileOperation;
using testing::drill_press;
using testing::expect_texts;
using testing::kHighlight;
using testing::kNormal;
using testing::kReverse;
using testing::UtilityRig;
namespace m1 = records::master1_fields;

// Asset 100 + i with class `classes[i]` and status `statuses[i]`.
void add_assets(UtilityRig& rig, const std::string& classes, const std::string& statuses) {
  // `statuses` needs at least as many characters as `classes`. Asset 100 + i is read back as
  // rig.stored(i + 1), since the rig's range starts at 100.
  for (std::size_t i = 0; i < classes.size(); ++i) {
    rig.assets.push_back(drill_press()
                             .number(100 + static_cast<long>(i))
                             .class_code(std::string(1, classes[i]))
                             .status(std::string(1, statuses[i]))
                             .build());
  }
}

// Works on a copy, so rig.assets keeps the records as first written. Comparing whole records
// against the result also shows that no other field was changed.
records::AssetRecords with_class(records::AssetRecords a, const char* class_code) {
  a.first.set_class_code(class_code);
  return a;
}

TEST(GlobalChange, TheChoiceMenuRefusesOtherKeys) {
  UtilityRig rig;
  rig.write_files();
  auto& pc = rig.pc();
  rig.run_out("{F3}7");
  expect_texts(pc, {{3, 31, "U T I L I T I E S", kHighlight},
                    {6, 30, "GLOBAL FIELD CHANGE", kHighlight},
                    {8, 25, "Select Which Data Field To Change", kNormal},
                    {11, 30, "1", kHighlight},
                    {11, 32, "  Classification", kNormal},
                    {12, 32, "  Location Code", kNormal},
                    {13, 32, "  DEPARTMENT", kNormal},
                    {14, 32, "  SERIAL NO", kNormal},
                    {15, 30, "5", kHighlight},
                    {15, 32, "  VENDOR", kNormal},
                    {24, 21, "* * *   170 - ENTER 1,2,3,4 OR 5   * * *", testing::kWarning}});
  EXPECT_TRUE(rig.sounded(75, 15));
  EXPECT_FALSE(pc.screen().cursor_visible());
}

TEST(GlobalChange, EachChoiceAsksForValuesAsWideAsItsField) {
  struct Case {
    char choice;
    int heading_column;
    std::string heading;
    int column;
    int width;
  };
  // The width is what the blank from and to fields must measure, and the column is where both
  // start.
  const Case cases[] = {
      {'1', 27, "CHANGE Classification Code", 40, 1},
      {'2', 32, "CHANGE Location", 37, 6},
      {'3', 32, "CHANGE DEPARTMENT", 35, 10},
      {'4', 32, "CHANGE SERIAL NO", 30, 20},
      {'5', 32, "CHANGE VENDOR", 35, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    UtilityRig rig;
    rig.write_files();
    // The 7 comes first to put message 170 on the screen, so that its removal by the valid choice
    // can be checked below.
    rig.run_out(std::string("{F3}7") + c.choice);
    const std::string blanks(static_cast<std::size_t>(c.width), ' ');
    // The from field is in reverse because it is being edited; the to field is drawn but not yet
    // entered.
    expect_texts(rig.pc(), {{8, c.heading_column, c.heading, kHighlight},
                            {10, 36, "F R O M", kNormal},
                            {14, 38, "T O", kNormal},
                            {12, c.column, blanks, kReverse},
                            {16, c.column, blanks, kNormal},
                            {24, 24, "Press ", kNormal},
                            {24, 30, "ESC", kHighlight}});
    EXPECT_EQ(rig.pc().text_at(24, 21, 3), "   ");  // message 170 is gone
    EXPECT_EQ(rig.pc().text_at(11, 32, 16), std::string(16, ' '));
  }
}

TEST(GlobalChange, ABlankFromValueChangesEveryActiveAssetWithABlankField) {
  UtilityRig rig;
  // Record 1 is blank and active, 2 blank but inactive, 3 active with class B, 4 blank and active.
  // Only 1 and 4 qualify, hence the count of 2.
  add_assets(rig, "  B ", "AIAA");
  rig.write_files();
  const std::string master2 = rig.file("MASTER2.VLD");
  auto& pc = rig.pc();
  // The second records are not written.
  pc.fail(Fault{"MASTER2.VLD", FileOperation::kWrite, 1, 70, true});
  // ENTER accepts the blank from value. The x needs no ENTER, because a field one character wide
  // ends when it is filled, and it is entered as a capital.
  pc.keys("{F3}1{Enter}x");
  pc.then([&] {
    expect_texts(pc, {{18, 30, " 2  RECORDS CHANGED", kHighlight}, {16, 40, "X", kHighlight}});
  });
  rig.run_out("{Enter}");
  EXPECT_EQ(rig.stored(1), with_class(rig.assets[0], "X"));
  EXPECT_EQ(rig.stored(2), rig.assets[1]);  // inactive
  EXPECT_EQ(rig.stored(3), rig.assets[2]);
  EXPECT_EQ(rig.stored(4), with_class(rig.assets[3], "X"));
  // Compares the file's full contents, so even a rewrite with other bytes in a second record would
  // show.
  EXPECT_EQ(rig.file("MASTER2.VLD"), master2);
  // Back at the choice menu, the count cleared.
  EXPECT_EQ(pc.text_at(8, 25, 33), "Select Which Data Field To Change");
  EXPECT_EQ(pc.text_at(18, 30, 19), std::string(19, ' '));
}

// " C H A N G I N G" is on the screen while the walk works, also when the
// walk goes on after a disk error: the screen shown then, before the count.
TEST(GlobalChange, TheWalkIsShownAsChanging) {
  UtilityRig rig;
  add_assets(rig, "AAA", "AAA");
  rig.write_files();
  auto& pc = rig.pc();
  pc.record_refreshes(true);
  pc.fail(Fault{"MASTER1.VLD", FileOperation::kWrite, 2, 70, false});
  // After the choice, a and b are the two values, x answers the error display of the refused
  // second write, and ENTER ends the pause.
  rig.run_out("{F3}1abx{Enter}");
  // A recorded screen takes 81 characters a row, one more than its 80 columns. Row 18, column 32
  // is therefore at 17 * 81 + 31 = 1408.
  const auto at = [](const std::string& screen, int row, int column, std::size_t length) {
    return screen.substr(static_cast<std::size_t>((row - 1) * 81 + column - 1), length);
  };
  std::vector<std::string> walking;
  for (const std::string& shown : pc.refreshes()) {
    if (at(shown, 18, 32, 16) == " C H A N G I N G") walking.push_back(shown);
  }
  // Once as the walk starts, once after the error display.
  ASSERT_EQ(walking.size(), 2U);
  for (const std::string& shown : walking) {
    EXPECT_EQ(at(shown, 6, 30, 19), "GLOBAL FIELD CHANGE");
    EXPECT_EQ(at(shown, 12, 40, 1), "A");
    EXPECT_EQ(at(shown, 16, 40, 1), "B");
    EXPECT_EQ(shown.find("RECORDS CHANGED"), std::string::npos);
  }
  // The second record, whose write was refused at first, must be changed like its neighbours.
  for (std::size_t n = 1; n <= 3; ++n) EXPECT_EQ(rig.stored(n).first.class_code(), "B") << n;
}

TEST(GlobalChange, TheFromValueMatchesOverTheWholeFieldAndTheToValueIsPadded) {
  UtilityRig rig;
  // PLANT2 begins with the from value and PLAN is the beginning of it, so a comparison by prefix
  // in either direction would change one of them.
  const char* locations[] = {"PLANT", "PLANT2", "PLAN", "PLANT"};
  for (int i = 0; i < 4; ++i) {
    rig.assets.push_back(drill_press().number(100 + i).location(locations[i]).build());
  }
  rig.write_files();
  // Both values are shorter than the six-character field and need their own ENTER; the last ENTER
  // ends the pause. HQ is stored with four blanks behind it.
  rig.run_out("{F3}2PLANT{Enter}HQ{Enter}{Enter}");
  EXPECT_EQ(rig.stored(1).first.location_code(), "HQ    ");
  EXPECT_EQ(rig.stored(2).first.location_code(), "PLANT2");
  EXPECT_EQ(rig.stored(3).first.location_code(), "PLAN  ");
  EXPECT_EQ(rig.stored(4).first.location_code(), "HQ    ");
}

TEST(GlobalChange, AFromValueEqualToTheToValueStillRewritesAndCounts) {
  UtilityRig rig;
  add_assets(rig, "BAB", "AAA");
  rig.write_files();
  auto& pc = rig.pc();
  pc.record_snapshots(true);
  // The first write is refused once: it is made, then made again.
  pc.fail(Fault{"MASTER1.VLD", FileOperation::kWrite, 1, 70, false});
  // The values are b and b, and x answers the error display. Records 1 and 3 match, so the count
  // is 2 although three writes are attempted.
  pc.keys("{F3}1bbx");
  pc.then([&] { EXPECT_EQ(pc.text_at(18, 30, 19), " 2  RECORDS CHANGED"); });
  rig.run_out("{Enter}");
  ASSERT_FALSE(pc.snapshots().empty());
  EXPECT_NE(pc.snapshots().front().find("907 - "), std::string::npos);
  // Writing the same value back must leave the records as they were, so only the count and the
  // error display show that writes took place.
  for (std::size_t n = 1; n <= 3; ++n) EXPECT_EQ(rig.stored(n), rig.assets[n - 1]) << n;
}

TEST(GlobalChange, TheWholeRangeIsWalkedAndMissingRecordsAreNeverWritten) {
  UtilityRig rig;
  // Records 1-5 of the range 100-250, record 3 never filled in.
  add_assets(rig, "  B  ", "AAAAA");
  rig.assets[2] = records::AssetRecords{};
  rig.write_files();
  // The blank from value matches records 1, 2, 4 and 5. Record 3 has no active status and must be
  // passed over.
  rig.run_out("{F3}1{Enter}x{Enter}");
  // The range 100-250 has 151 numbers, but the file keeps its five records of 320 bytes: reading
  // past its end must not make it grow.
  EXPECT_EQ(rig.file("MASTER1.VLD").size(), 5U * 320);
  EXPECT_EQ(rig.stored(3), records::AssetRecords{});
  EXPECT_EQ(rig.stored(5).first.class_code(), "X");
  EXPECT_EQ(rig.stored(2).first.class_code(), "X");
}

TEST(GlobalChange, AfterAWriteProtectedDisketteTheWalkFinishesChangingEveryAssetOnce) {
  UtilityRig rig;
  add_assets(rig, "AAAAA", "AAAAA");
  rig.write_files();
  auto& pc = rig.pc();
  pc.record_snapshots(true);
  // The two faults hit different halves of the loop: one comes when a changed record is written,
  // the other when a later record is read. Each must repeat only its own step.
  pc.fail(Fault{"MASTER1.VLD", FileOperation::kWrite, 3, 70, false});
  pc.fail(Fault{"MASTER1.VLD", FileOperation::kRead, 5, 71, false});
  // The two x keys answer one error display each.
  pc.keys("{F3}1abxx");
  pc.then([&] {
    // The walk's screen is back under the count.
    expect_texts(pc, {{6, 30, "GLOBAL FIELD CHANGE", kHighlight},
                      {8, 27, "CHANGE Classification Code", kHighlight},
                      {18, 30, " 5  RECORDS CHANGED", kHighlight}});
  });
  rig.run_out("{Enter}");
  ASSERT_EQ(pc.snapshots().size(), 2U);
  EXPECT_NE(pc.snapshots()[0].find("907 - W R I T E   P R O T E C T E D   D I S K"),
            std::string::npos);
  EXPECT_NE(pc.snapshots()[1].find("908 - D I S K   N O T   R E A D Y"), std::string::npos);
  for (std::size_t n = 1; n <= 5; ++n) {
    EXPECT_EQ(rig.stored(n), with_class(rig.assets[n - 1], "B")) << n;
  }
}

TEST(GlobalChange, ShiftTabInTheToFieldGoesBackToTheFromField) {
  UtilityRig rig;
  rig.assets.push_back(drill_press().location("PLANT").build());
  rig.write_files();
  auto& pc = rig.pc();
  // PLAMT is a deliberate slip, corrected after coming back. HQ is typed before Shift+Tab to show
  // that it is not carried over.
  pc.keys("{F3}2PLAMT{Enter}HQ{ShiftTab}");
  // The from field is edited again with what was typed; the to field is
  // shown again in the normal colour, with its starting value.
  pc.then([&] { expect_texts(pc, {{12, 37, "PLAMT ", kReverse}, {16, 37, "      ", kNormal}}); });
  // Editing starts again at the first character, so three steps right reach the M, and the N
  // overwrites it to give PLANT. HQ has to be typed anew.
  rig.run_out("{Right}{Right}{Right}N{Enter}HQ{Enter}{Enter}");
  EXPECT_EQ(rig.stored(1).first.location_code(), "HQ    ");
}

TEST(GlobalChange, TheCountStaysFiveSecondsWithoutAKey) {
  UtilityRig rig;
  add_assets(rig, "A", "A");
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F3}1ab");
  pc.then([&] { EXPECT_EQ(pc.text_at(18, 30, 19), " 1  RECORDS CHANGED"); });
  // Keys other than ENTER do not end the pause.
  pc.type("z");
  // Three seconds fall short of the pause and six go past it, so the two checks lie on either side
  // of its end without depending on the exact second.
  pc.idle(3);
  pc.then([&] { EXPECT_EQ(pc.text_at(18, 30, 19), " 1  RECORDS CHANGED"); });
  pc.idle(3);
  pc.then([&] {
    EXPECT_EQ(pc.text_at(8, 25, 33), "Select Which Data Field To Change");
    EXPECT_EQ(pc.text_at(18, 30, 19), std::string(19, ' '));
  });
  // With the count gone, ESC reaches the choice menu and ends the utility, which brings back the
  // utilities menu.
  rig.run_out("{Esc}");
  EXPECT_EQ(pc.text_at(4, 26, 27), "U T I L I T I E S   M E N U");
}

}  // namespace
}  // namespace veldar::utilities
