// VLLIFE's run: start-up and its diskette prompts, the selection, the data
// diskettes and the mid-quarter question, the keys of the listing, printer
// errors, and the hand-over back to the reporting menu.
#include "projection/vllife/vllife.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/platform/file_faults.h"
#include "common/records/fields.h"
#include "projection/vllife/vllife_test_support.h"

namespace veldar::projection::vllife {
namespace {

using platform::Fault;
using platform::FileOperation;
using records::BookNumber;
using testing_support::BookFields;
using testing_support::expect_at;
using testing_support::line_of;
using testing_support::office_desk;
using testing_support::VllifeTest;

// Counts lines, not occurrences: a line holding the text twice counts once. The text may stand
// anywhere in the line, so a piece built by line_of matches whatever else is printed after it.
std::size_t count_of(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
    return l.find(text) != std::string::npos;
  }));
}

// line_of pads with blanks up to each column, so this is "00001", eight blanks for columns 6 to
// 13, and "A" at column 14. What follows on the printed line is left open.
const std::string kAssetLine1 = line_of({{1, "00001"}, {14, "A"}});
// The desk's book is 10,000 by straight line over 5 years from 1 January 1988, so the first year
// takes 10,000 / 5 = 2,000.00. The amount is right-aligned in 14 characters, columns 15 to 28.
const std::string kRow1988 = line_of({{2, "1988"}, {15, "      2,000.00"}});

// GoogleTest builds a new fixture for each test, so changes to block, company and assets last for
// one test only, though they do carry over between loop rounds inside a test.
class VllifeRunTest : public VllifeTest {};

TEST_F(VllifeRunTest, EndsAtTheReportingMenuWithTheMenuReturnCodeBlank) {
  assets.push_back(office_desk().build());
  write_sequence(1, "", "P");
  // The first N declines the mid-quarter convention, the second the further diskette. Most tests
  // here end their run on these two answers.
  pc.keys("NN");
  const platform::HandOver next = run();
  EXPECT_EQ(next.target, "VLPR1");
  EXPECT_EQ(next.diskette, 3);
  ASSERT_EQ(next.shared_variables.size(), 3u);
  EXPECT_EQ(next.shared_variables[0], block);
  EXPECT_EQ(next.shared_variables[1], "X");
  // shared() hands the third variable over as "Q", so a blank here shows that the run has set it
  // and not just passed it on.
  EXPECT_EQ(next.shared_variables[2], " ");
  EXPECT_EQ(count_of(printed(), kRow1988), 1u);
  // The report ends with the page eject, a line of its own.
  EXPECT_EQ(pc.printer_output().substr(pc.printer_output().size() - 5), "\f  \r\n");
  EXPECT_TRUE(pc.keyboard().caps_lock());
}

// ESC leaves the question before first_walk has run, so no start of the report is queued and no
// asset is read, but the run still goes through the end of the report.
TEST_F(VllifeRunTest, EscapeAtTheMidQuarterQuestionGoesToTheFurtherDisketteQuestion) {
  assets.push_back(office_desk().build());
  write_sequence(1, "", "P");
  on_screen([this] {
    expect_at(pc, 12, 11, "Do You Wish To Use The Modified ACRS Mid-Quarter Convention?");
    expect_at(pc, 13, 30, "Y - YES            N - NO");
    expect_at(pc, 23, 7, "NOTE : Answer (Y)es if 40% of Your Total Asset Value Was Purchased");
    expect_at(pc, 24, 17, "In The Last Quarter of the Current Fiscal Year");
  });
  // A key that is neither Y, N nor ESC keeps the question open: the message lines are cleared, the
  // refusal sounds, and the next key is waited for.
  pc.keys("q");
  on_screen([this] {
    // The message takes the place of the note on row 23. Row 24 must be blank for 46 columns, the
    // length of the note's second line, which shows that the whole note was cleared and not just
    // overwritten.
    expect_at(pc, 23, 7, "             * * * 112 - You Must Enter Y or N * * *");
    // 12 on 1 is the warning colour on the background, both taken from the colours in the hand-off
    // block.
    EXPECT_EQ(pc.attribute_at(23, 20), platform::make_attribute(12, 1));
    expect_at(pc, 24, 17, std::string(46, ' '));
    EXPECT_EQ(pc.tones().back(), (platform::ToneRecord{75, 15}));
  });
  pc.keys("{Esc}");
  on_screen([this] {
    expect_at(pc, 10, 15, "Do you wish to enter another VELDAR Data Diskette?");
    expect_at(pc, 14, 29, "Answer  Y  or  N  ==> ");
  });
  pc.keys("N");
  EXPECT_EQ(run().target, "VLPR1");
  // Nothing projected; the report's end sequence all the same.
  EXPECT_EQ(pc.printer_output(), "\f  \r\n");
}

