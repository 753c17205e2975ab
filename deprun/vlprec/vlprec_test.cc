// VLPREC from start to hand-over: the variables VLDEPREC receives, the
// adjustment short-cut, the unconverted and missing data diskettes, ESC from
// every prompt and field, and a disk failure while the company record is read.
#include "deprun/vlprec/vlprec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/platform/dos_error.h"
#include "deprun/vlprec/vlprec_test_support.h"

namespace veldar::deprun::vlprec {
namespace {

using testing::kHighlight;
using testing::kNormal;
using testing::make_company;
using testing::VlprecRig;

// Trial, option 1, no mid-quarter convention, confirmed.
constexpr char kFirstScreen[] = "T1NY";
// Ending 12/87, all classifications, printed, confirmed.
constexpr char kSecondScreen[] = "12871{Enter}PY";

// Traced key by key: T, 1, N and Y answer the first screen; 1287 is the ending date, 1 the
// selection method, Enter a blank value, P the output and Y the confirmation.
TEST(Vlprec, NormalRunHandsNineteenVariablesToVldeprec) {
  VlprecRig rig;
  rig.write_company(make_company());
  records::SharedVariables shared = rig.menu_shared();
  // Slots 2, 3 and 16 get recognisable values so that the comparison below shows them passing
  // through a full dialogue untouched.
  shared.set(2, "two");
  shared.set(3, "4");
  shared.set(16, "sixteen");
  const platform::HandOver h = rig.run(std::string(kFirstScreen) + kSecondScreen, shared);
  EXPECT_EQ(h.target, "VLDEPREC");
  EXPECT_EQ(h.diskette, 2);
  // The list is compared whole, so a variable too many or too few fails as well as a wrong one.
  // The blank selections keep their full field widths of 1, 6, 5, 10 and 20 characters.
  const std::vector<std::string> expected = {
      rig.block().raw(),          // 1 hand-off block, unchanged
      "two",                      // 2 as received
      "4",                        // 3 as received
      "N",                        // 4 mid_quarter_code
      "P",                        // 5 output_code
      "T",                        // 6 run_type
      "1",                        // 7 book_code
      "1287",                     // 8 ending_date_mmyy
      "1",                        // 9 selection_method
      "FOR ALL CLASSIFICATIONS",  // 10 selection_title
      " ",                        // 11 select_class
      std::string(6, ' '),        // 12 select_location
      std::string(5, ' '),        // 13 select_asset_number
      std::string(10, ' '),       // 14 select_ten_field
      std::string(20, ' '),       // 15 select_twenty_field
      "sixteen",                  // 16 as received
      "12/87",                    // 17 ending_date_text
      "N",                        // 18 short_year_flag
      "0000",                     // 19 short_year_begin_mmyy
  };
  EXPECT_EQ(h.shared_variables, expected);
  // A key left over would mean that the dialogue asked for fewer answers than the script supplies.
  EXPECT_EQ(rig.pc().keys_left(), 0u);
}

// The letters f, y and b are typed in lower case on purpose: the variables must still come out as
// F, M and B. After the first screen's Y, the keys read as 0388 for the date, 2 for the location
// method, 120 with Enter, b and Y.
TEST(Vlprec, FinalRunWithMidQuarterOnTheStateBooksDisplayedAndPrinted) {
  VlprecRig rig;
  rig.write_company(make_company());  // IRS and state kept: option 2 is book 3
  const platform::HandOver h = rig.run("f2yY03882120{Enter}bY");
  EXPECT_EQ(h.target, "VLDEPREC");
  EXPECT_EQ(VlprecRig::variable(h, 4), "M");
  EXPECT_EQ(VlprecRig::variable(h, 5), "B");
  EXPECT_EQ(VlprecRig::variable(h, 6), "F");
  // The kept books are marked YNYNN, so the choices offered are books 1 and 3. Variable 7 carries
  // the book number 3, not the 2 that was typed.
  EXPECT_EQ(VlprecRig::variable(h, 7), "3");
  EXPECT_EQ(VlprecRig::variable(h, 8), "0388");
  EXPECT_EQ(VlprecRig::variable(h, 9), "2");
  // The title takes the location padded to its six positions, so its three trailing blanks belong
  // to the expected text.
  EXPECT_EQ(VlprecRig::variable(h, 10), "FOR LOCATION 120   ");
  EXPECT_EQ(VlprecRig::variable(h, 12), "120   ");
  EXPECT_EQ(VlprecRig::variable(h, 17), "03/88");
}

TEST(Vlprec, PendingAdjustmentStartsVldeprecWithoutAScreen) {
  VlprecRig rig;
  records::CompanyRecord company = make_company();
  // A first record above zero is what makes the adjustment pending; make_company sets both record
  // numbers to 0.
  company.set_integer(testing::fields::adjust_first_record, 1);
  company.set_integer(testing::fields::adjust_last_record, 5);
  rig.write_company(company);
  records::SharedVariables shared = rig.menu_shared();
  // Each slot after the block gets its own marker, v2 to v19, so that a single overwritten
  // variable can be told from the rest.
  for (std::size_t n = 2; n <= 19; ++n) shared.set(n, "v" + std::to_string(n));
  // No key is scripted, so a prompt that waited for one would run the script dry instead of
  // reaching the hand-over.
  const platform::HandOver h = rig.run("", shared);
  EXPECT_EQ(h.target, "VLDEPREC");
  EXPECT_EQ(h.diskette, 2);
  // The dialogue fills nothing; the run type and book of VLPREC's start go as set.
  records::SharedVariables expected = shared;
  expected.set(6, "T");
  expected.set(7, "1");
  EXPECT_EQ(h.shared_variables, expected.values());
  // The screen must equal one that was never drawn on, which also rules out a screen that was
  // shown and then partly cleared.
  EXPECT_EQ(rig.pc().text_screen().dump(), platform::TextScreen().dump());
  EXPECT_TRUE(rig.pc().tones().empty());
}

TEST(Vlprec, NoPendingAdjustmentShowsTheDialogue) {
  // Zero and a negative number are both tried, because the short-cut must depend on a first record
  // above zero and not merely on one that differs from zero.
  for (int first : {0, -1}) {
    VlprecRig rig;
    records::CompanyRecord company = make_company();
    company.set_integer(testing::fields::adjust_first_record, first);
    rig.write_company(company);
    const platform::HandOver h = rig.run("{Esc}");
    EXPECT_EQ(h.target, "VLMENU") << first;
    EXPECT_EQ(rig.pc().text_at(4, 10, 5), "V E L") << first;
  }
}

TEST(Vlprec, UnconvertedDataDisketteReturnsToTheMenuAfterAKey) {
  VlprecRig rig;
  records::CompanyRecord company = make_company();
  // A blank in place of the Y is enough to count as unconverted. The single key x then answers the
  // message, and no dialogue follows.
  company.set_text(testing::fields::converted_flag, " ");
  rig.write_company(company);
  const platform::HandOver h = rig.run("x");
  EXPECT_EQ(h.target, "VLMENU");
  EXPECT_EQ(h.diskette, 1);
  EXPECT_EQ(rig.pc().text_at(10, 12, 54), "* * *   152 - VELDAR DATA DISKETTE NOT CONVERTED * * *");
  EXPECT_EQ(rig.pc().attribute_at(10, 12), kHighlight);
  EXPECT_EQ(rig.pc().text_at(16, 27, 25), "Press Any Key To Continue");
  EXPECT_EQ(rig.pc().attribute_at(16, 27), kNormal);
}

TEST(Vlprec, EmptyCompanyFileAsksForTheDataDisketteAndOpensItAgain) {
  VlprecRig rig;
  const auto company_file = rig.data_folder() / "COMPANY1.VLD";
  // Set inside the callback and checked after the run. It starts as false, so the test also fails
  // if the prompt never came up and the callback never ran.
  bool empty_file_gone = false;
  rig.pc().then([&] {
    // The file must already be gone while the prompt is still waiting, not just after the key is
    // pressed.
    empty_file_gone = !std::filesystem::exists(company_file);
    EXPECT_EQ(rig.pc().text_at(12, 16, 45), "* * *  120 - Please Load VELDAR Data Diskette");
    EXPECT_EQ(rig.pc().text_at(14, 23, 36), "And Press Any Key To Continue  * * *");
    EXPECT_EQ(rig.pc().text_at(18, 21, 36), "Press ESC Key To Return To Main Menu");
    EXPECT_EQ(rig.pc().attribute_at(18, 21), kHighlight);
    // Stands for changing the diskette while the prompt waits: the x that follows makes the
    // program open the file again, and this time it finds a record.
    rig.write_company(make_company());
  });
  const platform::HandOver h = rig.run(std::string("x") + kFirstScreen + kSecondScreen);
  EXPECT_TRUE(empty_file_gone);
  EXPECT_EQ(h.target, "VLDEPREC");
  EXPECT_EQ(rig.pc().text_at(2, 25, 17), "ACME TOOL COMPANY");
}

TEST(Vlprec, EscapeAtTheDataDisketteLeavesForTheMenu) {
  VlprecRig rig;
  const platform::HandOver h = rig.run("{Esc}");
  EXPECT_EQ(h.target, "VLMENU");
  EXPECT_EQ(h.diskette, 1);
  // Opening the missing file must not leave an empty COMPANY1.VLD behind when the user gives up.
  EXPECT_FALSE(std::filesystem::exists(rig.data_folder() / "COMPANY1.VLD"));
}

// Each case types just enough keys to reach one prompt or field, and the loop adds the ESC. A
// prompt added to either screen needs a row here, and the later rows' keys must then answer it
// too.
TEST(Vlprec, EscapeFromEveryPromptAndFieldLeavesTheCompanyDirectoryForTheMenu) {
  const std::string s1 = kFirstScreen;
  struct Case {
    const char* where;
    std::string keys;
    // Only the two short-year cases turn this on, as their F1 needs the installation's short-year
    // flag.
    bool short_years = false;
  };
  const Case cases[] = {
      {"run type", ""},
      {"book", "T"},
      {"mid-quarter", "T1"},
      {"first confirmation", "T1N"},
      {"ending date", s1},
      {"short-year beginning", s1 + "{F1}", true},
      {"short-year ending", s1 + "{F1}0187", true},
      {"selection method", s1 + "1287"},
      {"selection value", s1 + "12871"},
      {"output", s1 + "12871{Enter}"},
      {"second confirmation", s1 + "12871{Enter}P"},
  };
  for (const Case& c : cases) {
    // The directory name must be exactly eight characters, since make_block replaces eight bytes
    // with it; a shorter name would shift the fields behind it.
    VlprecRig rig({.short_years = c.short_years, .data_directory = "ACME    "});
    std::filesystem::create_directories(rig.data_folder() / "ACME");
    rig.write_company(make_company());
    // write_company writes to the root of the data folder, so the file is moved to where the
    // program finds it only after entering ACME.
    std::filesystem::rename(rig.data_folder() / "COMPANY1.VLD",
                            rig.data_folder() / "ACME" / "COMPANY1.VLD");
    const platform::HandOver h = rig.run(c.keys + "{Esc}");
    EXPECT_EQ(h.target, "VLMENU") << c.where;
    EXPECT_EQ(h.diskette, 1) << c.where;
    // An empty name is the root: the directory entered for the company record has to be left again
    // on every one of these ways out.
    EXPECT_EQ(rig.pc().files().current_directory(1), "") << c.where;
    // The short-year cases press F1 in the date field, so this also covers leaving after the key
    // was used.
    EXPECT_FALSE(rig.pc().keyboard().trap_armed(platform::keys::kF1)) << c.where;
    EXPECT_FALSE(rig.pc().screen().cursor_visible()) << c.where;
    // The company name shows that the record had been read, so the ESC was taken by the dialogue
    // and not by a diskette prompt.
    EXPECT_EQ(rig.pc().text_at(2, 25, 17), "ACME TOOL COMPANY") << c.where;
  }
}

TEST(Vlprec, OneDriveEscapeAsksForTheDataDisketteAndDiscardsTypeAhead) {
  VlprecRig rig({.data_drive = "A:", .fixed_disk = "N"});
  // The rig maps drive A to the program folder. With one drive the company record is read from A
  // as well, so A is pointed at the data folder here.
  rig.pc().map_drive('A', rig.data_folder());
  rig.write_company(make_company());
  // The ESC leaves the first prompt; the callback then types abc ahead while the diskette prompt
  // waits. The a answers that prompt, which leaves b, c and x to be discarded.
  rig.pc().keys("{Esc}").then([&] { rig.pc().type_ahead("abc"); }).keys("x");
  Vlprec program(rig.pc(), rig.menu_shared());
  const platform::HandOver h = program.run();
  EXPECT_EQ(h.target, "VLMENU");
  EXPECT_EQ(h.diskette, 1);
  EXPECT_EQ(rig.pc().text_at(12, 16, 45), "* * *  120 - Please Load VELDAR Data Diskette");
  EXPECT_EQ(rig.pc().text_at(18, 21, 36), "Press ESC Key To Return To Main Menu");
  EXPECT_EQ(rig.pc().keyboard().poll(), std::nullopt);  // "bcx" typed ahead are gone
}

TEST(Vlprec, TwoDriveEscapeShowsNoDataDiskettePrompt) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.run("{Esc}");
  // The diskette prompt would start with these asterisks at row 12, column 16, as the one-drive
  // test above expects.
  EXPECT_NE(rig.pc().text_at(12, 16, 5), "* * *");
}

TEST(Vlprec, DiskNotReadyWhileReadingTheCompanyRecordReadsItAgainAfterAKey) {
  VlprecRig rig;
  rig.write_company(make_company());
  // The number after the operation says which open fails: the first one here, so the repeated read
  // succeeds.
  rig.pc().fail(platform::Fault{"COMPANY1.VLD", platform::FileOperation::kOpen, 1,
                                platform::dos_errors::kDiskNotReady});
  // The error display has been drawn over by the end of the run, so it is looked at from the
  // callback, while it waits for its key.
  bool error_display = false;
  rig.pc().then([&] {
    error_display =
        rig.pc().row_text(9).find("908 - D I S K   N O T   R E A D Y") != std::string::npos;
  });
  // The x dismisses the error display; the full dialogue must follow, because the failure came
  // before any of its prompts.
  const platform::HandOver h = rig.run(std::string("x") + kFirstScreen + kSecondScreen);
  EXPECT_TRUE(error_display);
  EXPECT_EQ(h.target, "VLDEPREC");
  EXPECT_EQ(VlprecRig::variable(h, 8), "1287");
}

TEST(Vlprec, EscapeOnTheReadyDisplayReturnsToTheMenu) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.pc().fail(platform::Fault{"COMPANY1.VLD", platform::FileOperation::kOpen, 1,
                                platform::dos_errors::kDiskNotReady});
  // The same fault as in the test before, answered with ESC: the record is not read again and the
  // menu comes next.
  const platform::HandOver h = rig.run("{Esc}");
  EXPECT_EQ(h.target, "VLMENU");
  EXPECT_EQ(h.diskette, 1);
}

