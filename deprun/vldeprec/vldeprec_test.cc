/*
 * Drives the depreciation run to its hand-over on a scripted machine and checks what it leaves
 * behind: printer lines, screen snapshots, the two master files, the company record and the next
 * program. A case fills `assets` and `company`, scripts keys and faults on `pc`, then usually
 * calls run(), which writes the files before it builds the program, so records have to be ready by
 * then. Expected amounts are worked by hand from one plain asset, and much of the output is
 * compared by position. The later cases cover the adjustment pass and the recovery from printer
 * and disk errors.
 */
#include "deprun/vldeprec/vldeprec.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/platform/file_faults.h"
#include "deprun/vldeprec/adjustment_pass.h"
#include "deprun/vldeprec/vldeprec_test_support.h"

namespace veldar::deprun::vldeprec {
namespace {

using platform::Fault;
using platform::FileOperation;
using records::BookNumber;
using testing_support::AssetBuilder;
using testing_support::BookFields;
using testing_support::office_desk;
using testing_support::RunSetup;
using testing_support::VldeprecTest;

// The default asset: straight line "S", cost 12000, 5 years, acquired
// 01/01/88, December year-end, run through 12/89. Annual amount 12000 / 5 =
// 2400; fiscal 1988 holds 12 months (2400), 1989 12 more: total 4800,
// year-to-date 2400, prior years 4800 - 2400 = 2400, run 4800 - 0.
const std::string kAssetLine =
    std::string("00001") + " " + "OFFICE DE" + " " + "01/01/88" + " " + "    12000.00" + " " +
    "S-SLn" + " " + " 5 00" + " " + " " + " " + "     0.00" + " " + "    12000.00" + " " + "00/00" +
    " " + "     2400.00" + " " + "     4800.00" + " " + "     2400.00" + " " + "    4800.00";

// Counts lines, not occurrences: a line holding the text twice adds one. The match is a plain
// substring, so a search for "TOTALS" also finds "SUBTOTALS" and "GRAND TOTALS:", and a count of
// zero rules out all three.
std::size_t count_of(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
    return l.find(text) != std::string::npos;
  }));
}

// Gives the first match at or after `from`, or lines.size() when there is none. A caller that uses
// the result as an index has to check it against the size first.
std::size_t index_of(const std::vector<std::string>& lines, const std::string& text,
                     std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return lines.size();
}

// Text of a screen snapshot (rows of 80 characters, each ended by a line feed).
std::string cells(const std::string& snapshot, int row, int column, std::size_t length) {
  // Row and column count from 1. Row 9, column 1 starts at 8 * 81 + 0 = 648, and row 3, column 31
  // at 2 * 81 + 30 = 192. A length that runs past column 80 takes in the line feed.
  return snapshot.substr(static_cast<std::size_t>((row - 1) * 81 + column - 1), length);
}

// Assets made this way differ in their number alone, so the expected amounts are the same for each
// and a line is told apart by its first five characters.
AssetBuilder numbered(int n) { return office_desk().number(n); }

class VldeprecRunTest : public VldeprecTest {};

// A trial run may print results but must not store them, so both master files are compared byte
// for byte with their state before the run.
TEST_F(VldeprecRunTest, TrialRunLeavesTheRegisterAsItWasAndHandsBackToTheSelection) {
  assets.push_back(office_desk().build());
  assets.push_back(numbered(2).build());
  write_files();
  // The files are written early just to take the reference bytes. run() writes them again from the
  // same unchanged records, so the comparison still starts from equal content.
  const std::string master1 = file("MASTER1.VLD");
  const std::string master2 = file("MASTER2.VLD");
  // "N" declines a further diskette; the keys after it serve the waits that follow before the
  // hand-over.
  pc.keys("Nxx");
  const platform::HandOver next = run(RunSetup{});
  EXPECT_EQ(next.target, "VLPREC");
  EXPECT_EQ(next.diskette, 2);
  EXPECT_EQ(file("MASTER1.VLD"), master1);
  EXPECT_EQ(file("MASTER2.VLD"), master2);
  const auto lines = printed();
  ASSERT_GT(lines.size(), 13U);
  // Twelve heading lines, indexes 0 to 11, come first, so the first asset is at index 12. The size
  // check above keeps this access in range.
  EXPECT_EQ(lines[12], kAssetLine);
  // Offset 49 is printer column 50. The run type takes 5 characters and the rest of the title 28,
  // which makes the 33 compared here.
  EXPECT_EQ(lines[3].substr(49, 33), "TRIAL DEPRECIATION EXPENSE REPORT");
  EXPECT_EQ(lines[3].substr(122), "PAGE  1");
  EXPECT_EQ(lines[6], std::string(44, ' ') + "FOR ALL CLASSIFICATIONS USING  I R S  FIGURES");
}

