// The summaries that close a depreciation run: the subtotal report on the
// printer and the screen, the printed totals block, TOTALSCR's screens and
// the run without assets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/platform/scripted_machine.h"
#include "deprun/vldeprec/expense_report.h"
#include "deprun/vldeprec/subtotal_report.h"
#include "deprun/vldeprec/totals_block.h"
#include "deprun/vldeprec/totals_screens.h"
#include "deprun/vldeprec/vldeprec_test_support.h"

namespace veldar::deprun::vldeprec {
namespace {

using testing_support::office_desk;
using testing_support::RunSetup;
using testing_support::VldeprecTest;

// A line with `text` placed from `column` (from 1), blanks before it.
struct Expected {
  std::string line;
  Expected& at(int column, const std::string& text) {
    // For column 61 the line grows to 60 blanks, so the text starts at index 60. resize also
    // shortens: a column inside text already placed would cut that text off, so the calls have to
    // go from left to right.
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
    return *this;
  }
};

// Each screen row takes 81 characters in a snapshot, so row 9, column 12 starts at index 8 * 81 +
// 11 = 659. Rows and columns count from 1.
std::string cells(const std::string& snapshot, int row, int column, std::size_t length) {
  return snapshot.substr(static_cast<std::size_t>((row - 1) * 81 + column - 1), length);
}

// Fixture with a scripted machine, a run selected by classification and a company whose fiscal
// year ends in December. The report is built only on the first call of report(), so a test that
// needs another selection method or cents flag changes run or company before that call.
class SummaryTest : public ::testing::Test {
 protected:
  SummaryTest() {
    run.block = records::HandOffBlock(testing_support::hand_off_text());
    run.selection_method = 1;
    run.selection_title = "FOR ALL CLASSIFICATIONS";
    run.ending_date_text = "12/89";
    company.set_text(records::company_fields::company_name, "ACME CORP.");
    company.set_text(records::company_fields::fiscal_year_end_month, "12");
    // With "N" the amounts print with cents; the whole-units test sets "Y" instead.
    company.set_text(records::company_fields::cents_flag, "N");
    pc.printer().open("LPT1:");
  }

  // Builds and starts the report once and then hands out the same one, so sums added through one
  // call are there for the next. Resetting report_ makes the next call build a fresh report with
  // empty sums.
  ExpenseReport& report() {
    if (!report_) {
      report_ = std::make_unique<ExpenseReport>(pc, run, ui::ColourRoles{7, 1, 15, 12, 14});
      report_->set_company(company);
      report_->start(true);
    }
    return *report_;
  }

  // Makes one entry for each number, from "C01" on, each holding a cost and basis of 100. The
  // entries stay in the order they were added unless the test sorts them.
  void add_categories(int count) {
    AssetAmounts a;
    a.cost = a.basis = 100;
    for (int i = 1; i <= count; ++i) {
      char name[8];
      std::snprintf(name, sizeof name, "C%02d", i);
      report().subtotals().add(name, a);
    }
  }