TEST(Vlprec, UnrecognizedErrorShowsTheAbortDisplayThenTheMenu) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.pc().fail(platform::Fault{"COMPANY1.VLD", platform::FileOperation::kOpen, 1,
                                platform::dos_errors::kOutOfPaper});
  // Any key leaves this display, and it leads to the menu without another try at the file.
  const platform::HandOver h = rig.run("x");
  EXPECT_EQ(h.target, "VLMENU");
  EXPECT_NE(rig.pc().row_text(9).find("U N R E C O G N I Z E D   E R R O R"), std::string::npos);
  EXPECT_NE(rig.pc().row_text(20).find("Error Code= 27"), std::string::npos);
}

TEST(Vlprec, DeviceFaultWhileLeavingTheDirectoryRepeatsTheHandOverAfterAKey) {
  VlprecRig rig({.data_directory = "ACME    "});
  std::filesystem::create_directories(rig.data_folder() / "ACME");
  rig.write_company(make_company());
  std::filesystem::rename(rig.data_folder() / "COMPANY1.VLD",
                          rig.data_folder() / "ACME" / "COMPANY1.VLD");
  // The scratch file is made on entering and again on leaving the directory.
  rig.pc().fail(platform::Fault{"ZEROBYTE.VLD", platform::FileOperation::kOpen, 2,
                                platform::dos_errors::kDeviceFault});
  bool exit_display = false;
  // The dialogue is finished before the fault strikes. The x that run adds comes after the
  // callback and answers the exit display.
  rig.pc().keys(std::string(kFirstScreen) + kSecondScreen).then([&] {
    exit_display = rig.pc().text_at(20, 30, 21) == "PRESS ANY KEY TO EXIT";
  });
  const platform::HandOver h = rig.run("x");
  EXPECT_TRUE(exit_display);
  EXPECT_NE(rig.pc().row_text(9).find("910 - D E V I C E   F A U L T"), std::string::npos);
  EXPECT_EQ(h.target, "VLDEPREC");
  // No keys remain for a second dialogue, so this title can only come from the choices made before
  // the fault.
  EXPECT_EQ(VlprecRig::variable(h, 10), "FOR ALL CLASSIFICATIONS");
  EXPECT_EQ(rig.pc().files().current_directory(1), "");
}