// The expected pair starts as a fresh copy of the asset and receives just the five values the run
// may change. Comparing whole records then shows a change to any other byte, including the two
// marker bytes that office_desk() plants.
TEST_F(VldeprecRunTest, FinalRunWritesOnlyTheBookFieldsOfTheRun) {
  assets.push_back(office_desk().build());
  pc.keys("Nxx");
  RunSetup setup;
  setup.run_type = "F";
  run(setup);
  records::AssetRecords expected = office_desk().build();
  auto book = expected.book(BookNumber::kIrs);
  book.block().set_ytd_depreciation(2400);
  book.block().set_total_depreciation(4800);
  // The month is stored as the number MMYY, so 12/89 becomes 1289.
  book.block().set_last_dep_date(1289);
  book.set_run_depreciation(4800);
  // This is the total stored before the run, 0 for an asset never depreciated. It is not the
  // printed prior-years amount, which is 4800 - 2400 = 2400.
  book.set_prior_total_depreciation(0);
  const records::AssetRecords written = stored(1);
  EXPECT_EQ(written.first.bytes(), expected.first.bytes());
  EXPECT_EQ(written.second.bytes(), expected.second.bytes());
  EXPECT_EQ(printed()[3].substr(49, 5), "FINAL");
}

// Dates are numbers without their leading zero: 10105 is 01/01/05, just as 10188 is 01/01/88. Both
// the printed date and the stored amounts are checked, since a year placed in the wrong century
// would change the months counted.
TEST_F(VldeprecRunTest, YearsOfThisCenturyReadThroughTheInstallationsWindow) {
  // The default asset placed in service 01/01/05 and run through 12/06:
  // 2400 for 2005 and 2400 for 2006, as for 1988 and 1989 above; the new
  // last-run month is written as 1206.
  assets.push_back(office_desk().acquired(10105).build());
  pc.keys("Nxx");
  RunSetup setup;
  setup.run_type = "F";
  setup.ending = "12/06";
  run(setup);
  const auto lines = printed();
  ASSERT_GT(lines.size(), 13U);
  EXPECT_EQ(lines[12].substr(16, 8), "01/01/05");
  // The four amounts are, in order, prior years, this run, year to date and total.
  EXPECT_NE(lines[12].find("     2400.00      4800.00      2400.00     4800.00"), std::string::npos)
      << lines[12];
  const records::AssetRecords written = stored(1);
  EXPECT_EQ(written.book(BookNumber::kIrs).block().last_dep_date(), 1206);
  EXPECT_EQ(written.book(BookNumber::kIrs).block().total_depreciation(), 4800);
}

TEST_F(VldeprecRunTest, ShortYearRunProratesAndSaysSoOnEveryHeading) {
  // The default asset in a short year 07/89 to 12/89: the 1989 amount
  // 2400 x 6/12 = 1200 after the 2400 of 1988: total 3600, run 3600 (nothing
  // stored yet), prior years 2400.
  assets.push_back(office_desk().build());
  // With screen output the end of the diskette waits for a key of its own, so an "x" comes before
  // the "N". Printer-only cases start with "N".
  pc.keys("xNxx");
  pc.record_snapshots(true);
  RunSetup setup;
  setup.output = "B";
  // A value here also makes shared() set the short-year flag to "Y"; the end of the short year is
  // the ordinary ending date, 12/89 by default.
  setup.short_year_begin = "0789";
  run(setup);
  const auto lines = printed();
  ASSERT_GT(lines.size(), 13U);
  const std::string as_of = "AS OF 12/89  FY=12  SHORT YEAR 07/89 TO 12/89";
  EXPECT_EQ(lines[4], std::string(56, ' ') + as_of);
  EXPECT_NE(lines[12].find("     2400.00      3600.00      1200.00     3600.00"), std::string::npos)
      << lines[12];
  // The screen pages and the totals screens carry the same line (row 3,
  // column 31).
  std::size_t screens = 0;
  // Snapshots of other screens may lie between those with the heading, so matches are counted over
  // the whole list and only a minimum is required.
  for (const std::string& shot : pc.snapshots()) {
    if (cells(shot, 3, 31, as_of.size()) == as_of) ++screens;
  }
  EXPECT_GE(screens, 2U) << "the asset page and the totals screens";
}

