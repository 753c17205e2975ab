#include "projection/compute/sum_of_years.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projection/compute/projection_test_support.h"

namespace veldar::projection::compute {
namespace {

using ::testing::DoubleNear;
using ::testing::Pointwise;
using testing::one_book_asset;
using testing::project_first;
using testing::settings;
using testing::totals_of;

struct SydCase {
  const char* name;
  char method;
  int life;
  double cost;
  char flag;
  float acquired;
  int fiscal_year_end;
  int adjustment_date;
  double adjustment_amount;
  std::vector<double> totals;
};

void PrintTo(const SydCase& c, std::ostream* os) { *os << c.name; }

class SumOfYears : public ::testing::TestWithParam<SydCase> {};

TEST_P(SumOfYears, Totals) {
  const SydCase& c = GetParam();
  AssetInput asset = one_book_asset(c.method, c.life, c.cost, c.acquired);
  asset.books[0].listed_or_bonus = c.flag;
  asset.books[0].adjustment_date = c.adjustment_date;
  asset.books[0].adjustment_amount = c.adjustment_amount;
  const auto result = project_first(asset, settings(c.fiscal_year_end));
  ASSERT_TRUE(result.has_value());
  EXPECT_THAT(totals_of(*result), Pointwise(DoubleNear(1e-6), c.totals));
}

// 6000 over 3 years: SUM = 6, SYD amounts 3000, 2000 (2/6 as a single,
// .3333333433 x 6000 = 2000.00006), 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, SumOfYears,
    ::testing::Values(
        // January 1st with F = 12: every fiscal year is an SYD year.
        SydCase{"full_years", 'Y', 3, 6000, 'N', 10186, 12, 0, 0, {3000, 5000, 6000}},
        // July: each fiscal year takes the rest of one SYD year and the start
        // of the next: 1500; 1500 + 1000; 1000 + 500; the basis in year L + 1.
        SydCase{"july", 'Y', 3, 6000, 'N', 70186, 12, 0, 0, {1500, 4000, 5500, 6000}},
        // "X" takes the half year whatever the month.
        SydCase{"half_year", 'X', 3, 6000, 'N', 10186, 12, 0, 0, {1500, 4000, 5500, 6000}},
        // From the 16th of the year-end month: no first year, the bonus is
        // dropped and the SYD years run on the basis: 3000, 2000, 1000.
        SydCase{"no_first_year", 'Y', 3, 6000, 'Y', 121686, 12, 0, 0, {0, 3000, 5000, 6000}},
        // Bonus 1200 on January 1st: A = R(.5 x 4800) = 2400, then 1600 and
        // 800, the last reaching the basis.
        SydCase{"bonus", 'Y', 3, 6000, 'Y', 10186, 12, 0, 0, {3600, 5200, 6000}},
        // A month 0 adjustment is never added by this family.
        SydCase{"month_zero_adjustment", 'Y', 3, 6000, 'N', 10186, 12, 0, 500,
                {3000, 5000, 6000}},
        // The rest of an SYD year compares its own last month (m - 1 = 11)
        // with the adjustment month: 12/87 is not reached by the rest added
        // in fiscal 87 and waits for fiscal 88 ...
        SydCase{"rest_of_year_month_limit", 'Y', 3, 6000, 'N', 121686, 12, 1287, 100,
                {0, 3000, 5100, 6000}},
        // ... 11/87 is.
        SydCase{"rest_of_year_month_reached", 'Y', 3, 6000, 'N', 121686, 12, 1187, 100,
                {0, 3100, 5100, 6000}},
        // Acquired after the year-end month (F = 6, July 1986: fiscal 87,
        // FM = 12): from year 2 the adjustment compares fiscal Y0 + i - 2, so
        // the -100 of 06/88 comes in year 3 (fiscal 89), not year 2.
        SydCase{"after_year_end_month", 'Y', 3, 6000, 'N', 70186, 6, 688, -100,
                {3000, 5000, 5900, 6000}},
        // F = 6, 10 September 1985: fiscal 86, FM = 10, SUM = 15; A = 5000,
        // 4000, 3000, 2000, 1000. The adjustment of 08/86 is not reached by
        // fiscal 86 (June), but by the rest of the first SYD year added in
        // year 2 (July and August 1986: compared year 86, month limit 8):
        // 4166.67 + 833.33 + 100 + 10/12 of 4000 = 8433.33; then 666.67 +
        // 2500, 500 + 1666.67, 333.33 + 833.33 and the basis in year 6.
        SydCase{"after_year_end_month_rest_of_year", 'Y', 5, 15000, 'N', 91085, 6, 886, 100,
                {4166.67, 8433.33, 11600, 13766.67, 14933.33, 15000}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first-year fraction FM / 12 is taken in double precision by this
// family: one year of 6.06, February (FM = 11): 11/12 x 6.06 = 5.555, the
// half cent rounded down.
TEST(SumOfYears, FirstYearFractionInDouble) {
  const auto result = project_first(one_book_asset('Y', 1, 6.06, 20186), settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_THAT(totals_of(*result), Pointwise(DoubleNear(1e-9), std::vector<double>{5.55, 6.06}));
}

// A bonus above the basis is held to the basis: 10,000 less 9,000 of S leaves
// 1,000, and 20 per cent of the cost (2,000) would make the SYD base -1,000,
// A = -500 and a first year of 1,500 above the basis. Held to 1,000 the base
// is 0: the basis in year 1, and year 2 ends the book there.
TEST(SumOfYears, BonusNeverAboveTheBasis) {
  AssetInput asset = one_book_asset('Y', 3, 10000, 10186);
  asset.books[0].sec179_or_salvage = 9000;
  asset.books[0].listed_or_bonus = 'Y';
  const auto result = project_first(asset, settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_THAT(totals_of(*result), Pointwise(DoubleNear(1e-9), std::vector<double>{1000, 1000}));
}

// An adjustment that carries the first year past the basis ends the book
// there at the basis, as the other families do: 3000 + 4000 of 12/86 would
// show 7000 in year 1 and fall back to 6000 in year 2.
TEST(SumOfYears, FirstYearNeverAboveTheBasis) {
  AssetInput asset = one_book_asset('Y', 3, 6000, 10186);
  asset.books[0].adjustment_date = 1286;
  asset.books[0].adjustment_amount = 4000;
  const auto result = project_first(asset, settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_THAT(totals_of(*result), Pointwise(DoubleNear(1e-9), std::vector<double>{6000}));
}

TEST(SumOfYears, ZeroLifeLeavesTheAssetOut) {
  EXPECT_FALSE(project_first(one_book_asset('Y', 0, 6000, 10186), settings()).has_value());
}

TEST(SumOfYears, Abbreviations) {
  EXPECT_EQ(project_first(one_book_asset('Y', 3, 6000, 10186), settings())->abbreviation,
            "Y-SYD");
  EXPECT_EQ(project_first(one_book_asset('X', 3, 6000, 10186), settings())->abbreviation,
            "X-SYD");
}

}  // namespace
}  // namespace veldar::projection::compute
