#include "deprun/form4562/year_law.h"

#include <gtest/gtest.h>

#include <optional>

namespace veldar::deprun::form4562 {
namespace {

struct LawCase {
  const char* name;
  int fiscal_year;
  int year_end_month;
  int tax_year;
  std::optional<double> limit;  // nothing: no limit known
  double threshold;
  bool macrs;
  bool allowance;
  bool twenty_five;
  bool thirty_nine;
  bool ads_thirty;
};

class YearLawTest : public testing::TestWithParam<LawCase> {};

TEST_P(YearLawTest, TheLinesAndLimitsOfTheYear) {
  const LawCase& c = GetParam();
  const YearLaw law = year_law(c.fiscal_year, c.year_end_month);
  EXPECT_EQ(law.tax_year, c.tax_year);
  ASSERT_EQ(law.section_179.has_value(), c.limit.has_value());
  if (c.limit) {
    EXPECT_EQ(law.section_179->limit, *c.limit);
    EXPECT_EQ(law.section_179->threshold, c.threshold);
  }
  EXPECT_EQ(law.macrs, c.macrs);
  EXPECT_EQ(law.special_allowance, c.allowance);
  EXPECT_EQ(law.twenty_five_year, c.twenty_five);
  EXPECT_EQ(law.thirty_nine_year, c.thirty_nine);
  EXPECT_EQ(law.ads_thirty_year, c.ads_thirty);
}

// The limits are those of the law's Section 179 table, by the year the
// fiscal year begins in.
INSTANTIATE_TEST_SUITE_P(
    Years, YearLawTest,
    testing::Values(
        // Calendar 2025: OBBBA's 2,500,000 above 4,000,000; every line.
        LawCase{"Calendar2025", 2025, 12, 2025, 2500000, 4000000, true, true, true, true, true},
        // July 2024 to June 2025 begins in 2024: 1,220,000 above 3,050,000.
        LawCase{"June2025", 2025, 6, 2024, 1220000, 3050000, true, true, true, true, true},
        // 1988: TRA 1986's 10,000 above 200,000; no allowance, no 25- or
        // 39-year class, no 30-year ADS.
        LawCase{"Calendar1988", 1988, 12, 1988, 10000, 200000, true, false, false, false, false},
        // 1986: before the table's first year, and before MACRS.
        LawCase{"Calendar1986", 1986, 12, 1986, std::nullopt, 0, false, false, false, false, false},
        // July 1986 to June 1987: MACRS for its months of 1987, but the tax
        // year begins in 1986 and has no limit known.
        LawCase{"June1987", 1987, 6, 1986, std::nullopt, 0, true, false, false, false, false},
        // The 39-year class from 13 May 1993: a year ending in May 1993 has
        // it, one ending in April does not.
        LawCase{"May1993", 1993, 5, 1992, 10000, 200000, true, false, false, true, false},
        LawCase{"April1993", 1993, 4, 1992, 10000, 200000, true, false, false, false, false},
        // The 25-year class from 13 June 1996.
        LawCase{"June1996", 1996, 6, 1995, 17500, 200000, true, false, true, true, false},
        LawCase{"May1996", 1996, 5, 1995, 17500, 200000, true, false, false, true, false},
        // The allowance from 11 September 2001: September 2001 has it, August not.
        LawCase{"September2001", 2001, 9, 2000, 20000, 200000, true, true, true, true, false},
        LawCase{"August2001", 2001, 8, 2000, 20000, 200000, true, false, true, true, false},
        // The 30-year ADS period from 2018: January 2018 has it, 2017 not.
        LawCase{"Calendar2017", 2017, 12, 2017, 510000, 2030000, true, true, true, true, false},
        LawCase{"January2018", 2018, 1, 2017, 510000, 2030000, true, true, true, true, true}),
    [](const testing::TestParamInfo<LawCase>& i) { return std::string(i.param.name); });

TEST(YearLaw, TheDaysOfTheYear) {
  const YearLaw calendar = year_law(2024, 12);
  EXPECT_EQ(calendar.first_day, 20240101);
  EXPECT_EQ(calendar.last_day, 20241231);
  const YearLaw june = year_law(2025, 6);
  EXPECT_EQ(june.first_day, 20240701);
  EXPECT_EQ(june.last_day, 20250631);
}

}  // namespace
}  // namespace veldar::deprun::form4562