TEST_F(VllifeRunTest, InactiveLeasedAndTypeTAssetsNeverAppear) {
  struct Case {
    const char* name;
    std::string status;
    std::string property_type;
  };
  const Case cases[] = {{"inactive", "I", "P"}, {"leased", "A", "L"}, {"type T", "A", "T"}};
  for (const Case& c : cases) {
    // Kind 1 lists the whole register and kind 4 a single asset by its number. With kind 4 the
    // excluded asset is the one asked for, so the exclusion must win over an explicit selection,
    // and 00001 is left out as not selected.
    for (const int kind : {1, 4}) {
      assets.clear();
      assets.push_back(office_desk().build());
      assets.push_back(
          office_desk().number("00002").status(c.status).property_type(c.property_type).build());
      write_sequence(kind, kind == 4 ? "00002" : "", "P");
      pc.keys("NN");
      // All six runs print on the same machine, whose printer keeps its earlier lines. Only the
      // lines after this mark belong to the run being checked.
      const std::size_t before = printed().size();
      run();
      const std::vector<std::string> all = printed();
      const std::vector<std::string> lines(all.begin() + static_cast<long>(before), all.end());
      EXPECT_EQ(count_of(lines, line_of({{1, "00002"}, {14, "A"}})), 0u) << c.name << kind;
      EXPECT_EQ(count_of(lines, kAssetLine1), kind == 1 ? 1u : 0u) << c.name << kind;
    }
  }
}

// The keys in order: N for the mid-quarter question, Y for a further diskette, x once it is
// loaded, then N and N for the second diskette's two questions.
TEST_F(VllifeRunTest, AnAssetNumberOfAnotherDisketteEndsTheWalkAndIsFoundOnTheNext) {
  assets.push_back(office_desk().build());
  write_sequence(4, "01500", "P");
  pc.keys("N");
  on_screen([this] {
    expect_at(pc, 10, 15, "Do you wish to enter another VELDAR Data Diskette?");
    // A diskette without the asset asked for leaves nothing on paper, not even a heading.
    EXPECT_EQ(pc.printer_output(), "");
  });
  pc.keys("Y");
  // This step checks the prompt and also changes the diskette. It runs while the program waits for
  // its key, so the first company record has been read by then and the new files are there when
  // the company file is opened again. Set before run(), they would have been the first diskette.
  on_screen([this] {
    expect_at(pc, 12, 16, "* * *  120 - Please Load VELDAR Data Diskette");
    expect_at(pc, 14, 23, "Press Any Key To Continue   * * *");
    // The second diskette: assets 01500-01999.
    company.set_text(records::company_fields::low_asset_number, "01500");
    company.set_text(records::company_fields::high_asset_number, "01999");
    assets.clear();
    assets.push_back(office_desk().number("01500").build());
    assets.push_back(office_desk().number("01501").build());
    write_files();
  });
  pc.keys("x");
  on_screen([this] {
    expect_at(pc, 12, 11, "Do You Wish To Use The Modified ACRS Mid-Quarter Convention?");
  });
  pc.keys("NN");
  EXPECT_EQ(run().target, "VLPR1");
  const auto lines = printed();
  EXPECT_EQ(count_of(lines, line_of({{1, "01500"}, {14, "A"}})), 1u);
  // 01501 lies on the second diskette too, so its absence shows that the selection by number still
  // holds after the change of diskette.
  EXPECT_EQ(count_of(lines, line_of({{1, "01501"}, {14, "A"}})), 0u);
  EXPECT_EQ(count_of(lines, line_of({{51, "FOR VELDAR ASSET NUMBER  01500"}})), 1u);
}

