#include "deprun/compute/fiscal_values.h"

#include <gtest/gtest.h>

namespace veldar::deprun::compute {
namespace {

TEST(SplitMmddyy, SplitsMonthDayAndTheFullYear) {
  struct Case {
    double mmddyy;
    int pivot;
    int month, day, year;
  };
  const Case cases[] = {
      {70184, 50, 7, 1, 1984},  {123185, 50, 12, 31, 1985}, {10100, 50, 1, 1, 2000},
      {61549, 50, 6, 15, 2049}, {61550, 50, 6, 15, 1950},   {11505, 20, 1, 15, 2005},
      {11525, 20, 1, 15, 1925}, {0, 50, 0, 0, 2000},
  };
  for (const Case& c : cases) {
    const CalendarDate d = split_mmddyy(c.mmddyy, records::CenturyWindow(c.pivot));
    EXPECT_EQ(d.month, c.month) << c.mmddyy;
    EXPECT_EQ(d.day, c.day) << c.mmddyy;
    EXPECT_EQ(d.year, c.year) << c.mmddyy;
  }
  EXPECT_EQ(date_key(split_mmddyy(62384, records::CenturyWindow())), 19840623);
  EXPECT_EQ(date_key(split_mmddyy(11505, records::CenturyWindow())), 20050115);
}

TEST(RunMonths, WrittenWithTheTwoDigitYear) {
  EXPECT_EQ(to_mmyy(12, 2005), 1205);
  EXPECT_EQ(to_mmyy(6, 1986), 686);
  EXPECT_EQ(to_mmyy(1, 2000), 100);
}

TEST(LastClosedYearEnd, ByAsOfMonthAgainstYearEnd) {
  EXPECT_EQ(last_closed_year_end(12, 1986, 12), 1985);
  EXPECT_EQ(last_closed_year_end(1, 1986, 12), 1985);
  EXPECT_EQ(last_closed_year_end(6, 1986, 6), 1985);
  EXPECT_EQ(last_closed_year_end(7, 1986, 6), 1986);
  EXPECT_EQ(last_closed_year_end(6, 2000, 6), 1999);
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
      // December year-end, as-of 12/86, acquired 6/84: L = 1985; the current
      // year is 1/86..12/86; held 6..12 = 7 months; P = 1985 - 1984 + 1 = 2
      // (calendar 84 and 85).
      {"dec", 12, 12, 1986, 6, 1984, 1985, 12, 6, 7, 2, 12 * 1985 + 13, 12 * 1986 + 12,
       12 * 1986 + 1, 12 * 1986 + 12},
      // June year-end, as-of 3/86, acquired 9/84: L = 1985 (3 <= 6), the
      // current year is 7/85..6/86; months through March 3 + 12 - 6 = 9;
      // fiscal month of September 9 - 6 = 3; held 9/84..6/85 = 6 - 9 + 13 =
      // 10; P = 1985 - 1984 + 1 - 1 = 1 (the year ending 6/85). The as-of
      // year's fiscal year is 7/86..6/87.
      {"june late", 6, 3, 1986, 9, 1984, 1985, 9, 3, 10, 1, 12 * 1985 + 7, 12 * 1986 + 6,
       12 * 1986 + 7, 12 * 1986 + 18},
      // June year-end, as-of 9/85, acquired 3/84: L = 1985; months 9 - 6 = 3;
      // fiscal month 3 - 6 + 12 = 9; held March..June = 4; P = 2 (years
      // ending 6/84 and 6/85).
      {"june early", 6, 9, 1985, 3, 1984, 1985, 3, 9, 4, 2, 12 * 1985 + 7, 12 * 1986 + 6,
       12 * 1985 + 7, 12 * 1986 + 6},
      // As-of 12/05: a 1984 acquisition has 21 whole years behind it.
      {"2005", 12, 12, 2005, 3, 1984, 2004, 12, 3, 10, 21, 12 * 2004 + 13, 12 * 2005 + 12,
       12 * 2005 + 1, 12 * 2005 + 12},
      // June year-end across the century: as-of 6/00, acquired 7/99. L =
      // 1999, the current year 7/99..6/00 holds the acquisition (fiscal
      // month 1, held 12 months, no whole year before it).
      {"june 2000", 6, 6, 2000, 7, 1999, 1999, 12, 1, 12, 0, 12 * 1999 + 7, 12 * 2000 + 6,
       12 * 2000 + 7, 12 * 2000 + 18},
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
