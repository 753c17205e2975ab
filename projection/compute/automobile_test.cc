#include "projection/compute/automobile.h"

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

struct CarCase {
  const char* name;
  int life;
  double cost;
  double s;
  float acquired;
  int adjustment_date;
  double adjustment_amount;
  std::vector<double> totals;
};

void PrintTo(const CarCase& c, std::ostream* os) { *os << c.name; }

class Automobile : public ::testing::TestWithParam<CarCase> {};

TEST_P(Automobile, Totals) {
  const CarCase& c = GetParam();
  AssetInput asset = one_book_asset('L', c.life, c.cost, c.acquired);
  asset.books[0].sec179_or_salvage = c.s;
  asset.books[0].adjustment_date = c.adjustment_date;
  asset.books[0].adjustment_amount = c.adjustment_amount;
  const auto result = project_first(asset, settings(12, true));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->abbreviation, "Luxry");
  EXPECT_THAT(totals_of(*result), Pointwise(DoubleNear(1e-6), c.totals));
}

// 20,000 over 3 years: the table gives 5000, 7600, 7400.
INSTANTIATE_TEST_SUITE_P(
    Cases, Automobile,
    ::testing::Values(
        // After 2 April 1985: 3200, then 4800 a year, past the recovery
        // period too, until the basis is reached.
        CarCase{"after_april_1985", 3, 20000, 0, 70185, 0, 0, {3200, 8000, 12800, 17600, 20000}},
        // January to 2 April 1985: 4100 and 6200.
        CarCase{"early_1985", 3, 20000, 0, 11585, 0, 0, {4100, 10300, 16500, 20000}},
        // 19 June to 31 December 1984: 4000 and 6000.
        CarCase{"late_1984", 3, 20000, 0, 80184, 0, 0, {4000, 10000, 16000, 20000}},
        // Up to 18 June 1984 no limits: the table alone.
        CarCase{"no_caps", 3, 20000, 0, 61884, 0, 0, {5000, 12600, 20000}},
        // Section 179 of 1000: basis 19000, R(.25 x 19000) = 4750; with S the
        // first year may take 3200 - 1000.
        CarCase{"section_179", 3, 20000, 1000, 70185, 0, 0, {2200, 7000, 11800, 16600, 19000}},
        // Section 179 of 4000 is above the 3200 of the first year: year 1
        // takes nothing rather than 3200 - 4000; then 6080 and 5920 are held
        // to 4800, and 4800 a year until the basis 16000.
        CarCase{"section_179_above_first_year_limit", 3, 20000, 4000, 70185, 0, 0,
                {0, 4800, 9600, 14400, 16000}},
        // A life without a table: nothing for 4 years, then the later-year
        // limit.
        CarCase{"life_without_table", 4, 10000, 0, 70185, 0, 0, {0, 0, 0, 0, 4800, 9600, 10000}},
        // No limits and a negative adjustment (06/84, fiscal 84 = year 1):
        // 2500 - 1000, 5300, 9000; after the recovery period the rest of the
        // basis goes at once.
        CarCase{"no_caps_after_recovery", 3, 10000, 0, 10184, 684, -1000,
                {1500, 5300, 9000, 10000}},
        // Month 0 adjustments are not pending for automobiles.
        CarCase{"month_zero_adjustment", 3, 20000, 0, 70185, 0, 500,
                {3200, 8000, 12800, 17600, 20000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutomobileCaps, ByKey) {
  EXPECT_FALSE(automobile_caps(19840618).has_value());
  ASSERT_TRUE(automobile_caps(19840619).has_value());
  EXPECT_DOUBLE_EQ(automobile_caps(19840619)->first_year, 4000);
  EXPECT_DOUBLE_EQ(automobile_caps(19841231)->later_years, 6000);
  EXPECT_DOUBLE_EQ(automobile_caps(19850101)->first_year, 4100);
  EXPECT_DOUBLE_EQ(automobile_caps(19850402)->later_years, 6200);
  EXPECT_DOUBLE_EQ(automobile_caps(19850403)->first_year, 3200);
  EXPECT_DOUBLE_EQ(automobile_caps(19861231)->later_years, 4800);
  EXPECT_DOUBLE_EQ(automobile_caps(20010101)->first_year, 3200);
}

// An "L" book acquired in 1987 is computed as "Z" at 200 per cent (first
// year 6/12 of R(.4 x 10000)) but keeps its abbreviation.
TEST(Automobile, From1987AsModifiedRecovery) {
  const auto result = project_first(one_book_asset('L', 5, 10000, 10187), settings(12, true));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->abbreviation, "Luxry");
  EXPECT_THAT(totals_of(*result), Pointwise(DoubleNear(1e-6), std::vector<double>{
                                                2000, 5200, 7120, 8272, 9424, 10000}));
}

}  // namespace
}  // namespace veldar::projection::compute