TEST_F(VllifeRunTest, AFurtherDisketteAsksTheMidQuarterQuestionAgainAndContinuesTheReport) {
  // Indexes count from 0 and the block's positions from 1: index 9 is position 10, the condensed
  // print switch, and indexes 10 to 12 hold its control code. With the switch off the start of the
  // report would leave no code to count.
  block[9] = 'Y';
  block.replace(10, 3, "\x0f  ");
  assets.push_back(office_desk().build());
  write_sequence(1, "", "P");
  // N answers the first mid-quarter question, Y asks for a further diskette and x says it is
  // loaded. The files are not changed, so the same asset is read twice and its lines are expected
  // twice.
  pc.keys("NYx");
  on_screen([this] {
    expect_at(pc, 12, 11, "Do You Wish To Use The Modified ACRS Mid-Quarter Convention?");
  });
  pc.keys("NN");
  run();
  const auto lines = printed();
  // One start of the report, one first page: the second diskette's asset
  // shares it under its own column headings.
  EXPECT_EQ(std::count(pc.printer_output().begin(), pc.printer_output().end(), '\x0f'), 1);
  EXPECT_EQ(count_of(lines, kAssetLine1), 2u);
  EXPECT_EQ(count_of(lines, "PAGE  1 "), 1u);
  EXPECT_EQ(count_of(lines, "NUMBER     CLASS"), 2u);
  EXPECT_EQ(count_of(lines, kRow1988), 2u);
}

TEST_F(VllifeRunTest, TablesAndTheReportStartWaitForTheFirstDisketteWalked) {
  // ESC at the first diskette's question: the second diskette still gets
  // the rate tables (2,000.00 a year) and the start of the report.
  block[9] = 'Y';
  block.replace(10, 3, "\x0f  ");
  assets.push_back(office_desk().book(BookNumber::kIrs, BookFields().method("A")).build());
  write_sequence(1, "", "P");
  // ESC skips the first diskette, Y and x bring in the second, and N and N answer its two
  // questions. walk_started_ is still false at the second mid-quarter question, which is what
  // sends the run to first_walk there.
  pc.keys("{Esc}YxNN");
  run();
  // Cost recovery of 5-year property: 15 % of 10,000 in the first year.
  EXPECT_EQ(count_of(printed(), line_of({{2, "1988"}, {15, "      1,500.00"}})), 1u);
  EXPECT_EQ(pc.printer_output().substr(0, 5), "\x0f  \r\n");
}

TEST_F(VllifeRunTest, APrinterOutOfPaperResumesAtTheLineThatFailed) {
  for (const char* number : {"00001", "00002"}) {
    assets.push_back(office_desk().number(number).build());
  }
  write_sequence(1, "", "P");
  // fault_free_printout writes no files itself; it reads the drives as they stand, so the data
  // must be on B: before the call. run() writes the same files again later.
  write_files();
  // The same run without the fault gives the report to compare with.
  const std::string clean = fault_free_printout("NN");

  // The 40th line printed fails with error 27, out of paper, so 39 lines are on the printer when
  // the message shows.
  pc.fail(Fault{"LPT1", FileOperation::kPrintLine, 40, 27, true});
  pc.keys("N");
  on_screen([this] {
    expect_at(pc, 4, 26, " VELDAR PROJECTION PROGRAM  ");
    expect_at(pc, 9, 22, "903 - C H E C K   P R I N T E R");
    expect_at(pc, 16, 22, "Make Sure Printer Is On And Has Paper");
    expect_at(pc, 20, 27, "PRESS ANY KEY WHEN READY");
    EXPECT_EQ(pc.printer_lines().size(), 39u);
    // The fault is lifted before the key is sent, as a person would put paper in before answering,
    // so that the line can be printed when it is tried again.
    pc.clear_faults();
  });
  pc.keys("xN");
  EXPECT_EQ(run().target, "VLPR1");
  // Comparing the whole printout catches a line lost at the fault as well as one printed twice.
  EXPECT_EQ(pc.printer_output(), clean);
}

