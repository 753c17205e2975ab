/*
 * Projects single-book assets through user rate tables built in memory and compares the yearly
 * totals. The method code has to agree with the number of the table filled for it: "0" is table 1,
 * "a" is table 11 and "z" is table 36. The lives passed to the assets differ from the table's
 * length, which shows that the table decides.
 */
#include "projection/compute/user_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

// Makes a set in which one table, numbered from 1, has a life equal to the number of rates given;
// the other lengths stay 0.
methods::UserRateTables tables_with(int table, std::vector<float> rates) {
  methods::UserTableLengths lengths{};
  lengths[table - 1] = static_cast<int>(rates.size());
  methods::UserRateTables tables(lengths);
  for (std::size_t i = 0; i < rates.size(); ++i) {
    // Tables and years both count from 1 here, while lengths and rates are indexed from 0.
    tables.set_rate(table, static_cast<int>(i) + 1, rates[i]);
  }
  return tables;
}

TEST(UserTable, RatesOverTheTablesLife) {
  // Table 1 ("0"), three years .5, .3, .2; the book's own life is ignored.
  const auto user = tables_with(1, {.5f, .3f, .2f});
  const auto result = project_first(one_book_asset('0', 9, 1000, 10186), settings(), user);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->abbreviation, "Cust0");
  EXPECT_THAT(totals_of(*result),
              Pointwise(DoubleNear(1e-6), std::vector<double>{500, 800, 1000}));
}

TEST(UserTable, BasisReplacesTheLastYear) {
  // Rates .5, .3, .1 leave 100 after year 3: year L + 1 = 4 writes the basis
  // over year 3 and stays empty itself.
  const auto user = tables_with(11, {.5f, .3f, .1f});
  const auto result = project_first(one_book_asset('a', 0, 1000, 10186), settings(), user);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->abbreviation, "Custa");
  EXPECT_THAT(totals_of(*result),
              Pointwise(DoubleNear(1e-6), std::vector<double>{500, 800, 1000}));
  EXPECT_EQ(result->total(4), 0);
}

TEST(UserTable, BonusAndSalvage) {
  // Cost 1000, salvage 100: basis 900; bonus R(.2 x 1000) = 200, so the
  // rates apply to 700: 200 + 350, + 210, + 70 = 830, then the basis.
  auto asset = one_book_asset('z', 0, 1000, 10186);
  asset.books[0].listed_or_bonus = 'Y';
  asset.books[0].sec179_or_salvage = 100;
  const auto user = tables_with(36, {.5f, .3f, .1f});
  const auto result = project_first(asset, settings(), user);
  ASSERT_TRUE(result.has_value());
  // The reported basis is taken before the bonus: 1000 - 100, not 700.
  EXPECT_DOUBLE_EQ(result->basis, 900);
  EXPECT_THAT(totals_of(*result),
              Pointwise(DoubleNear(1e-6), std::vector<double>{550, 760, 900}));
}

TEST(UserTable, UndefinedTableLeavesTheAssetOut) {
  // The asset's own life of 5 does not stand in for the table's.
  EXPECT_FALSE(project_first(one_book_asset('5', 5, 1000, 10186), settings()).has_value());
}

TEST(UserTable, MonthZeroAdjustmentNotAdded) {
  auto asset = one_book_asset('0', 0, 1000, 10186);
  asset.books[0].adjustment_amount = 50;
  const auto user = tables_with(1, {.5f, .3f, .2f});
  const auto result = project_first(asset, settings(), user);
  ASSERT_TRUE(result.has_value());
  // Adding the 50 would show 550 here.
  EXPECT_DOUBLE_EQ(result->total(1), 500);
}

}  // namespace
}  // namespace veldar::projection::compute