TEST_F(VldeprecRunTest, WholeUnitsStoreTheRoundedRunDepreciation) {
  // 1000.50 over 5 years: 200.10 a year, 400.20 through 12/89; cents_flag "Y"
  // makes the run INT(400.20 + .5) = 400, the other amounts stay as computed.
  company.set_text(records::company_fields::cents_flag, "Y");
  assets.push_back(office_desk().book(BookNumber::kIrs, BookFields().cost(1000.50)).build());
  // A final run is needed here, because the rounded amount is checked in the stored record as well
  // as on paper.
  pc.keys("Nxx");
  RunSetup setup;
  setup.run_type = "F";
  run(setup);
  const records::AssetRecords written = stored(1);
  const auto book = written.book(BookNumber::kIrs);
  // The rounded run is a whole number and can be compared exactly. The next two amounts have no
  // exact binary form, so they are compared within a small tolerance.
  EXPECT_EQ(book.run_depreciation(), 400);
  EXPECT_NEAR(book.block().total_depreciation(), 400.20, 1e-9);
  EXPECT_NEAR(book.block().ytd_depreciation(), 200.10, 1e-9);
  const auto lines = printed();
  // Whole-unit masks: cost 1000.50 prints 1001, the run 400.
  EXPECT_EQ(lines[12].substr(25, 10), "      1001");
  // The whole-unit mask is 10 characters wide where the mask with cents takes 12, but the column
  // still starts at offset 94, as in kAssetLine.
  EXPECT_EQ(lines[12].substr(94, 10), "       400");
}

// The same asset goes to paper and screen in different shapes: the printer cuts the description to
// nine characters, "OFFICE DE", and keeps the slashes of the date, while the screen cuts it to
// eight and shows 010188. Asking for both outputs must still count the asset once in the totals.
TEST_F(VldeprecRunTest, BothOutputsPrintAndShowEveryLine) {
  assets.push_back(office_desk().build());
  pc.record_snapshots(true);
  pc.keys("xNxx");
  RunSetup setup;
  setup.output = "B";
  run(setup);
  EXPECT_EQ(printed()[12], kAssetLine);
  ASSERT_FALSE(pc.snapshots().empty());
  // Row 9 is the first asset row of a screen page, directly under the column heading on row 8.
  EXPECT_EQ(cells(pc.snapshots().front(), 9, 1, 24), "00001 A OFFICE D 010188 ");
  EXPECT_EQ(count_of(printed(), "GRAND TOTALS:       1"), 1U);
}

TEST_F(VldeprecRunTest, CondensedSequencesAsTheHandOffBlockDefinesThem) {
  // replace() counts from 0, so offset 9 is position 10 of the block, where hand_off_text() put
  // "N". Each replacement is as long as the part it replaces; a shorter one would shift every
  // later field.
  block.replace(9, 4, "Y\x0f  ");              // switch on, condensed-on sequence
  block.replace(152, 10, "\x1bP        ");     // condensed-off long sequence
  block.replace(162, 10, "\x1b\x0f        ");  // condensed-on long sequence
  block.replace(187, 2, "12");                 // printer kind 12: the long ones
  assets.push_back(office_desk().build());
  pc.keys("Nxx");
  run(RunSetup{});
  const auto lines = printed();
  const std::string on_long = "\x1b\x0f        ";
  // The run's start and the heading's first step each send it.
  EXPECT_EQ(lines[0], on_long);
  EXPECT_EQ(lines[1], on_long);
  EXPECT_EQ(lines[2], "");
  const std::size_t asset = index_of(lines, "00001 OFFICE");
  // The subtotal page: eject, condensed-off long, then the heading's condensed-on.
  EXPECT_EQ(lines[asset + 1], "\f  ");
  EXPECT_EQ(lines[asset + 2], "\x1bP        ");
  EXPECT_EQ(lines[asset + 3], on_long);
}

// A printer page holds 44 asset lines. After asset 44 come the eject (+1) and twelve heading lines
// (+2 to +13), which puts the page number at +5, the column titles at +10 and asset 45 at +14.
TEST_F(VldeprecRunTest, FortyFifthAssetLineStartsANewPrinterPage) {
  for (int n = 1; n <= 45; ++n) assets.push_back(numbered(n).build());
  pc.keys("Nxx");
  run(RunSetup{});
  const auto lines = printed();
  const std::size_t line44 = index_of(lines, "00044 OFFICE");
  ASSERT_LT(line44, lines.size());
  EXPECT_EQ(lines[line44 + 1], "\f  ");
  EXPECT_NE(lines[line44 + 5].find("PAGE  2"), std::string::npos);
  EXPECT_EQ(lines[line44 + 10].substr(0, 5), "ASSET");
  EXPECT_EQ(lines[line44 + 14].substr(0, 5), "00045");
  EXPECT_EQ(index_of(lines, "00001 OFFICE"), 12U);
}

