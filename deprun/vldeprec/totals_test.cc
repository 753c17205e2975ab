/*
 * Checks how single assets add up into the report's totals and into the subtotals by category. The
 * date cases settle whether an acquisition falls in the current fiscal year. The totals tests feed
 * assets through add_asset_to_totals and then read the grand and disposal rows, from which net()
 * and final_totals() are derived. The table tests cover the limit on categories, the sort order
 * and the Section 179 sums.
 */
#include "deprun/vldeprec/totals.h"

#include <gtest/gtest.h>

#include <string>

#include "deprun/vldeprec/subtotals.h"

namespace veldar::deprun::vldeprec {
namespace {

// Dates are numbers in month, day, year order with two digits for the year and no leading zero:
// 70188 is 07/01/88 and 11505 is 01/15/05. as_of_year has two digits as well, so 0 is 2000.
// current is the expected answer.
struct YearCase {
  int fye;
  int as_of_month;
  int as_of_year;
  double acquired;
  bool current;
};

// "YearEnd_6_AsOf_3_89_Acquired_70188".
std::string case_name(const YearCase& c) {
  // The cast to long drops the decimals that to_string would write for a double; a point is not
  // allowed in a GoogleTest name.
  return "YearEnd_" + std::to_string(c.fye) + "_AsOf_" + std::to_string(c.as_of_month) + "_" +
         std::to_string(c.as_of_year) + "_Acquired_" +
         std::to_string(static_cast<long>(c.acquired));
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of YearCase. Without
// it a failing case would be shown as raw bytes.
void PrintTo(const YearCase& c, std::ostream* os) { *os << case_name(c); }

class CurrentYearTest : public testing::TestWithParam<YearCase> {};

TEST_P(CurrentYearTest, AcquisitionInTheFiscalYearOfTheAsOfMonth) {
  const YearCase& c = GetParam();
  EXPECT_EQ(
      in_current_year(c.fye, c.as_of_month, c.as_of_year, c.acquired, records::CenturyWindow()),
      c.current)
      << c.fye << " " << c.as_of_month << "/" << c.as_of_year << " " << c.acquired;
}

// The cases stand on both sides of a fiscal year's start. With year-end June as of 03/89, 07/01/88
// is in and 06/01/88 is out; as of 09/89 the start has moved to 07/89, so 06/01/89 is out. In the
// last group 01/15/95 is out for 2005, although it has the month and day of a date that is in.
INSTANTIATE_TEST_SUITE_P(Cases, CurrentYearTest,
                         testing::Values(
                             // Year-end June, as of 03/89: the fiscal year runs 07/88 to 06/89.
                             YearCase{6, 3, 89, 70188, true}, YearCase{6, 3, 89, 60188, false},
                             YearCase{6, 3, 89, 30189, true}, YearCase{6, 3, 89, 10189, true},
                             // Year-end June, as of 09/89 (after the year-end): from 07/89 on.
                             YearCase{6, 9, 89, 70189, true}, YearCase{6, 9, 89, 60189, false},
                             // December year-end, as of 12/89.
                             YearCase{12, 12, 89, 10189, true}, YearCase{12, 12, 89, 121588, false},
                             // Across the century: the June year 07/99 to 06/00 and the
                             // calendar year 2005.
                             YearCase{6, 6, 0, 71599, true}, YearCase{6, 6, 0, 61599, false},
                             YearCase{6, 3, 0, 11500, true}, YearCase{12, 12, 5, 11505, true},
                             YearCase{12, 12, 5, 121504, false}, YearCase{12, 12, 5, 11595, false}),
                         [](const testing::TestParamInfo<YearCase>& i) {
                           // GoogleTest needs a distinct name for each case, so two cases must not
                           // share all four of the values the name is built from.
                           return case_name(i.param);
                         });

// Derives the remaining amounts so that a fixture agrees with itself: a total of 800.60 with a ytd
// of 300.60 gives a prior of 500.00, and run equals ytd. Flags, adjustment and Section 179 are
// left for the test to set.
AssetAmounts amounts(double cost, double basis, double ytd, double total) {
  AssetAmounts a;
  a.cost = cost;
  a.basis = basis;
  a.ytd = ytd;
  a.total = total;
  a.prior = total - ytd;
  a.run = ytd;
  return a;
}

// A kept asset under-depreciated by 50.25 (FIXLIFE's correction) and a
// disposed one.
struct Register {
  // Built afresh for each test's Register. That matters because adding in whole units changes the
  // asset itself: its run goes from 300.60 to 301.
  AssetAmounts under = [] {
    AssetAmounts a = amounts(1000.40, 1000.40, 300.60, 800.60);
    a.under_depreciated = true;
    a.adjustment = {50.25, 50.25, 50.25};
    return a;
  }();
  AssetAmounts disposed = [] {
    AssetAmounts a = amounts(2000.50, 2000.50, 100.50, 1500.50);
    a.disposed = true;
    return a;
  }();
};

// Cents are kept here, and sums of binary fractions are not exact, hence the comparisons within
// 1e-9. Grand prior is 500.00 + 1400.00 = 1900.00.
TEST(ReportTotalsTest, NetAndFinalTotalsWithCents) {
  Register r;
  ReportTotals t;
  add_asset_to_totals(t, r.under, {}, false);
  add_asset_to_totals(t, r.disposed, {}, false);
  EXPECT_NEAR(t.grand.cost, 3000.90, 1e-9);
  EXPECT_NEAR(t.grand.prior, 1900.00, 1e-9);
  EXPECT_NEAR(t.disposal.cost, 2000.50, 1e-9);
  EXPECT_EQ(t.disposal.count, 1);
  // The disposed asset has a run amount of 100.50, yet none of it reaches the disposal row.
  EXPECT_EQ(t.disposal.run, 0);
  EXPECT_TRUE(t.disposal_note);
  EXPECT_EQ(t.under_depreciated, 1);
  const TotalsRow net = t.net();
  EXPECT_NEAR(net.cost, 1000.40, 1e-9);
  EXPECT_NEAR(net.basis, 1000.40, 1e-9);
  // 1900.00 less the disposed asset's 1400.00.
  EXPECT_NEAR(net.prior, 500.00, 1e-9);
  EXPECT_NEAR(net.run, 401.10, 1e-9);  // no disposal amount for the run
  EXPECT_NEAR(net.ytd, 401.10, 1e-9);
  EXPECT_NEAR(net.total, 800.60, 1e-9);
  const TotalsRow f = t.final_totals();
  // 401.10 - 50.25. The total likewise becomes 800.60 - 50.25 = 750.35.
  EXPECT_NEAR(f.run, 350.85, 1e-9);
  EXPECT_NEAR(f.ytd, 350.85, 1e-9);
  EXPECT_NEAR(f.total, 750.35, 1e-9);
  EXPECT_NEAR(f.prior, 500.00, 1e-9);  // less total - ytd adjustment = 0
  EXPECT_NEAR(f.cost, 1000.40, 1e-9);
}

// Each asset is rounded before it is added, not the finished sum. Since the disposal row keeps its
// cents, the net amounts can still show a fraction.
TEST(ReportTotalsTest, WholeUnitsRoundTheGrandTotalsButNotTheDisposals) {
  Register r;
  ReportTotals t;
  const TotalsRules whole{true, false};
  add_asset_to_totals(t, r.under, whole, false);
  add_asset_to_totals(t, r.disposed, whole, false);
  // INT(1000.40 + .5) + INT(2000.50 + .5) = 1000 + 2001.
  EXPECT_EQ(t.grand.cost, 3001);
  EXPECT_EQ(t.grand.basis, 3001);
  EXPECT_EQ(t.grand.prior, 1900);  // 500 + 1400
  EXPECT_EQ(t.grand.ytd, 402);     // 301 + 101
  EXPECT_EQ(t.grand.total, 2302);  // 801 + 1501
  EXPECT_EQ(t.grand.run, 402);
  EXPECT_EQ(r.under.run, 301);  // the line prints and a final run stores it
  EXPECT_NEAR(t.disposal.cost, 2000.50, 1e-9);
  EXPECT_NEAR(t.disposal.total, 1500.50, 1e-9);
  const TotalsRow net = t.net();
  // 3001 - 2000.50 = 1000.50, where the kept asset alone cost 1000.40. The total is 2302 - 1500.50
  // = 801.50.
  EXPECT_NEAR(net.cost, 1000.50, 1e-9);
  EXPECT_NEAR(net.total, 801.50, 1e-9);
  EXPECT_EQ(net.run, 402);
  const TotalsRow f = t.final_totals();
  // The adjustment is not rounded either: 402 - 50.25 = 351.75.
  EXPECT_NEAR(f.run, 351.75, 1e-9);
  EXPECT_NEAR(f.total, 751.25, 1e-9);
  EXPECT_NEAR(f.prior, 500, 1e-9);
}

// One asset under three sets of rules. The first rule switch is whole units, the second short
// years; the last argument says that the contribution date differs from the acquisition.
TEST(ReportTotalsTest, SectionOneSeventyNineSums) {
  AssetAmounts a = amounts(10000, 4000, 0, 0);
  a.section179 = 6000.5;
  a.current_year = true;
  ReportTotals cents;
  add_asset_to_totals(cents, a, {}, false);
  EXPECT_EQ(cents.grand.section179, 6000.5);
  EXPECT_EQ(cents.grand.current_179, 6000.5);
  // Short years on and a contribution date other than the acquisition: nothing.
  ReportTotals contributed;
  add_asset_to_totals(contributed, a, {false, true}, true);
  EXPECT_EQ(contributed.grand.section179, 0);
  EXPECT_EQ(contributed.grand.current_179, 0);
  // Whole units: INT(6000.5 + .5) = 6001, also for the current year.
  ReportTotals whole;
  // The same short-year and contribution arguments as before, but with whole units on the amount
  // is counted.
  add_asset_to_totals(whole, a, {true, true}, true);
  EXPECT_EQ(whole.grand.section179, 6001);
  EXPECT_EQ(whole.grand.current_179, 6001);
}

TEST(ReportTotalsTest, TheSpecialAllowanceOfTheYearAddsUp) {
  AssetAmounts laptop = amounts(3000, 2040, 0, 0);
  laptop.special_allowance = 1800.4;
  AssetAmounts sedan = amounts(50000, 20200, 0, 0);
  sedan.special_allowance = 20200;
  ReportTotals cents;
  add_asset_to_totals(cents, laptop, {}, false);
  add_asset_to_totals(cents, sedan, {}, false);
  EXPECT_DOUBLE_EQ(cents.special_allowance, 22000.4);
  // Whole units: INT(1800.4 + .5) + 20200.
  ReportTotals whole;
  add_asset_to_totals(whole, laptop, {true, false}, false);
  add_asset_to_totals(whole, sedan, {true, false}, false);
  EXPECT_DOUBLE_EQ(whole.special_allowance, 22000);
}

// A full table refuses a new category and raises the overflow flag, but goes on adding to the
// categories it holds: C0 reaches a count of 2 and a cost of 200.
TEST(SubtotalTableTest, TwoHundredCategoriesThenOverflow) {
  SubtotalTable table;
  const AssetAmounts a = amounts(100, 100, 10, 20);
  for (int i = 0; i < 200; ++i) table.add("C" + std::to_string(i), a);
  EXPECT_EQ(table.entries().size(), 200U);
  EXPECT_FALSE(table.overflow());
  table.add("NEW", a);
  EXPECT_TRUE(table.overflow());
  EXPECT_EQ(table.entries().size(), 200U);
  table.add("C0", a);
  EXPECT_EQ(table.entries()[0].sums.count, 2);
  EXPECT_EQ(table.entries()[0].sums.cost, 200);
}

// Digits sort before letters, and "10" before "2" because the first character decides.
TEST(SubtotalTableTest, SortsByCategoryTextSoTenComesBeforeTwo) {
  SubtotalTable table;
  const AssetAmounts a = amounts(1, 1, 0, 0);
  for (const char* c : {"B", "2", "10", "A"}) table.add(c, a);
  AssetAmounts b = amounts(5, 5, 0, 0);
  table.add("2", b);
  table.sort();
  ASSERT_EQ(table.entries().size(), 4U);
  EXPECT_EQ(table.entries()[0].category, "10");
  EXPECT_EQ(table.entries()[1].category, "2");
  EXPECT_EQ(table.entries()[1].sums.cost, 6);  // the sums travel with the entry
  EXPECT_EQ(table.entries()[2].category, "A");
  EXPECT_EQ(table.entries()[3].category, "B");
}

// The same 300 is added twice, but just the second time with current_year set: section179 becomes
// 600 and current_179 stays at 300.
TEST(SubtotalTableTest, CurrentYearSectionOneSeventyNineOnlyUnderTheTest) {
  SubtotalTable table;
  AssetAmounts a = amounts(1, 1, 0, 0);
  a.section179 = 300;
  table.add("A", a);
  a.current_year = true;
  table.add("A", a);
  EXPECT_EQ(table.entries()[0].sums.section179, 600);
  EXPECT_EQ(table.entries()[0].sums.current_179, 300);
}

}  // namespace
}  // namespace veldar::deprun::vldeprec