TEST_F(VllifeRunTest, F1PausesAndF10LeavesTheDiskette) {
  // Twenty years from 1 January 1980 make a listing longer than one screen, so the run is still in
  // the walk when the keys arrive.
  assets.push_back(office_desk()
                       .acquired(10180)
                       .book(BookNumber::kIrs, BookFields().cost(20000).life_years("20"))
                       .build());
  write_sequence(1, "", "D");
  pc.keys("N");
  on_screen([this] { expect_at(pc, 24, 30, "Another Screen..."); });
  pc.keys("{F1}");
  on_screen([this] {
    expect_at(pc, 25, 1, std::string(26, ' ') + "Press Any Key to Continue");
    EXPECT_EQ(pc.attribute_at(25, 27), platform::make_attribute(15, 1));
  });
  // The x only ends the pause; F10 then gives up the rest of this diskette, and the run goes on to
  // the question for a further one.
  pc.keys("x{F10}");
  on_screen(
      [this] { expect_at(pc, 10, 15, "Do you wish to enter another VELDAR Data Diskette?"); });
  pc.keys("N");
  EXPECT_EQ(run().target, "VLPR1");
  // No key may be left over: each one was taken by the wait it was meant for.
  EXPECT_EQ(pc.keys_left(), 0u);
}

TEST_F(VllifeRunTest, WithoutSequenceVldItAsksForProgramDiskette3) {
  assets.push_back(office_desk().build());
  on_screen([this] {
    expect_at(pc, 12, 19, "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE  3");
    expect_at(pc, 15, 29, "Press Any Key to Continue");
    EXPECT_EQ(pc.tones().back(), (platform::ToneRecord{75, 6}));
    // The file is written while the prompt waits. read_sequence leaves the step unchanged after
    // the key, so it tries the open again and now finds the file.
    write_sequence(1, "", "P");
  });
  pc.keys("xNN");
  EXPECT_EQ(run().target, "VLPR1");
  EXPECT_EQ(count_of(printed(), kRow1988), 1u);
}

TEST_F(VllifeRunTest, UserRateTablesAskForProgramDiskette1ThenDiskette2) {
  // Table 1 of 5 years at 20 % a year, method "0": 2,000 a year of 10,000.
  block.replace(58, 2, "05");
  assets.push_back(office_desk().book(BookNumber::kIrs, BookFields().method("0")).build());
  write_sequence(1, "", "P");
  // The prompt comes up because the block defines a table while VLDRIVE1.VLD is not on drive A.
  // The file is written during this wait, and the key makes user_tables test for it again.
  on_screen([this] {
    expect_at(pc, 12, 19, "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE  #1  ");
    expect_at(pc, 14, 23, "Press Any Key to Continue");
    std::string table(5 * 128, '\0');
    for (int year = 1; year <= 5; ++year) {
      std::vector<std::uint8_t> bytes(128, 0);
      records::set_single(bytes, static_cast<std::size_t>(4 * (year - 1)), 20000);
      std::copy(bytes.begin(), bytes.begin() + 4, table.begin() + 3 * 128 + 4 * (year - 1));
    }
    std::ofstream(root_ / "a" / "VLDRIVE1.VLD", std::ios::binary) << table;
  });
  pc.keys("x");
  // Diskette 2 is asked for only because diskette 1 was; had the rates been read at the first
  // test, neither prompt would show.
  on_screen([this] { expect_at(pc, 12, 19, "121- PLEASE LOAD VELDAR PROGRAM DISKETTE  #2  "); });
  pc.keys("xNN");
  EXPECT_EQ(run().target, "VLPR1");
  const auto lines = printed();
  EXPECT_EQ(count_of(lines, "METHOD Cust0"), 1u);
  EXPECT_EQ(count_of(lines, kRow1988), 1u);
  EXPECT_EQ(count_of(lines, line_of({{2, "1992"}, {15, "     10,000.00"}})), 1u);
}

TEST_F(VllifeRunTest, WithoutUserTablesNoProgramDisketteIsAskedFor) {
  assets.push_back(office_desk().build());
  write_sequence(1, "", "P");
  on_screen([this] {
    expect_at(pc, 12, 11, "Do You Wish To Use The Modified ACRS Mid-Quarter Convention?");
    // The program diskette prompts of user_tables sound a beep before they print, so silence up to
    // this question shows that none of them came up.
    EXPECT_TRUE(pc.tones().empty());
  });
  pc.keys("NN");
  run();
}