  platform::ScriptedMachine pc;
  RunParameters run;
  records::CompanyRecord company = records::CompanyRecord::blank();
  // Declared last, so it is destroyed before the machine, run and company it was built from.
  std::unique_ptr<ExpenseReport> report_;
};

// A screen page holds 13 rows, 9 to 21, so the fourteenth category has to open a second page.
TEST_F(SummaryTest, FourteenCategoriesFillOneScreenPageAndOneRowOfASecond) {
  add_categories(14);
  pc.record_snapshots(true);
  // One key for each page: the screens also wait after the last one.
  pc.keys("xx");
  show_subtotal_screens(report());
  ASSERT_EQ(pc.snapshots().size(), 2U);
  const std::string& first = pc.snapshots()[0];
  EXPECT_EQ(cells(first, 9, 1, 3), "C01");
  EXPECT_EQ(cells(first, 21, 1, 3), "C13");
  EXPECT_EQ(cells(first, 24, 1, 25), "Press Any Key To Continue");
  const std::string& second = pc.snapshots()[1];
  EXPECT_EQ(cells(second, 9, 1, 3), "C14");
  // Row 10 showed C02 on the first page, so blanks here prove that nothing of that page is left on
  // the second.
  EXPECT_EQ(cells(second, 10, 1, 3), "   ");
  EXPECT_EQ(cells(second, 1, 25, 10), "ACME CORP.");
  EXPECT_EQ(cells(second, 2, 18, 48), "EXPENSE REPORT SUBTOTALED BY CLASSIFICATION CODE");
  EXPECT_EQ(cells(second, 3, 30, 19), "AS OF  12/89  FY=12");
  EXPECT_EQ(cells(second, 8, 1, 5), "Class");
  EXPECT_EQ(cells(second, 8, 16, 11), " Cost Basis");
  // Basis through "$##########,.##" at column 12.
  EXPECT_EQ(cells(second, 9, 12, 15), "$        100.00");
  // 15 and 1 match the third and second values of the ColourRoles given to the report by the
  // fixture.
  EXPECT_EQ(pc.attribute_at(1, 25), platform::make_attribute(15, 1));
}

// Categories compare as text, not as numbers: the character 1 comes before 2, so "10" sorts ahead
// of "2". They are added in the opposite order so that the sort has to exchange them.
TEST_F(SummaryTest, SortingPutsCategoryTenBeforeTwo) {
  AssetAmounts a;
  a.cost = 5;
  report().subtotals().add("2", a);
  report().subtotals().add("10", a);
  sort_subtotals(report());
  // The message appears because the table has more than one entry; with a single entry there would
  // be nothing to sort.
  EXPECT_EQ(pc.text_at(15, 30, 18), "SORTING SUBTOTALS ");
  EXPECT_EQ(pc.attribute_at(15, 30), platform::make_attribute(15, 1));
  queue_subtotal_pages(report());
  report().flush();
  const auto lines = pc.printer_lines();
  // 0 stands for not found. That works because the first printed line belongs to the page heading
  // and can never be a category row.
  std::size_t ten = 0, two = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // rfind with position 0 tests for a prefix. The blanks after the number keep a longer category
    // or another line from matching.
    if (lines[i].rfind("10  ", 0) == 0) ten = i;
    if (lines[i].rfind("2   ", 0) == 0) two = i;
  }
  EXPECT_GT(ten, 0U);
  EXPECT_EQ(two, ten + 1);
}

// The same asset is added twice under one category, so the table must merge the two into a single
// row with a count of 2 and doubled amounts: cost 2 * 1500 = 3000, basis 2 * 1200 = 2400, total 2
// * 140 = 280.
TEST_F(SummaryTest, PrinterSubtotalPageAndRows) {
  AssetAmounts a;
  a.cost = 1500;
  a.basis = 1200;
  a.section179 = 300;
  // Makes the 300 of Section 179 count in the current-year sum as well, so the row shows 600 both
  // at column 37 and at column 51.
  a.current_year = true;
  a.prior = 100;
  a.run = 50;
  a.ytd = 40;
  a.total = 140;
  report().subtotals().add("A", a);
  report().subtotals().add("A", a);
  queue_subtotal_pages(report());
  report().flush();
  const auto lines = pc.printer_lines();
  // 15 lines of heading and titles and one row for the merged category; the exact count also shows
  // that no warning line follows.
  ASSERT_EQ(lines.size(), 16U);
  EXPECT_EQ(lines[0], "\f  ");
  EXPECT_NE(lines[4].find("PAGE  1"), std::string::npos);
  EXPECT_EQ(lines[9], Expected().at(61, "SUBTOTALS").line);
  EXPECT_EQ(lines[12].substr(0, 24), Expected().at(1, "CLASS").at(20, "QTY").at(24, "A").line);
  EXPECT_EQ(lines[15], Expected()
                           .at(1, "A")
                           .at(17, "    2")
                           .at(23, "     3000.00")
                           .at(37, "      600.00")
                           .at(51, "      600.00")
                           .at(65, "     2400.00")
                           .at(79, "      200.00")
                           .at(93, "      100.00")
                           .at(107, "       80.00")
                           .at(121, "      280.00")
                           .line);
  EXPECT_EQ(report().printer_line(), 13);  // 12 after the heading, one row
}

TEST_F(SummaryTest, SelectionByAssetNumberPrintsOnePageHeadedTotals) {
  // Has to come before the first report() call, which builds the report from run.
  run.selection_method = 4;
  queue_subtotal_pages(report());
  report().flush();
  const auto lines = pc.printer_lines();
  ASSERT_GE(lines.size(), 15U);
  EXPECT_EQ(lines[9], Expected().at(63, "TOTALS").line);
  // The titles keep QTY at column 20 but have no category caption at column 1, since this
  // selection has no categories.
  EXPECT_EQ(lines[12].substr(0, 22), Expected().at(20, "QTY").line);
  EXPECT_EQ(lines[14], "");
  // The page ends after the titles: no subtotal row may follow the empty line.
  EXPECT_EQ(lines.size(), 15U);
}

TEST_F(SummaryTest, OverflowWarningClosesTheSubtotals) {
  AssetAmounts a;
  // K0 to K199 fill the 200 entries. K200 matches none of them and finds no room, so it is left
  // out and only sets the overflow flag.
  for (int i = 0; i < 201; ++i) report().subtotals().add("K" + std::to_string(i), a);
  queue_subtotal_pages(report());
  report().flush();
  const auto lines = pc.printer_lines();
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[lines.size() - 2], " ");
  EXPECT_EQ(lines.back(), "WARNING: TOO MANY CATEGORIES.  SOME CATEGORIES WERE NOT SUBTOTALED.");
}

