// VLUTILY's frame, menu, opening of the data diskette, way back to the main
// menu and error endings.
#include "utilities/vlutily.h"

#include <gtest/gtest.h>

#include "common/platform/file_faults.h"
#include "utilities/vlutily_steps.h"
#include "utilities/vlutily_test_support.h"

namespace veldar::utilities {
namespace {

using platform::Fault;
using platform::FileOperation;
using testing::expect_texts;
using testing::kHighlight;
using testing::kNormal;
using testing::UtilityRig;

// As wide as the 30 positions read from row 2, column 24, so a single leftover character of a name
// makes the comparison fail.
const std::string kBlankName(30, ' ');

// The check is queued before any key is, so it sees the menu as first drawn. The keys given to
// `run` come after it in the script.
TEST(VlutilyMenu, ShowsTheMenuInTheFrameAndReturnsToTheMainMenuOnEscape) {
  UtilityRig rig;
  rig.write_files();
  auto& pc = rig.pc();
  pc.then([&] {
    // `expect_texts` compares the whole text but the colour of its first character alone. A line
    // in two colours therefore needs one entry per colour, as the ESC line on row 24 has: "Press "
    // at 25, the key at 31, the rest at 34.
    expect_texts(pc, {{1, 1, "\xC9\xCD\xCD", kNormal},
                      {1, 79, "\xCD\xBB", kNormal},
                      {2, 1, "\xBA", kNormal},
                      {21, 80, "\xBA", kNormal},
                      {22, 1, "\xC8\xCD", kNormal},
                      {22, 80, "\xBC", kNormal},
                      {4, 26, "U T I L I T I E S   M E N U", kHighlight},
                      {8, 29, "F1", kHighlight},
                      {8, 34, "Asset Inquiry", kNormal},
                      {10, 29, "F2", kHighlight},
                      {10, 34, "Inactivate Asset", kNormal},
                      {12, 29, "F3", kHighlight},
                      {12, 34, "Global Field Change", kNormal},
                      {14, 29, "F4", kHighlight},
                      {14, 34, "Print Blank Input Form", kNormal},
                      {16, 29, "F5", kHighlight},
                      {16, 34, "Zero (Clear) Depreciation Amounts", kNormal},
                      {21, 20, "Press the Function Key for Your Selection", kHighlight},
                      {24, 25, "Press ", kNormal},
                      {24, 31, "ESC", kHighlight},
                      {24, 34, " to Return to Main Menu", kNormal}});
    EXPECT_FALSE(pc.screen().cursor_visible());
  });
  const platform::HandOver next = rig.run("x{F6}{Esc}");
  // Two refused keys, `x` and F6, give two tones of 400 Hz and 5 ticks. ESC is accepted and adds
  // none.
  EXPECT_EQ(rig.tone_count(400, 5), 2);
  EXPECT_EQ(next.target, "VLMENU");
  EXPECT_EQ(next.diskette, 1);
  // `menu_shared` builds the same set anew, so this holds only if the program passes back the
  // variables it was started with unchanged.
  EXPECT_EQ(next.shared_variables, rig.menu_shared().values());
  EXPECT_EQ(rig.last_step(), steps::kLeavingForMenu);
}

// The company name comes from the data diskette, which is not opened until a utility is chosen.
// The first check therefore finds row 2 blank, and the second, after F1 and ESC, finds the name
// still there on the menu.
TEST(VlutilyMenu, ShowsTheCompanyNameOnlyOnceAUtilityHasOpenedTheDiskette) {
  UtilityRig rig;
  rig.write_files();
  auto& pc = rig.pc();
  pc.then([&] { EXPECT_EQ(pc.text_at(2, 24, 30), kBlankName); });
  pc.keys("{F1}{Esc}");
  pc.then([&] {
    expect_texts(pc, {{2, 24, "ACME TOOL COMPANY             ", kNormal},
                      {4, 26, "U T I L I T I E S   M E N U", kHighlight}});
  });
  EXPECT_EQ(rig.run("{Esc}").target, "VLMENU");
}

// The flag is tested for a blank, not for a "Y": even "N" lets the inquiry open. The next test
// covers the blank.
TEST(VlutilyMenu, AcceptsAnyConversionFlagButABlankOne) {
  UtilityRig rig;
  rig.company.set_text(testing::company_fields::converted_flag, "N");
  rig.write_files();
  // `run_out` expects the script to run dry while the program waits for a key, which leaves the
  // inquiry screen standing for the check below.
  rig.run_out("{F1}");
  EXPECT_EQ(rig.pc().text_at(6, 29, 20), "ASSET INQUIRY SCREEN");
}

TEST(VlutilyMenu, AnUnconvertedDisketteLeadsBackToTheMainMenu) {
  // The name must be padded to eight characters. `make_block` replaces exactly eight positions
  // with it, so a shorter one would shift every later field of the block.
  UtilityRig rig(testing::BlockOptions{.data_directory = "ACME    "});
  rig.company.set_text(testing::company_fields::converted_flag, " ");
  // The directory has to exist before the files can be moved into it. `write_files` puts them in
  // the root of the drive, and the program looks for them in ACME.
  std::filesystem::create_directories(rig.data_folder() / "ACME");
  rig.write_files();
  for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
    std::filesystem::rename(rig.data_folder() / name, rig.data_folder() / "ACME" / name);
  }
  auto& pc = rig.pc();
  pc.keys("{F1}");
  pc.then([&] {
    expect_texts(pc,
                 {{10, 12, "* * *   152 - VELDAR DATA DISKETTE NOT CONVERTED  * * *", kHighlight},
                  {16, 27, "PRESS ANY KEY TO CONTINUE", kNormal}});
    // Drive 1 is B:. The message appears while the program is still inside ACME; the check after
    // the run shows that it goes back to the root before handing over.
    EXPECT_EQ(pc.files().current_directory(1), "ACME");
  });
  const platform::HandOver next = rig.run("x");
  EXPECT_EQ(next.target, "VLMENU");
  EXPECT_EQ(next.diskette, 1);
  EXPECT_EQ(pc.files().current_directory(1), "");
  EXPECT_EQ(rig.last_step(), steps::kMenuAfterNotConverted);
}

// No files are written at first, so F1 meets a diskette without a company record and must ask for
// the right one.
TEST(VlutilyMenu, AMissingCompanyFileIsDeletedAgainAndAskedFor) {
  UtilityRig rig;
  auto& pc = rig.pc();
  pc.keys("{F1}");
  pc.then([&] {
    expect_texts(pc, {{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", kHighlight},
                      {14, 23, "And Press Any Key To Continue  * * *", kHighlight},
                      {18, 21, "Press ESC Key To Return To Main Menu", kHighlight}});
    // The wrong diskette is left as it was.
    EXPECT_FALSE(rig.file_exists("COMPANY1.VLD"));
    // Writing the files inside the callback stands for changing the diskette while the prompt
    // waits. The `x` that follows makes the program try again and find them.
    rig.write_files();
  });
  rig.run_out("x");
  expect_texts(
      pc, {{2, 24, "ACME TOOL COMPANY", kNormal}, {6, 29, "ASSET INQUIRY SCREEN", kHighlight}});
}

// F4 needs the data diskette as F1 does, although it prints blank forms. ESC at the prompt leaves
// VLUTILY altogether rather than going back to its own menu.
TEST(VlutilyMenu, EscapeAtTheDataDiskettePromptReturnsToTheMainMenu) {
  UtilityRig rig;
  const platform::HandOver next = rig.run("{F4}{Esc}");
  EXPECT_EQ(next.target, "VLMENU");
  EXPECT_FALSE(rig.file_exists("COMPANY1.VLD"));
}

// With `fixed_disk` "N" the prompt comes even though the files are already in place, because the
// program asks before it tries to open them.
TEST(VlutilyMenu, AOneDriveInstallationAsksForTheDataDisketteFirst) {
  UtilityRig rig(testing::BlockOptions{.fixed_disk = "N"});
  rig.write_files();
  auto& pc = rig.pc();
  pc.files().set_current_drive(1);  // B:, the data drive
  pc.keys("{F1}");
  pc.then([&] {
    expect_texts(pc, {{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", kHighlight},
                      {14, 23, "Press Any Key To Continue  * * *", kHighlight}});
    EXPECT_EQ(pc.text_at(2, 24, 30), kBlankName);
  });
  // `x` answers the prompt, ESC leaves the inquiry and the second F1 opens it again. A second
  // prompt would use up the script there, and the title on row 6 would be missing.
  rig.run_out("x{Esc}{F1}");
  // Only the first utility asks: the second goes straight to its screen.
  EXPECT_EQ(pc.text_at(6, 29, 20), "ASSET INQUIRY SCREEN");
}

// ---------------------------------------------------------- error endings

TEST(VlutilyErrors, ADiskNotReadyWhileOpeningTheCompanyRecordIsTriedAgainAfterTheKey) {
  UtilityRig rig;
  rig.write_files();
  auto& pc = rig.pc();
  // 71 is BASIC's "Disk not ready" error, one of those that can be tried again after a key.
  pc.fail(Fault{"COMPANY1.VLD", FileOperation::kOpen, 1, 71, false});
  pc.keys("{F1}");
  pc.then([&] {
    // The menu title is still on row 4, so the warning is laid over the screen in use and does not
    // replace it.
    expect_texts(pc, {{4, 26, "U T I L I T I E S   M E N U", kHighlight},
                      {9, 23, "908 - D I S K   N O T   R E A D Y", testing::kWarning},
                      {14, 26, "Make Sure Disk Door Is Shut", kNormal},
                      {20, 22, "PRESS ANY KEY WHEN READY", kNormal}});
  });
  rig.run_out("x");
  EXPECT_TRUE(rig.sounded(75, 6));
  expect_texts(
      pc, {{2, 24, "ACME TOOL COMPANY", kNormal}, {6, 29, "ASSET INQUIRY SCREEN", kHighlight}});
  // The company record is opened before the master files, and MASTER2.VLD is the last of them.
  // Ending on its step shows that the opening went on to its end after the retry.
  EXPECT_EQ(rig.last_step(), steps::kOpenMaster2);
}

TEST(VlutilyErrors, AnAbortEndingLeavesForTheMainMenuAfterAKey) {
  // The data lies in a directory so that the test can also show this ending going back to the root
  // of the drive.
  UtilityRig rig(testing::BlockOptions{.data_directory = "ACME    "});
  std::filesystem::create_directories(rig.data_folder() / "ACME");
  rig.write_files();
  for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
    std::filesystem::rename(rig.data_folder() / name, rig.data_folder() / "ACME" / name);
  }
  auto& pc = rig.pc();
  // A device input/output error while MASTER2.VLD is opened.
  pc.fail(Fault{"MASTER2.VLD", FileOperation::kOpen, 1, 57, false});
  pc.keys("{F1}");
  pc.then([&] {
    // The number after "Line=" is the current step: 28 is `kOpenMaster2`, the operation that
    // failed.
    expect_texts(pc, {{9, 21, "905 - D E V I C E   I / O   E R R O R", testing::kWarning},
                      {19, 22, "Check Appendix A Of IBM BASIC Manual", kNormal},
                      {20, 25, "Error Code= 57  Line= 28", kNormal}});
  });
  const platform::HandOver next = rig.run("x");
  EXPECT_EQ(next.target, "VLMENU");
  EXPECT_EQ(next.diskette, 1);
  EXPECT_EQ(pc.files().current_directory(1), "");
  // Closing after the key has a step of its own, so the last step is 18 and no longer the 28 shown
  // in the message.
  EXPECT_EQ(rig.last_step(), steps::kClosingAfterExit);
}

TEST(VlutilyErrors, AnExitEndingLeavesForTheMainMenuAfterAKey) {
  UtilityRig rig;
  rig.write_files();
  auto& pc = rig.pc();
  // 25 is BASIC's "Device fault". Unlike error 71 it is not tried again: the key leads straight
  // out to the main menu.
  pc.fail(Fault{"COMPANY1.VLD", FileOperation::kRead, 1, 25, false});
  pc.keys("{F1}");
  pc.then([&] {
    expect_texts(pc, {{9, 21, "910 - D E V I C E   F A U L T", testing::kWarning},
                      {20, 29, "PRESS ANY KEY TO EXIT", kNormal}});
  });
  EXPECT_EQ(rig.run("x").target, "VLMENU");
}

// A company record without MASTER2.VLD beside it is not the data diskette:
// the data-diskette prompt, ESC back to the main menu, nothing created.
TEST(VlutilyMenu, AMissingMasterFileAsksForTheDataDiskette) {
  UtilityRig rig;
  rig.write_files();
  // Removing one file after writing them all leaves a good company record, so it is the missing
  // master file that brings up the prompt.
  std::filesystem::remove(rig.data_folder() / "MASTER2.VLD");
  auto& pc = rig.pc();
  pc.keys("{F1}").then([&] {
    expect_texts(pc, {{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", kHighlight}});
  });
  const platform::HandOver next = rig.run("{Esc}");
  EXPECT_EQ(next.target, "VLMENU");
  EXPECT_FALSE(rig.file_exists("MASTER2.VLD"));
}

}  // namespace
}  // namespace veldar::utilities