TEST_F(VllifeRunTest, ADisketteNotConvertedEndsTheRunWithoutEndingTheReport) {
  company.set_text(records::company_fields::converted_flag, " ");
  assets.push_back(office_desk().build());
  write_sequence(1, "", "P");
  on_screen([this] {
    expect_at(pc, 10, 12, "* * *   152 - VELDAR DATA DISKETTE NOT CONVERTED * * *");
    expect_at(pc, 16, 27, "PRESS ANY KEY TO CONTINUE");
  });
  // One key is enough: the run ends at this message, before the mid-quarter and further diskette
  // questions.
  pc.keys("x");
  const platform::HandOver next = run();
  EXPECT_EQ(next.target, "VLPR1");
  EXPECT_EQ(next.shared_variables[2], " ");
  // Not even the page eject is printed, unlike a run whose diskette was skipped with ESC.
  EXPECT_EQ(pc.printer_output(), "");
}

TEST_F(VllifeRunTest, AnEmptyCompanyFileAsksForTheDataDiskette) {
  write_sequence(1, "", "P");
  on_screen([this] {
    expect_at(pc, 12, 16, "* * *   120 - Please Load VELDAR Data Diskette");
    expect_at(pc, 14, 23, "Press Any Key To Continue   * * *");
    expect_at(pc, 18, 21, "Press ESC Key To Return To Return To Main Menu");
    // The empty file the open made is gone again.
    EXPECT_FALSE(std::filesystem::exists(root_ / "b" / "COMPANY1.VLD"));
  });
  pc.keys("{Esc}");
  on_screen(
      [this] { expect_at(pc, 10, 15, "Do you wish to enter another VELDAR Data Diskette?"); });
  pc.keys("N");
  // The program is started directly because run() would first write the data files, and this test
  // needs drive B without a company record.
  program_ = std::make_unique<Vllife>(pc, shared());
  EXPECT_EQ(program_->run().target, "VLPR1");
}

// A company record without MASTER2.VLD beside it is not the data diskette:
// the data-diskette prompt, as for an empty company file, and the missing
// file is not created.
TEST_F(VllifeRunTest, AMissingMasterFileAsksForTheDataDiskette) {
  assets.push_back(office_desk().build());
  write_sequence(1, "", "P");
  write_files();
  // Removed after write_files, and the program is started without run(), which would put the file
  // back.
  std::filesystem::remove(root_ / "b" / "MASTER2.VLD");
  on_screen([this] {
    expect_at(pc, 12, 16, "* * *   120 - Please Load VELDAR Data Diskette");
    expect_at(pc, 18, 21, "Press ESC Key To Return To Return To Main Menu");
  });
  pc.keys("{Esc}");
  on_screen(
      [this] { expect_at(pc, 10, 15, "Do you wish to enter another VELDAR Data Diskette?"); });
  pc.keys("N");
  program_ = std::make_unique<Vllife>(pc, shared());
  EXPECT_EQ(program_->run().target, "VLPR1");
  // Opening the masters would have created the missing file, so its absence shows that the check
  // for both files came first.
  EXPECT_FALSE(std::filesystem::exists(root_ / "b" / "MASTER2.VLD"));
  EXPECT_EQ(count_of(printed(), kRow1988), 0u);
}

// The diskette put right while the prompt waits: the key goes on with it.
TEST_F(VllifeRunTest, AfterTheKeyTheRegisterPutBackIsProjected) {
  assets.push_back(office_desk().build());
  write_sequence(1, "", "P");
  write_files();
  std::filesystem::rename(root_ / "b" / "MASTER1.VLD", root_ / "MASTER1.VLD");
  on_screen([this] {
    expect_at(pc, 12, 16, "* * *   120 - Please Load VELDAR Data Diskette");
    // The register returns to drive B before the key is sent. After the key the run goes back to
    // opening the company file, so both the company record and the masters are looked for afresh.
    std::filesystem::rename(root_ / "MASTER1.VLD", root_ / "b" / "MASTER1.VLD");
  });
  pc.keys("xNN");
  program_ = std::make_unique<Vllife>(pc, shared());
  EXPECT_EQ(program_->run().target, "VLPR1");
  EXPECT_EQ(count_of(printed(), kRow1988), 1u);
}

}  // namespace
}  // namespace veldar::projection::vllife