TEST_F(VldeprecRunTest, EveryPrinterPageHeadingIsTheFirstOnesWithItsOwnPageNumber) {
  // 89 assets fill two pages of 44 and put one line on the third, the smallest number that gives
  // two page changes.
  for (int n = 1; n <= 89; ++n) assets.push_back(numbered(n).build());
  pc.keys("Nxx");
  run(RunSetup{});
  const auto lines = printed();
  // Pages 2 and 3 start with the ejects that follow assets 44 and 88; their
  // twelve heading lines are page 1's (lines 0 to 11) but the page number.
  const std::size_t after[] = {index_of(lines, "00044 OFFICE"), index_of(lines, "00088 OFFICE")};
  // Page 2 follows asset 44 and page 3 asset 88, hence the index page - 2. The eject is the line
  // right after that asset.
  for (int page = 2; page <= 3; ++page) {
    const std::size_t eject = after[page - 2] + 1;
    // The furthest line read for a page is eject + 13, its first asset. Checking it here also
    // stops the case when the asset before the eject was not found.
    ASSERT_LT(eject + 13, lines.size());
    EXPECT_EQ(lines[eject], "\f  ");
    for (std::size_t line = 0; line <= 11; ++line) {
      std::string expected = lines[line];
      if (line == 3) expected.replace(122, 7, "PAGE  " + std::to_string(page));
      EXPECT_EQ(lines[eject + 1 + line], expected) << "page " << page << ", line " << line;
    }
    EXPECT_EQ(lines[eject + 13].substr(0, 5), page == 2 ? "00045" : "00089");
  }
  EXPECT_EQ(lines[3].substr(0, 15), "DATE 01-02-1990");
  EXPECT_EQ(lines[3].substr(122), "PAGE  1");
}

TEST_F(VldeprecRunTest, FifteenthScreenLineStartsANewScreenPageAfterWait) {
  for (int n = 1; n <= 15; ++n) assets.push_back(numbered(n).build());
  std::string wait_text;
  platform::Attribute wait_attribute = 0;
  // The pause ends before the first snapshot, so its text and attribute are read while it is on
  // the screen. The callback writes to locals by reference, which is sound because run() returns
  // before they go out of scope.
  pc.idle(2).then([&] {
    wait_text = pc.text_at(25, 58, 4);
    wait_attribute = pc.attribute_at(25, 58);
  });
  // The pause takes every key but Enter: the next keys come after it.
  pc.idle(10);
  pc.record_snapshots(true);
  pc.keys("xNxx");
  RunSetup setup;
  setup.output = "D";
  run(setup);
  EXPECT_EQ(wait_text, "WAIT");
  // Adding 16 to a foreground colour makes it blink: colour 15, blinking, on background 1.
  EXPECT_EQ(wait_attribute, platform::make_attribute(15 + 16, 1));
  // The end of the diskette waits on the second page: the 15th asset on row 9.
  ASSERT_FALSE(pc.snapshots().empty());
  const std::string& page = pc.snapshots().front();
  EXPECT_EQ(cells(page, 9, 1, 6), "00015 ");
  // An empty row 10 shows that the new page was cleared and holds nothing but the 15th asset.
  EXPECT_EQ(cells(page, 10, 1, 5), std::string(5, ' '));
  EXPECT_EQ(cells(page, 24, 30, 20), "END OF DATA DISKETTE");
  EXPECT_EQ(cells(page, 8, 1, 5), "Ast #");
}

// Selecting one asset leaves nothing to sort into categories, so the report goes from the asset
// line to a plain totals page without subtotals.
TEST_F(VldeprecRunTest, SelectionByAssetNumberProcessesThatRecordOnly) {
  for (int n = 1; n <= 3; ++n) assets.push_back(numbered(n).build());
  pc.keys("Nxx");
  RunSetup setup;
  setup.selection_method = "4";
  setup.select_asset = "00002";
  // The title arrives as finished text from the selection; choosing the asset number in the setup
  // does not change it, so the case sets both.
  setup.title = "FOR ASSET NUMBER 00002";
  run(setup);
  const auto lines = printed();
  EXPECT_EQ(count_of(lines, "00002 OFFICE"), 1U);
  EXPECT_EQ(count_of(lines, "00001 OFFICE"), 0U);
  EXPECT_EQ(count_of(lines, "00003 OFFICE"), 0U);
  // The 62 blanks belong to the search: without them "SUBTOTALS" and "GRAND TOTALS:" would match
  // too.
  EXPECT_LT(index_of(lines, std::string(62, ' ') + "TOTALS"), lines.size());
  EXPECT_EQ(count_of(lines, "SUBTOTALS"), 0U);
  EXPECT_EQ(count_of(lines, "GRAND TOTALS:       1"), 1U);
}

