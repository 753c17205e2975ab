// VLPRQTR's printout and its failures: the printed report, a printer error
// that starts the printout again from the paper-alignment prompt, a disk
// error while the register is read, a file not found, and a failure after
// "Y" to a further diskette.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/platform/dos_error.h"
#include "quarterly/vlprqtr.h"
#include "quarterly/vlprqtr_test_support.h"

namespace veldar::quarterly {
namespace {

using platform::Fault;
using platform::FileOperation;
using testing::acme_tool_company;
using testing::expect_texts;
using testing::kNormal;
using testing::kWarning;
using testing::VlprqtrRig;
namespace dos = platform::dos_errors;

// The count must not be negative, since the cast to an unsigned size would turn it into a huge
// length.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Year-end June 1988: 3,000 in the first quarter and 2,000 (exactly 40 %) in
// the fourth.
void write_register(VlprqtrRig& rig) {
  // With a year-end of June, fiscal year 88 runs from July 1987 to June 1988. August 1987 falls in
  // July to September, the first quarter, and June 1988 in April to June, the fourth; 2,000 of
  // 5,000 is 40.0 %.
  rig.write_company(acme_tool_company().fiscal_year_end_month("06").build());
  rig.write_assets({{80187, 3000}, {60188, 2000}});
}

// The P on the result screen leads to the alignment prompt, and the x given to run() starts the
// printing. The printer is opened once and is closed again before the hand-over.
TEST(VlprqtrPrinting, ThePrintedReportThenTheReportingMenu) {
  VlprqtrRig rig;
  write_register(rig);
  rig.pc().keys("88YP").then([&] {
    expect_texts(rig.pc(),
                 {{12, 12, "SET PAPER ALIGNMENT AND PRESS ANY KEY TO START PRINTING", kNormal}});
    EXPECT_EQ(rig.pc().text_at(1, 2, 1), " ") << "the screen cleared, no frame";
  });
  const platform::HandOver h = rig.run("x");
  EXPECT_EQ(h.target, "VLPR1");
  EXPECT_EQ(h.diskette, 3);
  EXPECT_EQ(rig.pc().printer_opens(), std::vector<std::string>{"LPT1"});
  EXPECT_FALSE(rig.pc().printer().is_open());
  const std::vector<std::string> lines = rig.pc().printer_lines();
  ASSERT_EQ(lines.size(), 20u);
  // The name is printed with its trailing padding: 17 characters and 13 blanks make 30.
  EXPECT_EQ(lines[0], blanks(25) + "ACME TOOL COMPANY" + blanks(13));
  EXPECT_EQ(lines[2], blanks(26) + "Quarterly Acquisition Report");
  EXPECT_EQ(lines[3], blanks(27) + "For Fiscal Year End 06-88");
  EXPECT_EQ(lines[5], blanks(32) + "COST BASIS          PERCENTAGE");
  // Each figure row is 71 characters wide: 5 blanks, a 15-character label, 11 blanks, a
  // 15-character amount, 15 blanks, a 5-character percentage and 5 blanks. The result screen uses
  // the same spacing from column 3.
  EXPECT_EQ(lines[7], blanks(5) + "FIRST QUARTER  " + blanks(11) + "       3,000.00" + blanks(15) +
                          " 60.0" + blanks(5));
  EXPECT_EQ(lines[13], blanks(5) + "FOURTH QUARTER " + blanks(11) + "       2,000.00" + blanks(15) +
                           " 40.0" + blanks(5));
  EXPECT_EQ(lines[16], blanks(5) + "   TOTAL YEAR  " + blanks(11) + "       5,000.00" + blanks(15) +
                           "100.0" + blanks(5));
  // Exactly 40.0 % already brings the warning, so the limit itself counts. The printed wording has
  // "ACQUISITION" where the screen has "ACQUISITIONS"; the two texts are separate.
  EXPECT_EQ(lines[19],
            blanks(6) + "* * * WARNING - 4th QUARTER ACQUISITION GREATER THAN 40% * * *\x0c  ");
  // The form feed belongs to the warning line and is followed by two blanks and the line end, so
  // the output does not finish on the form feed itself.
  EXPECT_EQ(rig.pc().printer_output().substr(rig.pc().printer_output().size() - 5), "\x0c  \r\n");
}

// The printer is opened after the prompt has been answered, so ESC leaves it untouched, and a
// printer that is switched off cannot cause an error on this path.
TEST(VlprqtrPrinting, EscapeAtThePaperAlignmentPromptPrintsNothing) {
  VlprqtrRig rig;
  write_register(rig);
  const platform::HandOver h = rig.run("88YP{Esc}");
  EXPECT_EQ(h.target, "VLPR1");
  EXPECT_TRUE(rig.pc().printer_opens().empty());
}

// Printing resumes as a whole step and not at the line that failed. One x starts the printout, the
// next dismisses the error display, and the last answers the alignment prompt shown again.
TEST(VlprqtrPrinting, OutOfPaperStartsThePrintoutAgainFromTheAlignmentPrompt) {
  VlprqtrRig rig;
  write_register(rig);
  rig.pc().fail(Fault{"LPT1", FileOperation::kPrintLine, 5, dos::kOutOfPaper, false});
  rig.pc().keys("88YPx").then([&] {
    expect_texts(rig.pc(), {{9, 28, "903 - C H E C K   P R I N T E R", kWarning},
                            {16, 28, "Make Sure Printer Is On And Has Paper", kNormal},
                            {20, 28, "PRESS ANY KEY WHEN READY", kNormal}});
  });
  rig.pc().keys("x").then([&] { EXPECT_EQ(rig.pc().text_at(12, 12, 19), "SET PAPER ALIGNMENT"); });
  const platform::HandOver h = rig.run("x");
  EXPECT_EQ(h.target, "VLPR1");
  // Four lines went out before the paper ran out; then the whole report.
  const std::vector<std::string> lines = rig.pc().printer_lines();
  ASSERT_EQ(lines.size(), 4u + 20u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            std::vector<std::string>(lines.begin() + 4, lines.begin() + 8));
  // Index 16 of the second printout is its total row; 5 blanks and the 13 characters of the label
  // make the 18 compared.
  EXPECT_EQ(lines[4 + 16].substr(0, 18), blanks(5) + "   TOTAL YEAR");
}

// read_assets() moves record_ on only after the asset has been added, and resuming re-enters it
// without resetting record_ or the sums. When the second read fails, the sums hold 100 and record_
// is still 2, so the retry adds 200 and then 300.
TEST(VlprqtrErrors, DiskNotReadyWhileReadingReadsTheSameRecordAgain) {
  VlprqtrRig rig;
  rig.write_company(acme_tool_company().build());
  rig.write_assets({{20187, 100}, {50187, 200}, {80187, 300}});
  rig.pc().fail(Fault{"MASTER1.VLD", FileOperation::kRead, 2, dos::kDiskNotReady, false});
  rig.pc().keys("87Y").then([&] {
    expect_texts(rig.pc(), {{9, 28, "908 - D I S K   N O T   R E A D Y", kWarning},
                            {14, 28, "Make Sure Disk Door Is Shut", kNormal},
                            {20, 28, "PRESS ANY KEY WHEN READY", kNormal}});
  });
  rig.run_out("x");
  // Nothing lost, nothing counted twice.
  EXPECT_EQ(rig.program().sums().cost, (std::array<double, 4>{100, 200, 300, 0}));
  // The code is still that of the asset walk, as no later step on the way to the result screen
  // sets another.
  EXPECT_EQ(rig.program().current_step(), 10);
}

// A file not found takes no resume even though opening the register has one: after the prompt for
// program diskette 1 the program ends in VLMENU.
TEST(VlprqtrErrors, AFileNotFoundAsksForProgramDiskette1AndStartsTheMainMenu) {
  VlprqtrRig rig({.data_directory = "ACME    "});
  std::filesystem::create_directories(rig.data_folder() / "ACME");
  VlprqtrRig::write_company(rig.data_folder() / "ACME", acme_tool_company().build());
  // The error is injected at the open that follows the year's confirmation, so the keys 87Y are
  // used up before the prompt appears.
  rig.pc().fail(Fault{"MASTER1.VLD", FileOperation::kOpen, 1, dos::kFileNotFound, false});
  rig.pc().keys("87Y").then([&] {
    expect_texts(rig.pc(), {{12, 15, "120 - PLEASE LOAD VELDAR PROGRAM DISKETTE #1", kNormal},
                            {14, 27, "Press Any Key When Ready", kNormal}});
  });
  const platform::HandOver h = rig.run("x");
  EXPECT_EQ(h.target, "VLMENU");
  EXPECT_EQ(h.diskette, 1);
  // The company directory must be left even on this ending, because the next program enters its
  // own.
  EXPECT_EQ(rig.pc().files().current_directory(1), "");
}

// further_diskette_yes() registers itself as the resume step before it leaves the directory. When
// leaving fails on the protected disk, READY repeats that step, and the program reaches the load
// prompt without asking Y or N again.
TEST(VlprqtrErrors, AFailureAfterYesToAFurtherDisketteTakesThatAnswerAgain) {
  VlprqtrRig rig({.fixed_disk = "N", .data_directory = "ACME    "});
  std::filesystem::create_directories(rig.data_folder() / "ACME");
  VlprqtrRig::write_company(rig.data_folder() / "ACME", acme_tool_company().build());
  VlprqtrRig::write_assets(rig.data_folder() / "ACME", {{20187, 100}});
  // The scratch file is made on entering the directory and again on leaving it.
  rig.pc().fail(Fault{"ZEROBYTE.VLD", FileOperation::kOpen, 2, dos::kWriteProtected, false});
  rig.pc().keys("87YY").then([&] {
    expect_texts(rig.pc(), {{9, 28, "907 - W R I T E   P R O T E C T E D   D I S K", kWarning}});
  });
  rig.pc().keys("x").then([&] {
    EXPECT_EQ(rig.pc().text_at(12, 21, 38), "120 - Please Load VELDAR Data Diskette");
    EXPECT_EQ(rig.pc().files().current_directory(1), "") << "left before the next diskette";
  });
  // The x answers the load prompt and the N ends the series. The drive was not remapped, so the
  // same asset is read twice: 100 + 100.
  rig.run_out("xN");
  EXPECT_EQ(rig.program().sums().cost[0], 200) << "the same diskette counted twice, as asked";
}

// Here the kind of error decides, not the step: a device I/O error at the same open gets the abort
// display and the hand-over without a further key.
TEST(VlprqtrErrors, AnErrorWithoutAResumeShowsTheAbortDisplayAndReturnsAtOnce) {
  VlprqtrRig rig;
  rig.write_company(acme_tool_company().build());
  rig.pc().fail(Fault{"MASTER1.VLD", FileOperation::kOpen, 1, dos::kDeviceIoError, false});
  const platform::HandOver h = rig.run("87Y");
  EXPECT_EQ(h.target, "VLPR1");
  EXPECT_EQ(h.diskette, 3);
  EXPECT_EQ(rig.pc().text_at(9, 28, 37), "905 - D E V I C E   I / O   E R R O R");
  EXPECT_EQ(rig.pc().text_at(19, 28, 36), "Check Appendix A Of IBM BASIC Manual");
  // The number after "LINE=" is current_step, here 9 for opening the register, so renumbering the
  // steps changes what the user sees.
  EXPECT_EQ(rig.pc().text_at(20, 28, 23), "Error Code= 57  LINE= 9");
}

}  // namespace
}  // namespace veldar::quarterly
