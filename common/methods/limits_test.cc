/*
 * Pins the constants and lookups of the depreciation limits, mostly at the edges where one period
 * or range gives way to the next. Rotation rows are compared both with written-out rows and with
 * the general rule, and the automobile totals are recomputed from the yearly limits. Each test
 * calls the functions directly and needs no setup.
 */
#include "common/methods/limits.h"

#include <gtest/gtest.h>

#include <set>

namespace veldar::methods {
namespace {

TEST(MonthRotation, RowsStartWithThirteenMinusRowAndWrap) {
  const int row_1[12] = {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const int row_6[12] = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
  const int row_11[12] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1};
  for (int p = 1; p <= 12; ++p) {
    EXPECT_EQ(rotation_month(1, p), row_1[p - 1]);
    EXPECT_EQ(rotation_month(6, p), row_6[p - 1]);
    EXPECT_EQ(rotation_month(11, p), row_11[p - 1]);
  }
  for (int r = 1; r <= 11; ++r) {
    std::set<int> months;
    for (int p = 1; p <= 12; ++p) months.insert(rotation_month(r, p));
    // A set drops duplicates, so a size of 12 proves that no month repeats within the row.
    EXPECT_EQ(months.size(), 12u) << r;
    EXPECT_EQ(rotation_month(r, 1), 13 - r);
  }
  // Rows 0 and 12 and position 13 lie just outside the table; 0 can't be mistaken for a month.
  EXPECT_EQ(rotation_month(0, 1), 0);
  EXPECT_EQ(rotation_month(12, 1), 0);
  EXPECT_EQ(rotation_month(1, 13), 0);
}

TEST(MonthRotation, FiscalMonthOfACalendarMonth) {
  struct Case {
    int month;
    int year_end;
    int fiscal;
  };
  // With a June year-end, July is fiscal month 1, June is 12 and January is 7. December year-ends
  // return the month unchanged, and the last four cases put one argument out of range and expect
  // 0.
  const Case cases[] = {
      {8, 6, 2},  {7, 6, 1},  {6, 6, 12}, {1, 6, 7},    {12, 11, 1}, {11, 11, 12},
      {2, 1, 1},  {1, 1, 12}, {5, 12, 5}, {12, 12, 12}, {1, 12, 1},  {10, 9, 1},
      {9, 9, 12}, {3, 0, 0},  {3, 13, 0}, {0, 6, 0},    {13, 6, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fiscal_month_of(c.month, c.year_end), c.fiscal)
        << "month " << c.month << " year end " << c.year_end;
  }
}

TEST(AutomobileLimits, MethodLByDatePlacedInService) {
  // The last day without a limit; the first case below is the day after.
  EXPECT_EQ(luxury_automobile_limits(19840618), std::nullopt);
  EXPECT_EQ(luxury_automobile_limits(19830701), std::nullopt);
  struct Case {
    long acquired;  // YYYYMMDD
    double first;
    double later;
    double total;
  };
  // Dates come in pairs, the first and last day of a period, so a boundary moved by one day fails.
  const Case cases[] = {
      {19840619, 4000, 6000, 16000},
      {19841231, 4000, 6000, 16000},
      {19850101, 4100, 6200, 16500},
      {19850402, 4100, 6200, 16500},
      {19850403, 3200, 4800, 12800},
      {19861231, 3200, 4800, 12800},
      // A date of this century is after 2 April 1985.
      {20010101, 3200, 4800, 12800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acquired);
    std::optional<AutomobileLimits> limits = luxury_automobile_limits(c.acquired);
    ASSERT_TRUE(limits.has_value());
    EXPECT_EQ(limits->limit(1), c.first);
    EXPECT_EQ(limits->limit(2), c.later);
    EXPECT_EQ(limits->limit(3), c.later);
    // Year 9 stands for the open-ended later years, which have no upper bound.
    EXPECT_EQ(limits->limit(9), c.later);
    // Checks the stored total against its parts, for example 3200 + 2 x 4800 = 12800, before
    // comparing it with the written figure.
    EXPECT_EQ(limits->first_years_total, c.first + 2 * c.later);
    EXPECT_EQ(limits->first_years_total, c.total);
  }
}

TEST(AutomobileLimits, ModifiedRecoveryAutomobile) {
  AutomobileLimits limits = modified_recovery_automobile_limits();
  EXPECT_EQ(limits.limit(0), 0);
  EXPECT_EQ(limits.limit(1), 2560);
  EXPECT_EQ(limits.limit(2), 4100);
  EXPECT_EQ(limits.limit(3), 2450);
  EXPECT_EQ(limits.limit(4), 1475);
  EXPECT_EQ(limits.limit(12), 1475);
  // The later-year limit is added twice because the total for this method covers five years.
  EXPECT_EQ(limits.first_years_total, 2560 + 4100 + 2450 + 1475 + 1475);
}

TEST(SectionOneSeventyNineWarning, ByLastClosedYearEnd) {
  EXPECT_EQ(section_179_warning_limit(0), std::nullopt);
  EXPECT_EQ(section_179_warning_limit(1981), std::nullopt);
  EXPECT_EQ(section_179_warning_limit(1982), 5000.0);
  // 1986 is the last year with the lower amount, and 1987 the first with the higher.
  EXPECT_EQ(section_179_warning_limit(1986), 5000.0);
  EXPECT_EQ(section_179_warning_limit(1987), 10000.0);
  EXPECT_EQ(section_179_warning_limit(2005), 10000.0);
}

}  // namespace
}  // namespace veldar::methods