// An asset whose method is "N" in the chosen book gives no line, and it must not raise the
// quantity in the grand totals either.
TEST_F(VldeprecRunTest, MethodNInAKeptBookIsSkippedSilently) {
  assets.push_back(numbered(1).build());
  assets.push_back(numbered(2).book(BookNumber::kIrs, BookFields().method("N")).build());
  pc.keys("Nxx");
  run(RunSetup{});
  const auto lines = printed();
  EXPECT_EQ(count_of(lines, "00002 "), 0U);
  EXPECT_EQ(count_of(lines, "GRAND TOTALS:       1"), 1U);
}

TEST_F(VldeprecRunTest, InactiveLeasedAndOtherClassesAreLeftOut) {
  // Asset 1 qualifies, and each of the others fails for exactly one reason: status, property type
  // or class. A filter that stopped working would therefore show as one extra line.
  assets = {numbered(1).build(), numbered(2).status("I").build(),
            numbered(3).property_type("L").build(), numbered(4).class_code("B").build()};
  pc.keys("Nxx");
  RunSetup setup;
  setup.select_class = "A";
  run(setup);
  const auto lines = printed();
  // The first count finds how many assets were printed whatever their number; the second shows
  // that the one printed is asset 1.
  EXPECT_EQ(count_of(lines, " OFFICE DE "), 1U);
  EXPECT_EQ(count_of(lines, "00001 OFFICE"), 1U);
}

// Asset lines are printed while the records are worked, so this one is already on paper when ESC
// is pressed. What must be missing is the totals, and the run goes to the menu instead of back to
// the selection.
TEST_F(VldeprecRunTest, EscapeAtTheFurtherDisketteQuestionPrintsNoTotals) {
  assets.push_back(office_desk().build());
  pc.keys("{Esc}");
  const platform::HandOver next = run(RunSetup{});
  EXPECT_EQ(next.target, "VLMENU");
  EXPECT_EQ(next.diskette, 1);
  const auto lines = printed();
  EXPECT_EQ(count_of(lines, "00001 OFFICE"), 1U);
  EXPECT_EQ(count_of(lines, "TOTALS"), 0U);
}

TEST_F(VldeprecRunTest, FurtherDisketteQuestionRefusesOtherKeys) {
  assets.push_back(office_desk().build());
  pc.record_snapshots(true);
  pc.keys("qNxx");
  run(RunSetup{});
  ASSERT_FALSE(pc.tones().empty());
  // The first tone of the run is the refusal of "q", so in printer-only output no end-of-diskette
  // tone may come before it.
  EXPECT_EQ(pc.tones().front(), (platform::ToneRecord{60, 5, 0}));
  ASSERT_FALSE(pc.snapshots().empty());
  const std::string& screen = pc.snapshots().front();
  EXPECT_EQ(cells(screen, 7, 12, 55), "Do you wish to include another VELDAR Data Diskette for");
  // The middle line of the question is the company's name from its record, not a fixed text.
  EXPECT_EQ(cells(screen, 9, 25, 10), "ACME CORP.");
  EXPECT_EQ(cells(screen, 11, 21, 37), "in this Depreciation Expense Report ?");
  EXPECT_EQ(cells(screen, 16, 25, 29), "   Y - Yes             N - No");
}

// The same diskette is read twice, so its one asset counts as two: quantity 2 and cost 2 * 12000 =
// 24000. A total reset between diskettes would show 1 and 12000.
TEST_F(VldeprecRunTest, FurtherDisketteCarriesTheTotalsOver) {
  assets.push_back(office_desk().build());
  // "Y", the data-diskette prompt's key, then the same diskette again.
  pc.keys("YxNxx");
  run(RunSetup{});
  const auto lines = printed();
  EXPECT_EQ(count_of(lines, "00001 OFFICE"), 2U);
  EXPECT_EQ(count_of(lines, "GRAND TOTALS:       2     24000.00"), 1U);
  // The printer is opened once for each diskette.
  EXPECT_EQ(pc.printer_opens().size(), 2U);
}

// With output to the printer only, the screen after "Y" keeps the
// data-diskette prompt while the next diskette's assets are computed: the
// run goes straight back to its record loop.
TEST_F(VldeprecRunTest, FurtherDisketteWithPrinterOnlyKeepsThePromptOnTheScreen) {
  assets.push_back(office_desk().build());
  pc.record_snapshots(true);
  // "Y", the prompt's key, then F1 during the second diskette and its key.
  pc.keys("Yx{F1}xNxx");
  run(RunSetup{});
  ASSERT_GE(pc.snapshots().size(), 3U);
  // Index 0 is the question answered by "Y" and index 1 the diskette prompt answered by "x". F1 is
  // taken while the run is computing and leaves no snapshot, so index 2 is the paused screen.
  const std::string& paused = pc.snapshots()[2];
  EXPECT_EQ(cells(paused, 25, 27, 25), "Press Any Key To Continue");
  EXPECT_EQ(cells(paused, 12, 19, 38), "120 - PLEASE LOAD VELDAR DATA DISKETTE");
  EXPECT_EQ(count_of(printed(), "00001 OFFICE"), 2U);
}

