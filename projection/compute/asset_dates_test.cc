#include "projection/compute/asset_dates.h"

#include <gtest/gtest.h>

#include <string>

namespace veldar::projection::compute {
namespace {

struct DatesCase {
  float acquired;
  int fiscal_year_end;
  int month, day, year, fiscal_year, fiscal_month;
  long key;
  float first_year_months;
  int quarter;
};

// "Acquired_81586_YearEnd_6".
std::string case_name(const DatesCase& c) {
  return "Acquired_" + std::to_string(static_cast<long>(c.acquired)) + "_YearEnd_" +
         std::to_string(c.fiscal_year_end);
}

void PrintTo(const DatesCase& c, std::ostream* os) { *os << case_name(c); }

class AssetDatesTest : public ::testing::TestWithParam<DatesCase> {};

TEST_P(AssetDatesTest, Derived) {
  const DatesCase& c = GetParam();
  const AssetDates d = derive_asset_dates(c.acquired, c.fiscal_year_end, records::CenturyWindow());
  EXPECT_EQ(d.month, c.month);
  EXPECT_EQ(d.day, c.day);
  EXPECT_EQ(d.year, c.year);
  EXPECT_EQ(d.fiscal_year, c.fiscal_year);
  EXPECT_EQ(d.fiscal_month, c.fiscal_month);
  EXPECT_EQ(d.key, c.key);
  EXPECT_EQ(d.first_year_months, c.first_year_months);
  EXPECT_EQ(d.quarter, c.quarter);
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetDatesTest,
                         ::testing::Values(
                             // December year end: the calendar month is the fiscal month.
                             DatesCase{10186, 12, 1, 1, 1986, 1986, 1, 19860101, 12, 1},
                             DatesCase{123186, 12, 12, 31, 1986, 1986, 12, 19861231, 1, 4},
                             // June year end, August: after the year end, fiscal 87, month 2, 11
                             // months to June (quarter 1).
                             DatesCase{81586, 6, 8, 15, 1986, 1987, 2, 19860815, 11, 1},
                             // June year end, June itself: fiscal 86, month 12, one month.
                             DatesCase{62284, 6, 6, 22, 1984, 1984, 12, 19840622, 1, 4},
                             // March year end, May: fiscal 86, month 2.
                             DatesCase{50985, 3, 5, 9, 1985, 1986, 2, 19850509, 11, 1},
                             // September year end, January: fiscal 88, month 4, quarter 2.
                             DatesCase{11088, 9, 1, 10, 1988, 1988, 4, 19880110, 9, 2},
                             // Across the century: July 1999 with a June year end is fiscal 2000;
                             // 2010 is 2010.
                             DatesCase{71599, 6, 7, 15, 1999, 2000, 1, 19990715, 12, 1},
                             DatesCase{31010, 12, 3, 10, 2010, 2010, 3, 20100310, 10, 1}),
                         [](const ::testing::TestParamInfo<DatesCase>& i) {
                           return case_name(i.param);
                         });

TEST(AssetDates, ShownYear) {
  const AssetDates d = derive_asset_dates(81586, 6, records::CenturyWindow());
  EXPECT_EQ(calendar_year_of(d, 1), 1987);
  EXPECT_EQ(calendar_year_of(d, 10), 1996);
  // Acquired in 2010: its rows are 2010, 2011, ...; with a pivot of 0 the
  // same stored year reads as 1910.
  const AssetDates late = derive_asset_dates(31010, 12, records::CenturyWindow());
  EXPECT_EQ(calendar_year_of(late, 1), 2010);
  EXPECT_EQ(calendar_year_of(late, 2), 2011);
  EXPECT_EQ(calendar_year_of(derive_asset_dates(31010, 12, records::CenturyWindow(0)), 1), 1910);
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