TEST(Vlprec, DiskNotReadyOnTheWayBackFromTheReadyDisplayShowsTheAbortDisplay) {
  VlprecRig rig({.data_directory = "ACME    "});
  std::filesystem::create_directories(rig.data_folder() / "ACME");
  rig.write_company(make_company());
  std::filesystem::rename(rig.data_folder() / "COMPANY1.VLD",
                          rig.data_folder() / "ACME" / "COMPANY1.VLD");
  // The company record fails (READY display, ESC); leaving the directory on
  // the way to the menu then fails too: with ESC under way no resume exists.
  rig.pc().fail(platform::Fault{"COMPANY1.VLD", platform::FileOperation::kOpen, 1,
                                platform::dos_errors::kDiskNotReady});
  rig.pc().fail(platform::Fault{"ZEROBYTE.VLD", platform::FileOperation::kOpen, 2,
                                platform::dos_errors::kDiskNotReady});
  // ESC answers the READY display and x the ABORT display that the second fault brings up.
  const platform::HandOver h = rig.run("{Esc}x");
  EXPECT_EQ(rig.pc().keys_left(), 0u) << "the ABORT display waited for its key";
  EXPECT_NE(rig.pc().row_text(20).find("Error Code= 71"), std::string::npos);
  EXPECT_EQ(rig.pc().text_at(21, 29, 40), "Press Any Key To Return To The Main Menu");
  EXPECT_EQ(h.target, "VLMENU");
  EXPECT_EQ(h.diskette, 1);
  EXPECT_EQ(rig.pc().files().current_directory(1), "") << "left on the second attempt";
}

TEST(Vlprec, OutOfMemoryBeforeAnyHandOverLeavesForTheMenu) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.pc().fail(platform::Fault{"COMPANY1.VLD", platform::FileOperation::kOpen, 1,
                                platform::dos_errors::kOutOfMemory});
  const platform::HandOver h = rig.run("x");
  // The same exit display as after the device fault above, but no hand-over was under way to
  // repeat, so the menu is the target.
  EXPECT_EQ(rig.pc().text_at(20, 30, 21), "PRESS ANY KEY TO EXIT");
  EXPECT_EQ(h.target, "VLMENU");
  EXPECT_EQ(h.diskette, 1);
}

}  // namespace
}  // namespace veldar::deprun::vlprec