// The abort key is already waiting when the run starts. How many asset lines get out before it is
// noticed is left open; only the missing totals and the hand-over to the menu are fixed.
TEST_F(VldeprecRunTest, F10AbortsTheRunToTheMenu) {
  for (int n = 1; n <= 3; ++n) assets.push_back(numbered(n).build());
  pc.keys("{F10}");
  const platform::HandOver next = run(RunSetup{});
  EXPECT_EQ(next.target, "VLMENU");
  EXPECT_EQ(count_of(printed(), "TOTALS"), 0U);
}

TEST_F(VldeprecRunTest, F1PausesTheRunUntilAKey) {
  for (int n = 1; n <= 3; ++n) assets.push_back(numbered(n).build());
  pc.record_snapshots(true);
  pc.keys("{F1}xNxx");
  EXPECT_EQ(run(RunSetup{}).target, "VLPREC");
  ASSERT_FALSE(pc.snapshots().empty());
  EXPECT_EQ(cells(pc.snapshots().front(), 25, 27, 25), "Press Any Key To Continue");
  // The next snapshot belongs to the question after the run has resumed, and by then the pause
  // text must be gone from row 25.
  EXPECT_EQ(cells(pc.snapshots()[1], 25, 27, 25), std::string(25, ' '));
  // All three assets are printed, so the pause neither drops nor repeats a line.
  EXPECT_EQ(count_of(printed(), " OFFICE DE "), 3U);
}

// The run ends before any record is read: a blank converted flag brings the message, and one key
// leads to the menu.
TEST_F(VldeprecRunTest, UnconvertedDisketteGoesToTheMenu) {
  company.set_text(records::company_fields::converted_flag, " ");
  pc.keys("x");
  const platform::HandOver next = run(RunSetup{});
  EXPECT_EQ(next.target, "VLMENU");
  EXPECT_EQ(pc.text_at(10, 12, 54), "* * *   152 - VELDAR DATA DISKETTE NOT CONVERTED * * *");
}

TEST_F(VldeprecRunTest, EmptyRegisterGoesStraightToTheFurtherDisketteQuestion) {
  pc.record_snapshots(true);
  // The no-assets message pauses five seconds, taking the keys typed meanwhile.
  pc.keys("Nx").idle(6).keys("x");
  run(RunSetup{});
  ASSERT_FALSE(pc.snapshots().empty());
  EXPECT_EQ(cells(pc.snapshots().front(), 7, 12, 10), "Do you wis");
}

// ------------------------------------------------------------ adjustment pass

TEST_F(VldeprecRunTest, AdjustmentPassRewritesFlaggedBooksAndClearsTheRange) {
  // Booked 3000 through 12/88 against a schedule of 2400 (fiscal 1988, 12
  // months of 12000 / 5): the adjustment becomes 3000 - 2400 = 600.
  records::AssetRecords first = numbered(1)
                                    .book(BookNumber::kIrs, BookFields()
                                                                .total(3000)
                                                                .ytd(3000)
                                                                .adjustment_amount(500)
                                                                .adjustment_date(1288)
                                                                .last_dep_date(1289))
                                    .build();
  // The flag digit is a sum of 1, 2 and 4 for books 1, 2 and 3; "1" marks the IRS book alone.
  first.first.set_adjustment_flags_123("1");
  assets = {first, numbered(2).build(), numbered(3).build()};
  // The range covers records 1 and 2. Asset 2 lies inside it without a flag and must stay as it
  // is.
  company.set_adjust_first_record(1);
  company.set_adjust_last_record(2);
  write_files();
  const records::AssetRecords untouched = assets[1];
  const platform::HandOver next = run(RunSetup{});
  EXPECT_EQ(next.target, "VLMENU");
  records::AssetRecords expected = first;
  expected.book(BookNumber::kIrs).block().set_adjustment_amount(600);
  // The last-run month moves back from 1289 to the adjustment date 1288, the month up to which the
  // schedule was recomputed.
  expected.book(BookNumber::kIrs).block().set_last_dep_date(1288);
  expected.first.set_adjustment_flags_123("0");
  expected.second.set_adjustment_flags_45("0");
  EXPECT_EQ(stored(1).first.bytes(), expected.first.bytes());
  EXPECT_EQ(stored(1).second.bytes(), expected.second.bytes());
  EXPECT_EQ(stored(2), untouched);
  const records::CompanyRecord c = stored_company();
  EXPECT_EQ(c.adjust_first_record(), 0);
  EXPECT_EQ(c.adjust_last_record(), 0);
  records::CompanyRecord expected_company = company;
  expected_company.set_adjust_first_record(0);
  expected_company.set_adjust_last_record(0);
  // Comparing the whole company record shows that the pass changed the two range fields and
  // nothing else.
  EXPECT_EQ(c.bytes(), expected_company.bytes());
  EXPECT_EQ(pc.text_at(3, 22, 36), "DEPRECIATION ADJUSTMENT CALCULATIONS");
  EXPECT_TRUE(printed().empty());
}

