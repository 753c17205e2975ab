#include "deprun/compute/fiscal_values.h"

#include <gtest/gtest.h>

namespace veldar::deprun::compute {
namespace {

TEST(SplitMmddyy, SplitsMonthDayYear) {
  struct Case {
    double mmddyy;
    int month, day, year;
  };
  const Case cases[] = {
      {70184, 7, 1, 84}, {123185, 12, 31, 85}, {10100, 1, 1, 0}, {61584, 6, 15, 84}, {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const CalendarDate d = split_mmddyy(c.mmddyy);
    EXPECT_EQ(d.month, c.month) << c.mmddyy;
    EXPECT_EQ(d.day, c.day) << c.mmddyy;
    EXPECT_EQ(d.year, c.year) << c.mmddyy;
  }
  EXPECT_EQ(yymmdd(split_mmddyy(62384)), 840623);
}

TEST(RunYears, BelowTwentyIsTheTwoThousands) {
  EXPECT_EQ(widen_run_year(5), 105);
  EXPECT_EQ(widen_run_year(19), 119);
  EXPECT_EQ(widen_run_year(20), 20);
  EXPECT_EQ(widen_run_year(86), 86);
  EXPECT_EQ(to_mmyy(12, 105), 1205);
  EXPECT_EQ(to_mmyy(6, 86), 686);
  EXPECT_EQ(to_mmyy(1, 100), 100);
}

TEST(LastClosedYearEnd, ByAsOfMonthAgainstYearEnd) {
  EXPECT_EQ(last_closed_year_end(12, 86, 12), 85);
  EXPECT_EQ(last_closed_year_end(1, 86, 12), 85);
  EXPECT_EQ(last_closed_year_end(6, 86, 6), 85);
  EXPECT_EQ(last_closed_year_end(7, 86, 6), 86);
}

TEST(FiscalQuarter, QuarterOneFollowsTheYearEnd) {
  EXPECT_EQ(fiscal_quarter(1, 12), 1);
  EXPECT_EQ(fiscal_quarter(3, 12), 1);
  EXPECT_EQ(fiscal_quarter(4, 12), 2);
  EXPECT_EQ(fiscal_quarter(12, 12), 4);
  EXPECT_EQ(fiscal_quarter(7, 6), 1);
  EXPECT_EQ(fiscal_quarter(12, 6), 2);
  EXPECT_EQ(fiscal_quarter(6, 6), 4);
}

struct FiscalCase {
  const char* name;
  int fye, as_of_month, as_of_year, acq_month, acq_year;
  int l, months_through, fiscal_month, held, prior_years;
  int current_first, current_last, as_of_first, as_of_last;
};

TEST(FiscalValues, Derivations) {
  const FiscalCase cases[] = {
      // December year-end, as-of 12/86, acquired 6/84: L = 85; the current
      // year is 1/86..12/86 = 12*85+13 .. 12*86+12; held 6..12 = 7 months;
      // P = 85 - 84 + 1 = 2 (calendar 84 and 85).
      {"dec", 12, 12, 86, 6, 84, 85, 12, 6, 7, 2, 1033, 1044, 1033, 1044},
      // June year-end, as-of 3/86, acquired 9/84: L = 85 (3 <= 6), the
      // current year is 7/85..6/86; months through March 3 + 12 - 6 = 9;
      // fiscal month of September 9 - 6 = 3; held 9/84..6/85 = 6 - 9 + 13 =
      // 10; P = 85 - 84 + 1 - 1 = 1 (the year ending 6/85). The as-of year's
      // fiscal year is 12*86+7 .. 12*86+18.
      {"june late", 6, 3, 86, 9, 84, 85, 9, 3, 10, 1, 1027, 1038, 1039, 1050},
      // June year-end, as-of 9/85, acquired 3/84: L = 85; months 9 - 6 = 3;
      // fiscal month 3 - 6 + 12 = 9; held March..June = 4; P = 2 (years
      // ending 6/84 and 6/85).
      {"june early", 6, 9, 85, 3, 84, 85, 3, 9, 4, 2, 1027, 1038, 1027, 1038},
      // As-of 12/05 is the year 105: a 1984 acquisition has 21 whole years.
      {"2005", 12, 12, 105, 3, 84, 104, 12, 3, 10, 21, 1261, 1272, 1261, 1272},
  };
  for (const FiscalCase& c : cases) {
    const FiscalValues v =
        fiscal_values(c.fye, c.as_of_month, c.as_of_year, CalendarDate{c.acq_month, 1, c.acq_year});
    EXPECT_EQ(v.last_closed_year_end, c.l) << c.name;
    EXPECT_EQ(v.months_through_as_of, c.months_through) << c.name;
    EXPECT_EQ(v.fiscal_month_of_acquisition, c.fiscal_month) << c.name;
    EXPECT_EQ(v.months_held_first_year, c.held) << c.name;
    EXPECT_EQ(v.prior_fiscal_years, c.prior_years) << c.name;
    EXPECT_EQ(v.current_first_index, c.current_first) << c.name;
    EXPECT_EQ(v.current_last_index, c.current_last) << c.name;
    EXPECT_EQ(v.as_of_year_first_index, c.as_of_first) << c.name;
    EXPECT_EQ(v.as_of_year_last_index, c.as_of_last) << c.name;
    EXPECT_EQ(v.as_of_index, 12 * c.as_of_year + c.as_of_month) << c.name;
  }
}

}  // namespace
}  // namespace veldar::deprun::compute