// ------------------------------------------------------------- totals block

TEST_F(SummaryTest, TotalsBlockGoesToANewPageOnlyPastLine46) {
  // 46 is the last line on which the block still starts on the current page; 47 is the first that
  // forces a new one.
  for (int line : {46, 47}) {
    pc.printer().open("LPT1:");
    // Each pass needs a report of its own, with nothing left from the block before; report()
    // builds it on the next call.
    SummaryTest::report_.reset();
    // Taken before anything is queued, so the checks start at this pass's first line even if the
    // machine still holds lines of the pass before.
    const std::size_t before = pc.printer_lines().size();
    report().set_printer_line(line);
    queue_totals_block(report());
    report().flush();
    const auto lines = pc.printer_lines();
    const std::size_t first = before;
    // The page eject comes first and moves the two empty lines and the row of stars down by one,
    // from index 2 to index 3.
    if (line == 47) {
      EXPECT_EQ(lines[first], "\f  ");
      EXPECT_EQ(lines[first + 1], "");
      EXPECT_EQ(lines[first + 3], std::string(132, '*'));
    } else {
      EXPECT_EQ(lines[first], "");
      EXPECT_EQ(lines[first + 2], std::string(132, '*'));
    }
    // The block closes with a page eject in both cases.
    EXPECT_EQ(lines.back(), "\f  ");
  }
}

// A register with an under-depreciated asset (correction 50.25) and a
// disposed one: grand 2 assets, cost 1000.40 + 2000.50.
void fill_register(ReportTotals& t, const TotalsRules& rules) {
  // In both assets prior is total less ytd: 800.60 - 300.60 = 500 and 1500.50 - 100.50 = 1400. The
  // expected rows rely on that.
  AssetAmounts under;
  under.cost = under.basis = 1000.40;
  under.ytd = under.run = 300.60;
  under.total = 800.60;
  under.prior = 500;
  under.under_depreciated = true;
  // The three adjustments are equal, so the prior-years adjustment, total less ytd, comes to 0.
  under.adjustment = {50.25, 50.25, 50.25};
  AssetAmounts disposed;
  disposed.cost = disposed.basis = 2000.50;
  disposed.ytd = disposed.run = 100.50;
  disposed.total = 1500.50;
  disposed.prior = 1400;
  disposed.disposed = true;
  add_asset_to_totals(t, under, rules, false);
  add_asset_to_totals(t, disposed, rules, false);
  // add_asset_to_totals does not raise the grand count, so it is set by hand; the disposal count
  // it does raise.
  t.grand.count = 2;
}