// The range in the company record is what turns a start into the adjustment pass, as the run setup
// is the same as for a report. It has to be cleared on the abort path too, or the next start would
// enter the pass again.
TEST_F(VldeprecRunTest, AdjustmentPassAbortedWithF10StillClearsTheRange) {
  for (int n = 1; n <= 3; ++n) assets.push_back(numbered(n).build());
  company.set_adjust_first_record(1);
  company.set_adjust_last_record(3);
  pc.keys("{F10}");
  EXPECT_EQ(run(RunSetup{}).target, "VLMENU");
  EXPECT_EQ(stored_company().adjust_first_record(), 0);
  EXPECT_EQ(stored_company().adjust_last_record(), 0);
}

TEST_F(VldeprecRunTest, AdjustmentBooksFollowTheFlagsAndTheKeptBooks) {
  // Book 3 is the one not kept, so a flag for it must have no effect.
  company.set_text(records::company_fields::book_kept, "YYNYY");
  struct Case {
    const char* flags123;
    const char* flags45;
    std::vector<int> books;
  };
  // Flags are bit sums: 1, 2 and 4 for books 1 to 3 in the first digit, 1 and 2 for books 4 and 5
  // in the second. "6" with "3" marks 2, 3, 4 and 5, and dropping book 3 leaves {2, 4, 5}.
  const Case cases[] = {{"0", "0", {}},        {"1", "0", {1}}, {"7", "0", {1, 2}},
                        {"6", "3", {2, 4, 5}}, {"4", "2", {5}}, {"5", "1", {1, 4}}};
  for (const Case& c : cases) {
    records::AssetRecords a = office_desk().build();
    a.first.set_adjustment_flags_123(c.flags123);
    a.second.set_adjustment_flags_45(c.flags45);
    EXPECT_EQ(adjustment_books(a, company), c.books) << c.flags123 << c.flags45;
  }
}

// ------------------------------------------------------------ error recovery

TEST_F(VldeprecRunTest, PrinterOutOfPaperResumesAtTheFailingLine) {
  for (int n = 1; n <= 3; ++n) assets.push_back(numbered(n).build());
  // Lines 1-12 are the heading, 13 the first asset; the 14th line fails.
  pc.fail(Fault{"LPT1", FileOperation::kPrintLine, 14, 27, false});
  pc.record_snapshots(true);
  pc.keys("xNxx");
  run(RunSetup{});
  ASSERT_FALSE(pc.snapshots().empty());
  EXPECT_EQ(cells(pc.snapshots().front(), 9, 22, 31), "903 - C H E C K   P R I N T E R");
  const auto lines = printed();
  ASSERT_GT(lines.size(), 16U);
  EXPECT_EQ(lines[12].substr(0, 6), "00001 ");
  // The failed line leaves an empty line on paper; after the key the same asset line is printed
  // again in full, so asset 2 moves from index 13 to 14.
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14].substr(0, 6), "00002 ");
  EXPECT_EQ(lines[15].substr(0, 6), "00003 ");
  EXPECT_EQ(count_of(lines, "00002 OFFICE"), 1U);
  // A count of 3 shows that resuming did not add the second asset to the totals twice.
  EXPECT_EQ(count_of(lines, "GRAND TOTALS:       3"), 1U);
}

