/*
 * Checks how an input becomes a prepared asset and how that asset gets its method family.
 * prepare_dates comes first: it reads the numeric dates, widens two-digit years and reports
 * whether the asset is skipped. complete_preparation then changes that asset in place, marking
 * mid-quarter acquisitions and moving the as-of date back to a disposal. dispatch reads the
 * prepared asset and picks family, method letter and percentage. The tests start from one plain
 * asset and set the few fields that matter to the case.
 */
#include "deprun/compute/prepare.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace veldar::deprun::compute {
namespace {

// Full dates are plain numbers of the form MMDDYY, so a month below 10 has no leading zero: 61584
// is 06/15/84. Fields not set here keep their defaults, which the tests rely on as no disposal, no
// earlier run and no adjustment.
ComputationInput asset(double acquired, int as_of_month, int as_of_year) {
  ComputationInput in;
  in.book.cost = 10000;
  in.book.method_code = 'A';
  in.book.life_years = 5;
  in.asset.acquisition_date = acquired;
  in.asset.property_type = 'P';
  in.company.fiscal_year_end_month = 12;
  in.run.as_of_month = as_of_month;
  in.run.as_of_year = as_of_year;
  return in;
}

// Service is judged by month, not by day. With an acquisition on 15 June 1984, a run of 5/84 is a
// month early and is skipped, while 6/84 takes the asset.
TEST(PrepareDates, NotYetInServiceIsSkipped) {
  struct Case {
    int month, year;
    SkipReason expected;
  };
  // Acquired 15 June 1984.
  const Case cases[] = {
      {5, 84, SkipReason::kNotInService}, {12, 83, SkipReason::kNotInService},
      {6, 84, SkipReason::kNone},  // the month of acquisition is in service
      {1, 85, SkipReason::kNone},         {12, 5, SkipReason::kNone},  // 12/05 is 2005, after 1984
  };
  for (const Case& c : cases) {
    EXPECT_EQ(prepare_dates(asset(61584, c.month, c.year)).skipped, c.expected)
        << c.month << "/" << c.year;
  }
}

// A two-digit year below the pivot is in the 2000s, one at or above it in the 1900s. Acquisition
// and as-of years must go through the same window to keep their order: with pivot 50, 12/26 is
// 2026 and follows January 1999, but with pivot 20 it is 1926 and comes before it.
TEST(PrepareDates, EveryYearIsReadThroughTheCenturyWindow) {
  struct Case {
    double acquired;
    int month, year;  // as-of, two digits
    int pivot;
    SkipReason expected;
    int acquired_year;
  };
  const Case cases[] = {
      // Acquired 15 January 1999, run as of 12/26: in service (2026).
      {11599, 12, 26, 50, SkipReason::kNone, 1999},
      // Acquired 15 January 2005: not yet in service as of 12/99 ...
      {11505, 12, 99, 50, SkipReason::kNotInService, 2005},
      // ... in its own month, and as of 12/05 and 12/10.
      {11505, 1, 5, 50, SkipReason::kNone, 2005},
      {11505, 12, 10, 50, SkipReason::kNone, 2005},
      {11524, 12, 29, 50, SkipReason::kNone, 2024},
      // The last year below the pivot and the pivot itself.
      {11549, 12, 49, 50, SkipReason::kNone, 2049},
      {11550, 12, 49, 50, SkipReason::kNone, 1950},
      // A pivot of 20 reads 20-99 as the 1900s: 1926 is before 1999.
      {11599, 12, 26, 20, SkipReason::kNotInService, 1999},
      {11526, 12, 99, 20, SkipReason::kNone, 1926},
      {11505, 12, 5, 20, SkipReason::kNone, 2005},
  };
  for (const Case& c : cases) {
    ComputationInput in = asset(c.acquired, c.month, c.year);
    in.run.years = records::CenturyWindow(c.pivot);
    const Preparation p = prepare_dates(in);
    EXPECT_EQ(p.skipped, c.expected) << c.acquired << " as of " << c.month << "/" << c.year;
    if (p.skipped == SkipReason::kNone) {
      EXPECT_EQ(p.asset.acquired.year, c.acquired_year) << c.acquired;
    }
  }
}

// These two fields are months without a day, MMYY as a number: 1299 is 12/99 and 300 is 03/00. A
// month of the year 2000 is therefore not zero and can be told from an empty date.
TEST(PrepareDates, LastRunAndAdjustmentMonthsAreFullYears) {
  ComputationInput in = asset(11599, 6, 0);
  in.book.last_dep_date = 1299;   // December 1999, before June 2000
  in.book.adjustment_date = 300;  // March 2000
  in.book.adjustment_amount = 100;
  Preparation p = prepare_dates(in);
  ASSERT_EQ(p.skipped, SkipReason::kNone);
  EXPECT_EQ(p.asset.last_run_year, 1999);
  EXPECT_EQ(p.asset.adjustment_year, 2000);
  EXPECT_EQ(p.asset.adjustment_month, 3);
  // June 2000 is already depreciated by a run of 6/00.
  in.book.last_dep_date = 600;
  EXPECT_EQ(prepare_dates(in).skipped, SkipReason::kAlreadyDepreciated);
  // No date: 0/0, not the year 2000.
  in.book.last_dep_date = 0;
  in.book.adjustment_date = 0;
  p = prepare_dates(in);
  EXPECT_EQ(p.asset.last_run_year, 0);
  EXPECT_EQ(p.asset.adjustment_year, 0);
}

TEST(PrepareDates, DateFieldsThatAreNoDateSkipTheAsset) {
  // A damaged record: a date field that is negative, has a month above 12
  // or more than six digits, or is not a number, is no month of a year.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each pair is an acquisition and a disposal date with one bad member. 1e6 has seven digits and
  // 131584 has month 13. The huge values and the NaN must be caught while still floating point,
  // because converting a double that does not fit to int is undefined in C++.
  const std::pair<double, double> cases[] = {{1e30, 0},     {-1e30, 0},   {nan, 0},
                                             {1e6, 0},      {131584, 0},  {-61584, 0},
                                             {61584, 1e30}, {61584, 1e6}, {61584, 131586}};
  for (const auto& [acquired, disposed] : cases) {
    ComputationInput in = asset(acquired, 12, 86);
    in.asset.disposal_date = disposed;
    EXPECT_EQ(prepare_dates(in).skipped, SkipReason::kDamagedRecord) << acquired << " " << disposed;
  }
  // Below 1 the disposal date means "not disposed", whatever its size.
  ComputationInput in = asset(61584, 12, 86);
  // The same number is damage as an acquisition date, so a disposal date has to be found below 1
  // before it is checked as a date.
  in.asset.disposal_date = -1e30;
  EXPECT_EQ(prepare_dates(in).skipped, SkipReason::kNone);
  in.asset.disposal_date = 123199;
  EXPECT_EQ(prepare_dates(in).skipped, SkipReason::kNone);
}

TEST(PrepareDates, FiscalYearEndOutsideTheYearSkipsTheAsset) {
  // A company record whose year-end month is not 1..12 gives no fiscal
  // year, no quarters and no table rows.
  for (const int fye : {0, 13, -1, 99}) {
    ComputationInput in = asset(61584, 12, 86);
    in.company.fiscal_year_end_month = fye;
    EXPECT_EQ(prepare_dates(in).skipped, SkipReason::kDamagedRecord) << fye;
  }
  for (const int fye : {1, 12}) {
    ComputationInput in = asset(61584, 12, 86);
    in.company.fiscal_year_end_month = fye;
    EXPECT_EQ(prepare_dates(in).skipped, SkipReason::kNone) << fye;
  }
}

// The last run is MMYY and must be compared year first. As plain numbers 187 is less than 1286,
// yet January 1987 is the later month: it blocks a run of 12/86, while a last run of 12/86 lets
// 1/87 go ahead.
TEST(PrepareDates, AlreadyDepreciatedThroughTheAsOfMonthIsSkipped) {
  struct Case {
    int last_run;
    int month, year;
    SkipReason expected;
  };
  const Case cases[] = {
      {1286, 12, 86, SkipReason::kAlreadyDepreciated},  // last run equals the as-of month
      {1286, 11, 86, SkipReason::kAlreadyDepreciated},
      {187, 12, 86, SkipReason::kAlreadyDepreciated},
      {1286, 1, 87, SkipReason::kNone},
      {0, 12, 86, SkipReason::kNone},  // never run
      {1205, 12, 5, SkipReason::kAlreadyDepreciated},  // both in 2005
      {1285, 12, 5, SkipReason::kNone},                // 1985 against 2005
  };
  for (const Case& c : cases) {
    ComputationInput in = asset(61584, c.month, c.year);
    in.book.last_dep_date = c.last_run;
    EXPECT_EQ(prepare_dates(in).skipped, c.expected) << c.last_run;
  }
}

// An adjustment pass recomputes the book up to the month of the adjustment, so the as-of date
// 12/88 becomes 6/86. The stored last run and the adjustment are cleared in the prepared asset, so
// that the first does not block the recomputation and the second is not counted in it.
TEST(PrepareDates, AdjustmentPassRunsToTheAdjustmentMonth) {
  ComputationInput in = asset(61584, 12, 88);
  in.run.adjustment_pass = true;
  in.book.adjustment_date = 686;
  in.book.adjustment_amount = -250;
  in.book.last_dep_date = 1288;  // would skip a normal run
  const Preparation p = prepare_dates(in);
  ASSERT_EQ(p.skipped, SkipReason::kNone);
  EXPECT_EQ(p.asset.run_as_of_month, 6);
  EXPECT_EQ(p.asset.run_as_of_year, 1986);
  // Months are numbered 12 times the year plus the month, here 23838, so neighbouring months
  // differ by one even across a year-end.
  EXPECT_EQ(p.asset.fiscal.as_of_index, 12 * 1986 + 6);
  EXPECT_EQ(p.asset.input.book.last_dep_date, 0);
  EXPECT_EQ(p.asset.adjustment_amount, 0);
  EXPECT_EQ(p.asset.last_run_year, 0);
}

// One record field holds either a Section 179 amount or a salvage value. For 'A' both prepared
// fields carry the 1000; for 'S' section179 must be 0, or a salvage value would be taken for an
// expensed amount.
TEST(PrepareDates, SectionOneSeventyNineOnlyForTheMethodsThatReadIt) {
  ComputationInput in = asset(61584, 12, 86);
  in.book.sec179_or_salvage = 1000;
  EXPECT_EQ(prepare_dates(in).asset.section179, 1000);
  EXPECT_EQ(prepare_dates(in).asset.salvage, 1000);
  in.book.method_code = 'S';
  EXPECT_EQ(prepare_dates(in).asset.section179, 0);
  in.book.method_code = 'U';
  in.run.book_number = 5;  // book 5 "U" takes no Section 179 amount
  EXPECT_EQ(prepare_dates(in).asset.section179, 0);
  in.run.book_number = 4;
  EXPECT_EQ(prepare_dates(in).asset.section179, 1000);
}

// The mark needs both a mid-quarter run and an acquisition within the current fiscal year: 15
// December 1985 is outside and 2 January 1986 inside. The flag character follows the mark, 'M' or
// a blank.
TEST(CompletePreparation, MidQuarterMarksOnlyCurrentYearAcquisitions) {
  struct Case {
    double acquired;
    bool marked;
  };
  // Run 12/86 with a December year-end: the current year is 1/86..12/86.
  const Case cases[] = {{121585, false}, {10286, true}, {121586, true}};
  for (const Case& c : cases) {
    ComputationInput in = asset(c.acquired, 12, 86);
    in.run.mid_quarter_code = 'M';
    Preparation p = prepare_dates(in);
    complete_preparation(p.asset);
    EXPECT_EQ(p.asset.marked_mid_quarter, c.marked) << c.acquired;
    EXPECT_EQ(p.asset.mid_quarter_flag, c.marked ? 'M' : ' ') << c.acquired;
  }
  ComputationInput in = asset(10286, 12, 86);  // not a mid-quarter run
  Preparation p = prepare_dates(in);
  complete_preparation(p.asset);
  EXPECT_FALSE(p.asset.marked_mid_quarter);
}

// The year's start follows the year-end month, not the calendar. 30 June and 1 July 1985 are one
// day apart but fall in different fiscal years.
TEST(CompletePreparation, MidQuarterWithAJuneYearEnd) {
  struct Case {
    double acquired;
    bool marked;
  };
  // Run 3/86 with a June year-end: the current year is 7/85..6/86, so an
  // asset of June 1985 belongs to the year before.
  const Case cases[] = {{63085, false}, {70185, true}, {31586, true}};
  for (const Case& c : cases) {
    ComputationInput in = asset(c.acquired, 3, 86);
    in.company.fiscal_year_end_month = 6;
    in.run.mid_quarter_code = 'M';
    Preparation p = prepare_dates(in);
    ASSERT_EQ(p.skipped, SkipReason::kNone) << c.acquired;
    complete_preparation(p.asset);
    EXPECT_EQ(p.asset.marked_mid_quarter, c.marked) << c.acquired;
  }
}

TEST(CompletePreparation, DisposalAfterTheAsOfMonthCountsAsNotDisposed) {
  ComputationInput in = asset(61584, 12, 86);
  in.asset.disposal_date = 10287;
  Preparation p = prepare_dates(in);
  complete_preparation(p.asset);
  EXPECT_FALSE(p.asset.disposed);
  EXPECT_EQ(p.asset.disposal_marker, ' ');
  EXPECT_EQ(p.asset.disposal_state, 0);
  EXPECT_EQ(p.asset.fiscal.as_of_month, 12);

  // Acquired in 1999 and disposed of on 15 March 2001: not yet disposed as
  // of 12/00, disposed as of 12/01.
  in = asset(71599, 12, 0);
  in.asset.disposal_date = 31501;
  p = prepare_dates(in);
  complete_preparation(p.asset);
  EXPECT_FALSE(p.asset.disposed);
  in.run.as_of_year = 1;
  // The input is prepared afresh for the second run, because complete_preparation changes the
  // asset it is given.
  p = prepare_dates(in);
  complete_preparation(p.asset);
  EXPECT_TRUE(p.asset.disposed);
  EXPECT_EQ(p.asset.fiscal.as_of_year, 2001);
  EXPECT_EQ(p.asset.fiscal.as_of_month, 3);
}

// The figures derived from the as-of date move with it. As of 3/86 the last closed year-end is
// December 1985, three months of the fiscal year count, and 1984 and 1985 are the two prior years.
TEST(CompletePreparation, DisposalMovesTheAsOfDateAndKeepsF) {
  // Run 12/87; disposed 10 March 1986, a fiscal year before the run's.
  ComputationInput in = asset(61584, 12, 87);
  in.asset.disposal_date = 31086;
  Preparation p = prepare_dates(in);
  complete_preparation(p.asset);
  EXPECT_TRUE(p.asset.disposed);
  EXPECT_EQ(p.asset.disposal_marker, '*');
  EXPECT_EQ(p.asset.disposal_state, 1);
  EXPECT_EQ(p.asset.fiscal.as_of_month, 3);
  EXPECT_EQ(p.asset.fiscal.as_of_year, 1986);
  EXPECT_EQ(p.asset.last_closed_year_end(), 1985);
  // This value stays with the run's own date, 12/87, whose last closed year-end is 1986. With it a
  // disposal in 1986 can be told from one in the run's year 1987.
  EXPECT_EQ(p.asset.run_last_closed_year_end, 1986);  // F
  EXPECT_EQ(p.asset.fiscal.months_through_as_of, 3);
  EXPECT_EQ(p.asset.prior_years(), 2);
  EXPECT_FALSE(p.asset.disposal_in_run_year());
}

// Dispatch can change the method letter as well as choose the family: 'L' acquired on 31 December
// 1986 stays with automobiles, while the 'L' cases from 1987 on become 'Z' at 200 percent. Life
// matters too: 'Z' on 'P' gives 200 percent for 3 and 10 years but 150 for 15 and 20, and 'R'
// passes with 27 years 6 months but not with 27 years.
TEST(Dispatch, MethodCodesToFamilies) {
  struct Case {
    char method;
    char property_type;
    int life_years, life_months;
    double acquired;
    SkipReason skipped;
    Family family;
    char family_method;
    int db_percent;
  };
  const auto none = SkipReason::kNone;
  const Case cases[] = {
      {'A', 'P', 5, 0, 61584, none, Family::kRecoveryTable, 'A', 0},
      {'I', 'H', 15, 0, 61584, none, Family::kRecoveryTable, 'I', 0},
      {'T', 'R', 18, 0, 61584, none, Family::kRecoveryTable, 'T', 0},
      {'L', 'P', 3, 0, 123186, none, Family::kAutomobile, 'L', 0},
      {'L', 'P', 5, 0, 10187, none, Family::kDecliningBalance, 'Z', 200},
      {'L', 'P', 5, 0, 10105, none, Family::kDecliningBalance, 'Z', 200},  // 2005
      {'C', 'P', 5, 0, 61584, none, Family::kDecliningBalance, 'C', 175},
      {'D', 'P', 5, 0, 61584, none, Family::kDecliningBalance, 'D', 175},
      {'H', 'P', 5, 0, 61584, none, Family::kStraightLine, 'H', 175},
      {'M', 'P', 5, 0, 61584, none, Family::kStraightLine, 'M', 175},
      {'S', 'P', 5, 0, 61584, none, Family::kStraightLine, 'S', 175},
      {'V', 'P', 5, 0, 61584, none, Family::kStraightLine, 'V', 175},
      {'X', 'P', 5, 0, 61584, none, Family::kSumOfYearsDigits, 'X', 175},
      {'Y', 'P', 5, 0, 61584, none, Family::kSumOfYearsDigits, 'Y', 175},
      {'U', 'P', 5, 0, 61584, none, Family::kDecliningBalance, 'U', 150},
      {'U', 'R', 31, 6, 61584, none, Family::kStraightLine, 'U', 175},
      {'U', 'X', 5, 0, 61584, SkipReason::kPropertyTypeOutsideRules, {}, 'U', 175},
      {'Z', 'P', 3, 0, 61587, none, Family::kDecliningBalance, 'Z', 200},
      {'Z', 'P', 10, 0, 61587, none, Family::kDecliningBalance, 'Z', 200},
      {'Z', 'P', 15, 0, 61587, none, Family::kDecliningBalance, 'Z', 150},
      {'Z', 'P', 20, 0, 61587, none, Family::kDecliningBalance, 'Z', 150},
      {'Z', 'R', 27, 6, 61587, none, Family::kStraightLine, 'Z', 175},
      {'Z', 'R', 27, 0, 61587, SkipReason::kLifeOutsideRules, {}, 'Z', 175},
      {'Z', 'P', 8, 0, 61587, SkipReason::kLifeOutsideRules, {}, 'Z', 175},
      {'N', 'P', 5, 0, 61584, SkipReason::kNoDepreciation, {}, 'N', 175},
      {'B', 'P', 5, 0, 61584, SkipReason::kMethodNotInCatalogue, {}, 'B', 175},
      {' ', 'P', 5, 0, 61584, SkipReason::kMethodNotInCatalogue, {}, ' ', 175},
  };
  for (const Case& c : cases) {
    ComputationInput in = asset(c.acquired, 12, 88);
    in.book.method_code = c.method;
    // 175 differs from the percentages dispatch sets itself in these cases, 150 and 200. An
    // expected 175 therefore shows that the book's own percentage came through.
    in.book.db_percent = 175;
    in.book.life_years = c.life_years;
    in.book.life_months = c.life_months;
    in.asset.property_type = c.property_type;
    // The skip reason of prepare_dates is left aside here. That matters for the case of 2005,
    // which is not in service by 12/88.
    const Dispatch d = dispatch(prepare_dates(in).asset);
    EXPECT_EQ(d.skipped, c.skipped) << c.method << c.property_type << c.life_years;
    if (c.skipped != none) continue;
    EXPECT_EQ(d.family, c.family) << c.method << c.property_type << c.life_years;
    EXPECT_EQ(d.method, c.family_method) << c.method;
    if (c.db_percent != 0) {
      EXPECT_EQ(d.db_percent, c.db_percent) << c.method;
    }
  }
}

// Digits come first and lower-case letters follow: '9' is 9 + 1 = 10 and 'a' is 0 + 11 = 11. Case
// matters, since upper-case letters such as 'A' and 'Z' name built-in methods.
TEST(Dispatch, UserTableCodes) {
  ComputationInput in = asset(61584, 12, 88);
  const std::pair<char, int> cases[] = {{'0', 1}, {'9', 10}, {'a', 11}, {'z', 36}};
  for (const auto& [code, table] : cases) {
    in.book.method_code = code;
    const Dispatch d = dispatch(prepare_dates(in).asset);
    EXPECT_EQ(d.family, Family::kUserTable) << code;
    EXPECT_EQ(d.user_table, table) << code;
  }
}

}  // namespace
}  // namespace veldar::deprun::compute