TEST_F(SummaryTest, NetAndFinalTotalsWithCents) {
  fill_register(report().totals(), {});
  // Low enough on the page that the block starts without a page eject; the indexes below count
  // from its first empty line.
  report().set_printer_line(20);
  queue_totals_block(report());
  report().flush();
  const auto lines = pc.printer_lines();
  ASSERT_GE(lines.size(), 12U);
  EXPECT_EQ(lines[4].substr(0, 10), "LESS DISP:");
  // Index 95 is column 96. The disposal row shows dashes under run and year-to-date because no
  // disposal amounts are kept for them.
  EXPECT_EQ(lines[4].substr(95, 9), "---------");
  EXPECT_EQ(lines[4].substr(109, 9), "---------");
  // Cost is 3000.90 - 2000.50 = 1000.40 and total 2301.10 - 1500.50 = 800.60. Run and year-to-date
  // stay at the grand 300.60 + 100.50 = 401.10, as nothing is taken off for the disposal.
  EXPECT_EQ(lines[6], Expected()
                          .at(1, "NET TOTALS:")
                          .at(17, "    1")
                          .at(23, "     1000.40")
                          .at(37, "        0.00")
                          .at(51, "        0.00")
                          .at(65, "     1000.40")
                          .at(79, "      500.00")
                          .at(93, "      401.10")
                          .at(107, "      401.10")
                          .at(121, "      800.60")
                          .line);
  EXPECT_EQ(lines[7], Expected()
                          .at(1, "LESS ADJ:")
                          .at(17, "   ---")
                          .at(26, "---------")
                          .at(40, "---------")
                          .at(54, "---------")
                          .at(68, "---------")
                          .at(79, "        0.00")
                          .at(93, "       50.25")
                          .at(107, "       50.25")
                          .at(121, "       50.25")
                          .line);
  EXPECT_EQ(lines[8], std::string(132, '*'));
  // The net row less the adjustments: 401.10 - 50.25 = 350.85 for run and year-to-date, 800.60 -
  // 50.25 = 750.35 for the total. Count, cost and basis have no adjustment and repeat the net row.
  EXPECT_EQ(lines[9], Expected()
                          .at(1, "FINAL TOTALS:")
                          .at(17, "    1")
                          .at(23, "     1000.40")
                          .at(37, "        0.00")
                          .at(51, "        0.00")
                          .at(65, "     1000.40")
                          .at(79, "      500.00")
                          .at(93, "      350.85")
                          .at(107, "      350.85")
                          .at(121, "      750.35")
                          .line);
  // The disposal note after two empty lines, the under-depreciation note after one.
  EXPECT_EQ(lines[12],
            "* BY ASSET NUMBER INDICATES ASSETS DISPOSED DURING THE CURRENT REPORTING PERIOD.");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14].substr(0, 24), "* BY CURRENT YTD DEPR IN");
  EXPECT_EQ(lines[15].substr(0, 30), "  CORRECTION AMOUNTS (ADJ) HAV");
}