TEST_F(VldeprecRunTest, WriteProtectedDisketteResumesAtTheFailedWrite) {
  for (int n = 1; n <= 3; ++n) assets.push_back(numbered(n).build());
  // The second asset's MASTER1 write is refused once.
  pc.fail(Fault{"MASTER1.VLD", FileOperation::kWrite, 2, 70, false});
  pc.record_snapshots(true);
  pc.keys("xNxx");
  RunSetup setup;
  setup.run_type = "F";
  run(setup);
  ASSERT_FALSE(pc.snapshots().empty());
  EXPECT_NE(pc.snapshots().front().find("907 - "), std::string::npos);
  // Each asset has to carry the results of exactly one run. Had asset 2 been worked again after
  // its results were set, its run amount would no longer be 4800 - 0.
  for (int n = 1; n <= 3; ++n) {
    records::AssetRecords expected = numbered(n).build();
    auto book = expected.book(BookNumber::kIrs);
    book.block().set_ytd_depreciation(2400);
    book.block().set_total_depreciation(4800);
    book.block().set_last_dep_date(1289);
    book.set_run_depreciation(4800);
    EXPECT_EQ(stored(static_cast<std::size_t>(n)), expected) << n;
  }
  const auto lines = printed();
  EXPECT_EQ(count_of(lines, "00002 OFFICE"), 1U);
  EXPECT_EQ(count_of(lines, "GRAND TOTALS:       3"), 1U);
}

TEST_F(VldeprecRunTest, ARecordRefusedOnTheDiskIsStoredAfterTheKey) {
  for (int n = 1; n <= 3; ++n) assets.push_back(numbered(n).build());
  // The second MASTER2 record is refused once as it reaches the disk.
  pc.fail(Fault{"MASTER2.VLD", FileOperation::kStore, 2, 70, false});
  pc.record_snapshots(true);
  pc.keys("xNxx");
  RunSetup setup;
  setup.run_type = "F";
  EXPECT_EQ(run(setup).target, "VLPREC");
  ASSERT_FALSE(pc.snapshots().empty());
  EXPECT_NE(pc.snapshots().front().find("907 - "), std::string::npos);
  // Each asset worked once and stored once with its results.
  for (int n = 1; n <= 3; ++n) {
    records::AssetRecords expected = numbered(n).build();
    auto book = expected.book(BookNumber::kIrs);
    book.block().set_ytd_depreciation(2400);
    book.block().set_total_depreciation(4800);
    book.block().set_last_dep_date(1289);
    book.set_run_depreciation(4800);
    EXPECT_EQ(stored(static_cast<std::size_t>(n)), expected) << n;
  }
  // Three records of 400 bytes: the repeated write has to land on the refused record's own place,
  // not add one at the end.
  EXPECT_EQ(file("MASTER2.VLD").size(), 3U * 400U);
  const auto lines = printed();
  for (const char* number : {"00001 ", "00002 ", "00003 "}) {
    EXPECT_EQ(count_of(lines, std::string(number) + "OFFICE"), 1U) << number;
  }
  EXPECT_EQ(count_of(lines, "GRAND TOTALS:       3"), 1U);
}

// With stop_on_error the run must come back without waiting for a key, so none is scripted, and
// the error is reported through failure(). run() cannot pass options, so the case writes the files
// and builds the program itself.
TEST_F(VldeprecRunTest, BatchFailureStopsAtOnce) {
  assets.push_back(office_desk().build());
  write_files();
  pc.fail(Fault{"MASTER1.VLD", FileOperation::kWrite, 1, 70, true});
  RunSetup setup;
  setup.run_type = "F";
  Vldeprec program(pc, shared(setup), VldeprecOptions{.stop_on_error = true});
  EXPECT_EQ(program.run().target, "VLMENU");
  ASSERT_TRUE(program.failure().has_value());
  EXPECT_EQ(program.failure()->error_number, 70);
}

// A company record without MASTER1.VLD beside it is not the data diskette:
// the data-diskette prompt of an empty company file, ESC back to the menu,
// and the missing file is not created.
TEST_F(VldeprecRunTest, AMissingMasterFileAsksForTheDataDiskette) {
  assets.push_back(office_desk().build());
  write_files();
  // The file can only be removed after write_files(). run() would write it back, which is why the
  // program is built by hand below.
  std::filesystem::remove(root_ / "b" / "MASTER1.VLD");
  pc.record_snapshots(true);
  pc.keys("{Esc}");
  program_ = std::make_unique<Vldeprec>(pc, shared(RunSetup{}));
  EXPECT_EQ(program_->run().target, "VLMENU");
  ASSERT_FALSE(pc.snapshots().empty());
  EXPECT_EQ(cells(pc.snapshots().back(), 12, 19, 38), "120 - PLEASE LOAD VELDAR DATA DISKETTE");
  // Opening a file for random access can create it when it is missing. An empty master file left
  // here would make the wrong diskette look like a data diskette next time.
  EXPECT_FALSE(std::filesystem::exists(root_ / "b" / "MASTER1.VLD"));
  EXPECT_EQ(count_of(printed(), "00001 OFFICE"), 0U);
}

}  // namespace
}  // namespace veldar::deprun::vldeprec
