#include "projection/compute/asset_dates.h"

#include <gtest/gtest.h>

namespace veldar::projection::compute {
namespace {

struct DatesCase {
  float acquired;
  int fiscal_year_end;
  int month, day, year, fiscal_year, fiscal_month, key;
  float first_year_months;
  int quarter;
};

class AssetDatesTest : public ::testing::TestWithParam<DatesCase> {};

TEST_P(AssetDatesTest, Derived) {
  const DatesCase& c = GetParam();
  const AssetDates d = derive_asset_dates(c.acquired, c.fiscal_year_end);
  EXPECT_EQ(d.month, c.month);
  EXPECT_EQ(d.day, c.day);
  EXPECT_EQ(d.year, c.year);
  EXPECT_EQ(d.fiscal_year, c.fiscal_year);
  EXPECT_EQ(d.fiscal_month, c.fiscal_month);
  EXPECT_EQ(d.key, c.key);
  EXPECT_EQ(d.first_year_months, c.first_year_months);
  EXPECT_EQ(d.quarter, c.quarter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetDatesTest,
    ::testing::Values(
        // December year end: the calendar month is the fiscal month.
        DatesCase{10186, 12, 1, 1, 86, 86, 1, 860101, 12, 1},
        DatesCase{123186, 12, 12, 31, 86, 86, 12, 861231, 1, 4},
        // June year end, August: after the year end, fiscal 87, month 2, 11
        // months to June (quarter 1).
        DatesCase{81586, 6, 8, 15, 86, 87, 2, 860815, 11, 1},
        // June year end, June itself: fiscal 86, month 12, one month.
        DatesCase{62284, 6, 6, 22, 84, 84, 12, 840622, 1, 4},
        // March year end, May: fiscal 86, month 2.
        DatesCase{50985, 3, 5, 9, 85, 86, 2, 850509, 11, 1},
        // September year end, January: fiscal 88, month 4, quarter 2.
        DatesCase{11088, 9, 1, 10, 88, 88, 4, 880110, 9, 2}));

TEST(AssetDates, ShownYear) {
  const AssetDates d = derive_asset_dates(81586, 6);
  EXPECT_EQ(calendar_year_of(d, 1), 1987);
  EXPECT_EQ(calendar_year_of(d, 10), 1996);
}

TEST(QuarterRule, FractionsAndMonths) {
  EXPECT_EQ(quarter_rule(1).fraction, .875);
  EXPECT_EQ(quarter_rule(1).months, 10.5f);
  EXPECT_EQ(quarter_rule(2).fraction, .625);
  EXPECT_EQ(quarter_rule(2).months, 7.5f);
  EXPECT_EQ(quarter_rule(3).fraction, .375);
  EXPECT_EQ(quarter_rule(3).months, 4.5f);
  EXPECT_EQ(quarter_rule(4).fraction, .125);
  EXPECT_EQ(quarter_rule(4).months, 1.5f);
}

}  // namespace
}  // namespace veldar::projection::compute