TEST_F(SummaryTest, NetAndFinalTotalsInWholeUnits) {
  // The company's flag and the rules passed to fill_register have to say the same, because
  // add_asset_to_totals looks only at its rules.
  company.set_text(records::company_fields::cents_flag, "Y");
  // Run depreciation is rounded for each asset, 300.60 to 301 and 100.50 to 101, which gives 402.
  // Rounding the sum of 401.10 would give 401.
  fill_register(report().totals(), {true, false});
  report().set_printer_line(20);
  queue_totals_block(report());
  report().flush();
  const auto lines = pc.printer_lines();
  ASSERT_GE(lines.size(), 10U);
  // Grand 3001 (rounded per asset) less the unrounded disposal 2000.50:
  // 1000.50, printed as 1001; total 2302 - 1500.50 = 801.50 -> 802.
  EXPECT_EQ(lines[6], Expected()
                          .at(1, "NET TOTALS:")
                          .at(17, "    1")
                          .at(23, "      1001")
                          .at(37, "         0")
                          .at(51, "         0")
                          .at(65, "      1001")
                          .at(79, "       500")
                          .at(93, "       402")
                          .at(107, "       402")
                          .at(121, "       802")
                          .line);
  // Final: run and ytd 402 - 50.25 = 351.75 -> 352; total 801.50 - 50.25 = 751.25 -> 751.
  EXPECT_EQ(lines[9], Expected()
                          .at(1, "FINAL TOTALS:")
                          .at(17, "    1")
                          .at(23, "      1001")
                          .at(37, "         0")
                          .at(51, "         0")
                          .at(65, "      1001")
                          .at(79, "       500")
                          .at(93, "       352")
                          .at(107, "       352")
                          .at(121, "       751")
                          .line);
}

// The count of under-depreciated assets decides whether the rows and the note print. It stays 0
// here while the amounts are set, which tells the two conditions apart.
TEST_F(SummaryTest, LessAdjustmentRowsOnlyWithAnUnderDepreciatedAsset) {
  report().totals().adjustment = {10, 10, 10};  // amounts alone print nothing
  report().set_printer_line(20);
  queue_totals_block(report());
  report().flush();
  for (const std::string& l : pc.printer_lines()) {
    EXPECT_EQ(l.find("LESS ADJ:"), std::string::npos);
    EXPECT_EQ(l.find("FINAL TOTALS:"), std::string::npos);
    EXPECT_EQ(l.find("UNDER-DEPRECIATED"), std::string::npos);
  }
}

TEST_F(SummaryTest, TheSpecialAllowanceOfTheYearGetsALineOnlyWhenItIsNotZero) {
  report().set_printer_line(20);
  queue_totals_block(report());
  report().flush();
  for (const std::string& l : pc.printer_lines()) {
    EXPECT_EQ(l.find("SPECIAL ALLOW:"), std::string::npos) << l;
  }
  // The same report prints a second block; the search starts here so that it reads only the lines
  // of that block.
  const std::size_t before = pc.printer_lines().size();
  report().totals().special_allowance = 6400;
  queue_totals_block(report());
  report().flush();
  const auto lines = pc.printer_lines();
  bool found = false;
  for (std::size_t i = before; i < lines.size(); ++i) {
    if (lines[i].rfind("SPECIAL ALLOW:", 0) != 0) continue;
    found = true;
    // Under the year-to-date column, after an empty line.
    EXPECT_EQ(lines[i], Expected().at(1, "SPECIAL ALLOW:").at(107, "     6400.00").line);
    EXPECT_EQ(lines[i - 1], "");
  }
  // Without this the loop would also pass when no line matched.
  EXPECT_TRUE(found);
}

struct LimitCase {
  int year_end;
  double current_179;
  bool note;
};

// "YearEnd_1986_Current_5000_01".
std::string case_name(const LimitCase& c) {
  // 5000.01 has no exact binary value, so its product with 100 may fall just below 500001. lround
  // gives 500001 either way, where a plain cast could lose a cent.
  const long cents = std::lround(c.current_179 * 100);
  // Adding 100 and dropping the first digit keeps the leading zero: 1 becomes 101 and then "01".
  // The parts are joined with underscores because a test name may not contain a decimal point.
  const std::string hundredths = std::to_string(100 + cents % 100).substr(1);
  return "YearEnd_" + std::to_string(c.year_end) + "_Current_" + std::to_string(cents / 100) + "_" +
         hundredths;
}

