#include "projection/compute/table_loop.h"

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

// A rate widened from single meets the basis: .38f = 0.3799999952 x 10000 =
// 3799.99995 -> 3800.00.
TEST(TableLoop, PersonalRecoveryOfThreeYears) {
  const auto result = project_first(one_book_asset('A', 3, 10000, 10186), settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_THAT(totals_of(*result),
              Pointwise(DoubleNear(1e-6), std::vector<double>{2500, 6300, 10000}));
  EXPECT_EQ(result->abbreviation, "ACRS ");
}

// A personal "A" asset of a life without a table: every rate 0, the basis in
// year L + 1.
TEST(TableLoop, LifeWithoutATableReachesTheBasisInYearLPlusOne) {
  const auto result = project_first(one_book_asset('A', 7, 10000, 10186), settings());
  ASSERT_TRUE(result.has_value());
  for (int year = 1; year <= 7; ++year) EXPECT_EQ(result->total(year), 0) << year;
  EXPECT_DOUBLE_EQ(result->total(8), 10000);
  EXPECT_EQ(result->last_year(), 8);
}

// The first-year rate of the row chosen for a 100,000 asset, F = 12, so the
// month of acquisition is the row. Rates as singles: .1f x 100000 =
// 10000.0001, .088f -> 8799.99995, .058f -> 5799.99983: all round to the
// whole rate.
struct RowCase {
  const char* name;
  char method;
  char property_type;
  int life;
  float acquired;
  double first_year;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class RowChoice : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowChoice, FirstYear) {
  const RowCase& c = GetParam();
  const auto result =
      project_first(one_book_asset(c.method, c.life, 100000, c.acquired, c.property_type),
                    settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_NEAR(result->total(1), c.first_year, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowChoice,
    ::testing::Values(
        // "A" on real property: 19 years placed in service in 1984 before 23
        // June takes the 18-year full-month table (row 1: .10) ...
        RowCase{"a19_early_1984", 'A', 'R', 19, 10184, 10000},
        // ... on 22 June still full month (row 6: .06), on 23 June mid-month
        // (row 6: .05) ...
        RowCase{"a19_22_june_1984", 'A', 'R', 19, 62284, 6000},
        RowCase{"a19_23_june_1984", 'A', 'R', 19, 62384, 5000},
        // ... up to 8 May 1985 mid-month 18-year (row 5: .06), from 9 May the
        // 19-year table (row 5: .058).
        RowCase{"a19_8_may_1985", 'A', 'R', 19, 50885, 6000},
        RowCase{"a19_9_may_1985", 'A', 'R', 19, 50985, 5800},
        RowCase{"a19_1986", 'A', 'R', 19, 10186, 8800},
        // 18 years from 9 May 1985 to 1987: the 15-year table (row 1: .12);
        // before 1984 and after 1987 the 19-year table (row 1: .088).
        RowCase{"a18_1986", 'A', 'R', 18, 10186, 12000},
        RowCase{"a18_1983", 'A', 'R', 18, 10183, 8800},
        RowCase{"a18_1988", 'A', 'R', 18, 10188, 8800},
        RowCase{"a15", 'A', 'R', 15, 10186, 12000},
        // "T" on "R": 35 years up to 8 May 1985 sl_real_35_early (.03), after
        // it sl_real_35_mm (.027); an unlisted life sl_real_45_mm (.021).
        RowCase{"t35_early", 'T', 'R', 35, 10185, 3000},
        RowCase{"t35_mid_month", 'T', 'R', 35, 10186, 2700},
        RowCase{"t40_any_date", 'T', 'R', 40, 10184, 2100},
        // "M" on real property, 15 March to 22 June 1984, 18 years:
        // sl_real_18_fm (row 4: .04).
        RowCase{"m18_spring_1984", 'M', 'R', 18, 40184, 4000},
        // "I": low-income tables by the 8 May 1985 limit (row 1: .13 / .133);
        // on personal property the recovery table of the life (acrs_5: .15).
        RowCase{"i_early", 'I', 'R', 15, 10185, 13000},
        RowCase{"i_late", 'I', 'R', 15, 10186, 13300},
        RowCase{"i_personal", 'I', 'P', 5, 10186, 15000},
        // "T" elsewhere: personal property the half-year table of the life
        // (sl_hy_5: .1), an unlisted life sl_hy_45 (.011); other types the
        // full-month tables (sl_real_19_fm row 1: .053), unlisted lives
        // sl_real_15 (row 1: .07).
        RowCase{"t5_personal", 'T', 'P', 5, 10186, 10000},
        RowCase{"t7_personal", 'T', 'P', 7, 10186, 1100},
        RowCase{"t19_other", 'T', 'U', 19, 10186, 5300},
        RowCase{"t22_other", 'T', 'H', 22, 10186, 7000}),
    [](const auto& info) { return std::string(info.param.name); });

// The row of a monthly table is the month of the fiscal year, not of the
// calendar: with a June year end, July is row 1 and June row 12. "A" on real
// property, 19 years, 1986: acrs_real_19 row 1 gives .088 then .084, row 12
// .004 then .092 (calendar row 7 would have given .042).
TEST(TableLoop, MonthlyRowByFiscalMonth) {
  struct Case {
    float acquired;
    double year_1;
    double year_2;
  };
  for (const Case& c : {Case{71586, 8800, 17200}, Case{61586, 400, 9600}}) {
    const auto result =
        project_first(one_book_asset('A', 19, 100000, c.acquired, 'R'), settings(6));
    ASSERT_TRUE(result.has_value());
    EXPECT_NEAR(result->total(1), c.year_1, 1e-6) << c.acquired;
    EXPECT_NEAR(result->total(2), c.year_2, 1e-6) << c.acquired;
  }
}

// VLLIFE's own cells: sl_real_35_mm years 21-23 are .028 (the published table
// has .029 up to year 23): 2700 + 19 x 2900 = 57800 after year 20, then 2800.
TEST(TableLoop, ProjectionCellsOfThirtyFiveYears) {
  const auto result = project_first(one_book_asset('T', 35, 100000, 10186, 'R'), settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_NEAR(result->total(20), 57800, 1e-6);
  EXPECT_NEAR(result->total(21), 60600, 1e-6);
  EXPECT_NEAR(result->total(23), 66200, 1e-6);
}

// sl_real_19_fm row 1, year 13 is .053 in VLLIFE (.052 published), so the
// row sums to 1.001 and the basis is reached in year 19 instead of 20.
TEST(TableLoop, ProjectionCellOfNineteenYearsFullMonth) {
  const auto result = project_first(one_book_asset('T', 19, 100000, 10186, 'U'), settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_NEAR(result->total(12), 63600, 1e-6);
  EXPECT_NEAR(result->total(13), 68900, 1e-6);
  EXPECT_NEAR(result->total(18), 94900, 1e-6);
  EXPECT_DOUBLE_EQ(result->total(19), 100000);
  EXPECT_EQ(result->last_year(), 19);
}

// The single .07f (0.0700000003) x 50.50 = 3.5350000150 rounds up to 3.54; in
// double the half cent 3.535 would round down.
TEST(TableLoop, RateKeepsItsSinglePrecision) {
  const auto result = project_first(one_book_asset('T', 15, 50.50, 10186, 'R'), settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_NEAR(result->total(1), 3.54, 1e-9);
}

// Option "A" in 1986 takes the whole credit off books 1, 3, 4 and 5; the
// internal book keeps cost - S.
TEST(TableLoop, InvestmentCreditBasis) {
  AssetInput asset = one_book_asset('A', 3, 10000, 10186);
  asset.itc_option = 'A';
  asset.itc_amount = 1000;
  asset.books[1] = asset.books[0];
  const ProjectionTables tables{testing::projection_tables(), {}};
  const auto irs = project_book(asset, 1, settings(), tables);
  const auto internal = project_book(asset, 2, settings(), tables);
  ASSERT_TRUE(irs.has_value());
  ASSERT_TRUE(internal.has_value());
  EXPECT_DOUBLE_EQ(irs->basis, 9000);
  EXPECT_DOUBLE_EQ(irs->total(1), 2250);
  EXPECT_DOUBLE_EQ(internal->basis, 10000);
}

TEST(TableLoop, Adjustments) {
  AssetInput asset = one_book_asset('A', 3, 10000, 10186);
  // Month 0: never added by the table loop.
  asset.books[0].adjustment_amount = 500;
  auto result = project_first(asset, settings());
  EXPECT_THAT(totals_of(*result),
              Pointwise(DoubleNear(1e-6), std::vector<double>{2500, 6300, 10000}));
  // Dated 06/87 with F = 12: added in year 2 (fiscal 87).
  asset.books[0].adjustment_date = 687;
  result = project_first(asset, settings());
  EXPECT_THAT(totals_of(*result),
              Pointwise(DoubleNear(1e-6), std::vector<double>{2500, 6800, 10000}));
  // With F = 3 fiscal 87 ends in March, before the adjustment month: year 3.
  // (1/1/86 with F = 3 is fiscal 86; row 10 of the table is not consulted for
  // personal property.)
  result = project_first(asset, settings(3));
  EXPECT_THAT(totals_of(*result),
              Pointwise(DoubleNear(1e-6), std::vector<double>{2500, 6300, 10000}));
}

}  // namespace
}  // namespace veldar::projection::compute