// GoogleTest finds this through the namespace of LimitCase, so it must stay beside the type;
// failure messages then show the case name instead of raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << case_name(c); }

// SummaryTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class Section179NoteTest : public SummaryTest, public ::testing::WithParamInterface<LimitCase> {};

// Checks the same case in three places that must agree: the limit function, the printed block and
// the totals screen.
TEST_P(Section179NoteTest, NoteAboveTheLimitOfTheYear) {
  const LimitCase& c = GetParam();
  EXPECT_EQ(section179_above_limit(c.current_179, c.year_end, 12), c.note);
  report().totals().grand.current_179 = c.current_179;
  // The block takes the year of the limit from the report and the month from the company, which
  // the fixture sets to 12 like the direct call above.
  report().note_year_end(c.year_end);
  report().set_printer_line(20);
  queue_totals_block(report());
  report().flush();
  bool printed = false;
  for (const std::string& l : pc.printer_lines()) {
    printed = printed || l == "NOTE - CURRENT YEAR SECTION 179 MAY BE ABOVE LIMIT.  CONSULT TAX "
                              "SPECIALIST.";
  }
  EXPECT_EQ(printed, c.note);
  pc.keys("x");
  show_totals_screens(report());
  // The screen wording has the word AMOUNT, which the printed note lacks. Comparing the result
  // with c.note also checks that the line is absent when no note is due.
  EXPECT_EQ(pc.text_at(21, 12, 58) == "NOTE - CURRENT YEAR SECTION 179 AMOUNT MAY BE ABOVE LIMIT.",
            c.note);
}

// An amount equal to the limit brings no note: for 1986, 5000 passes and 5000.01 does not.
// GoogleTest needs distinct names, so two cases may not share both year and amount.
INSTANTIATE_TEST_SUITE_P(
    Limits, Section179NoteTest,
    ::testing::Values(LimitCase{1986, 5000.01, true}, LimitCase{1986, 5000, false},
                      LimitCase{1982, 6000, true}, LimitCase{1981, 9000, false},
                      LimitCase{1987, 10000.01, true}, LimitCase{1987, 9000, false},
                      // A calendar year beginning after 1992: the year's dollar limit.
                      LimitCase{1991, 10000.01, true}, LimitCase{1992, 10000.01, false},
                      LimitCase{1992, 17500.01, true}, LimitCase{2005, 10500, false},
                      LimitCase{2005, 108000.01, true}, LimitCase{2025, 2560000, false},
                      LimitCase{2025, 2560000.01, true}),
    [](const ::testing::TestParamInfo<LimitCase>& i) { return case_name(i.param); });

// ------------------------------------------------------------ totals screens

TEST_F(SummaryTest, TotalsScreenShowsGrandDisposalAndNet) {
  fill_register(report().totals(), {});
  // Cleared after the assets are added, so that the second screen does not come up and one key is
  // enough.
  report().totals().adjustment = {};
  pc.record_snapshots(true);
  pc.keys("x");
  show_totals_screens(report());
  ASSERT_EQ(pc.snapshots().size(), 1U);
  const std::string& s = pc.snapshots()[0];
  EXPECT_EQ(cells(s, 2, 27, 27), "DEPRECIATION EXPENSE TOTALS");
  EXPECT_EQ(cells(s, 3, 31, 18), "AS OF 12/89  FY=12");
  EXPECT_EQ(cells(s, 5, 33, 46), "GRAND TOTALS       LESS DISP        NET TOTALS");
  EXPECT_EQ(cells(s, 6, 3, 16), "AQUISITION VALUE");
  // "###,###,###.##" at 31, 47 and 65.
  EXPECT_EQ(cells(s, 6, 31, 14), "      3,000.90");
  EXPECT_EQ(cells(s, 6, 47, 14), "      2,000.50");
  EXPECT_EQ(cells(s, 6, 65, 14), "      1,000.40");
  // Amounts fill columns 47 to 60, so nine dashes from column 52 end in the same column. Rows 16
  // and 18 are run and year-to-date, which have no disposal amount.
  EXPECT_EQ(cells(s, 16, 52, 9), "---------");
  EXPECT_EQ(cells(s, 18, 52, 9), "---------");
  EXPECT_EQ(cells(s, 20, 65, 14), "        800.60");
  EXPECT_EQ(cells(s, 23, 28, 25), "Press Any Key To Continue");
}

// The screens go by the adjustment total, unlike the printed block, which goes by the count of
// under-depreciated assets.
TEST_F(SummaryTest, SecondTotalsScreenOnlyWhenTheAdjustmentTotalIsNotZero) {
  fill_register(report().totals(), {});
  pc.record_snapshots(true);
  pc.keys("xx");
  show_totals_screens(report());
  ASSERT_EQ(pc.snapshots().size(), 2U);
  const std::string& s = pc.snapshots()[1];
  EXPECT_EQ(cells(s, 4, 23, 39), "TOTALS REFLECT UNDER-DEPRECIATED ASSETS");
  EXPECT_EQ(cells(s, 5, 33, 46), "GRAND TOTALS       LESS ADJ.        NET TOTALS");
  // The first column of this screen starts from the net totals of the first, 1,000.40, and not
  // from the grand 3,000.90.
  EXPECT_EQ(cells(s, 6, 31, 14), "      1,000.40");
  EXPECT_EQ(cells(s, 6, 52, 9), "---------");
  EXPECT_EQ(cells(s, 6, 65, 14), "      1,000.40");
  EXPECT_EQ(cells(s, 16, 47, 14), "         50.25");
  // 401.10 - 50.25 = 350.85, the same figure as in the printed final totals.
  EXPECT_EQ(cells(s, 16, 65, 14), "        350.85");
  EXPECT_EQ(cells(s, 20, 65, 14), "        750.35");
  // Row 14 is the prior-years amount, whose adjustment is 50.25 - 50.25 = 0.
  EXPECT_EQ(cells(s, 14, 47, 14), "          0.00");

  // The marker alone, with adjustment totals of 0: one screen.
  pc.record_snapshots(false);
  ReportTotals& t = report().totals();
  // Clears the amounts but leaves the count of under-depreciated assets at 1.
  t.adjustment = {};
  pc.record_snapshots(true);
  // Read after recording is switched back on, so the check holds whether or not the switch empties
  // the list.
  const std::size_t before = pc.snapshots().size();
  pc.keys("x");
  show_totals_screens(report());
  EXPECT_EQ(pc.snapshots().size(), before + 1);
}

// --------------------------------------------------------- the whole run

class SummaryRunTest : public VldeprecTest {};

TEST_F(SummaryRunTest, RunWithoutAssetsSaysSoAndPrintsZeros) {
  assets.push_back(office_desk().build());
  std::string message;
  // The message is read in the middle of the script, while the run still shows it; by the time run
  // returns the screen may hold something else.
  pc.keys("Nx").idle(2).then([&] { message = pc.text_at(12, 24, 31); }).idle(6).keys("x");
  RunSetup setup;
  setup.select_class = "Z";
  setup.title = "FOR CLASSIFICATION Z";
  EXPECT_EQ(run(setup).target, "VLPREC");
  EXPECT_EQ(message, "NO ASSETS SELECTED FOR THIS RUN");
  bool zeros = false;
  for (const std::string& l : printed()) {
    // Only the start of the row is compared: a count of 0 and a cost of 0.00 in their columns.
    zeros = zeros || l.rfind("GRAND TOTALS:       0         0.00", 0) == 0;
  }
  EXPECT_TRUE(zeros);
}

}  // namespace
}  // namespace veldar::deprun::vldeprec
