#include "projection/compute/straight_line.h"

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

struct LineCase {
  const char* name;
  char method;
  int life;
  int months = 0;
  double cost = 10000;
  double s = 0;
  char flag = 'N';
  float acquired = 10186;
  char property_type = 'P';
  bool mid_quarter = false;
  int adjustment_date = 0;
  double adjustment_amount = 0;
  std::vector<double> totals;
  int fiscal_year_end = 12;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class StraightLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(StraightLine, Totals) {
  const LineCase& c = GetParam();
  AssetInput asset = one_book_asset(c.method, c.life, c.cost, c.acquired, c.property_type);
  BookInput& book = asset.books[0];
  book.life_months = c.months;
  book.sec179_or_salvage = c.s;
  book.listed_or_bonus = c.flag;
  book.adjustment_date = c.adjustment_date;
  book.adjustment_amount = c.adjustment_amount;
  const auto result = project_first(asset, settings(c.fiscal_year_end, false, c.mid_quarter));
  ASSERT_TRUE(result.has_value());
  EXPECT_THAT(totals_of(*result), Pointwise(DoubleNear(1e-6), c.totals));
}

// F = 12 unless given; 1/1/86 gives FM = 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, StraightLine,
    ::testing::Values(
        // "S", acquired 3/20: FM = 10, one less from the 16th: 9/12 of 1200.
        LineCase{.name = "s_months_held", .method = 'S', .life = 5, .cost = 6000,
                 .acquired = 32086, .totals = {900, 2100, 3300, 4500, 5700, 6000}},
        LineCase{.name = "h_half_year", .method = 'H', .life = 5, .cost = 6000,
                 .acquired = 32086, .totals = {600, 1800, 3000, 4200, 5400, 6000}},
        // 12/16: FM = 0. Nothing in year 1, the bonus is dropped and the later
        // years take R(6000 / 5) = 1200.
        LineCase{.name = "s_no_first_year", .method = 'S', .life = 5, .cost = 6000, .flag = 'Y',
                 .acquired = 121686, .totals = {0, 1200, 2400, 3600, 4800, 6000}},
        // Bonus 2000 and A = R(8000 / 5) = 1600; the basis is reached in year 5.
        LineCase{.name = "s_bonus", .method = 'S', .life = 5, .flag = 'Y',
                 .totals = {3600, 5200, 6800, 8400, 10000}},
        // "V" under the mid-quarter answer, October (quarter 4): R(2000 x .125).
        LineCase{.name = "v_mid_quarter", .method = 'V', .life = 5, .acquired = 100186,
                 .mid_quarter = true, .totals = {250, 2250, 4250, 6250, 8250, 10000}},
        LineCase{.name = "v_personal_half_year", .method = 'V', .life = 5,
                 .totals = {1000, 3000, 5000, 7000, 9000, 10000}},
        // "V" on real property: mid-month, 11.5 / 12 (single .9583333134651184)
        // of 2000 = 1916.666627 -> 1916.67.
        LineCase{.name = "v_real_mid_month", .method = 'V', .life = 5, .property_type = 'R',
                 .totals = {1916.67, 3916.67, 5916.67, 7916.67, 9916.67, 10000}},
        LineCase{.name = "m_personal_half_year", .method = 'M', .life = 5,
                 .totals = {1000, 3000, 5000, 7000, 9000, 10000}},
        // "M" on real property after 22 June 1984: full months, no half month
        // (7/1/85: FM = 6 of R(19000 / 19) = 1000), basis in year 20 = L + 1.
        LineCase{.name = "m_real_full_months", .method = 'M', .life = 19, .cost = 19000,
                 .acquired = 70185, .property_type = 'R',
                 .totals = {500, 1500, 2500, 3500, 4500, 5500, 6500, 7500, 8500, 9500, 10500,
                            11500, 12500, 13500, 14500, 15500, 16500, 17500, 18500, 19000}},
        // Month 0 adjustment in year 1: 1200 + 100.
        LineCase{.name = "adjustment_month_zero", .method = 'S', .life = 10, .cost = 12000,
                 .adjustment_amount = 100,
                 .totals = {1300, 2500, 3700, 4900, 6100, 7300, 8500, 9700, 10900, 12000}},
        // The mid-quarter first year has no adjustment test: the adjustment
        // of month 0 comes in year 2.
        LineCase{.name = "v_mid_quarter_adjustment_year_two", .method = 'V', .life = 5,
                 .acquired = 100186, .mid_quarter = true, .adjustment_amount = 100,
                 .totals = {250, 2350, 4350, 6350, 8350, 10000}},
        // A = R(60.60 / 10) = 6.06; 11/12 in single precision (.9166666865)
        // gives 5.5550001 -> 5.56 (in double it would be the half cent 5.555,
        // rounded down). The partial first year carries the book to L + 1.
        LineCase{.name = "single_precision_months", .method = 'S', .life = 10, .cost = 60.60,
                 .acquired = 20186,
                 .totals = {5.56, 11.62, 17.68, 23.74, 29.80, 35.86, 41.92, 47.98, 54.04, 60.10,
                            60.60}},
        // A life of six months: A = R(1000 / .5) = 2000 would pass the basis
        // in year 1.
        LineCase{.name = "life_under_a_year", .method = 'S', .life = 0, .months = 6,
                 .cost = 1000, .totals = {1000}},
        // A bonus above the basis is held to it: cost 10,000 less S 9,000, the
        // 2,000 bonus would give A = R(-1000 / .5) = -2000, year 1 R(.5 x
        // -2000 + 2000) = 1000 and year 2 -1000. Held to 1000: A = 0, the
        // basis in year 1 and the end in year 2.
        LineCase{.name = "bonus_above_basis", .method = 'H', .life = 0, .months = 6,
                 .cost = 10000, .s = 9000, .flag = 'Y', .totals = {1000, 1000}},
        // A March year end, 10 April 1988: fiscal 89, FM = 12, month 1 of the
        // fiscal year. On real property the half month: 11.5 / 12 of 1200 =
        // 1149.99997 -> 1150; under the mid-quarter answer quarter 1: 1050.
        LineCase{.name = "v_real_march_year_end", .method = 'V', .life = 5, .cost = 6000,
                 .acquired = 41088, .property_type = 'R',
                 .totals = {1150, 2350, 3550, 4750, 5950, 6000}, .fiscal_year_end = 3},
        LineCase{.name = "v_mid_quarter_march_year_end", .method = 'V', .life = 5,
                 .cost = 6000, .acquired = 41088, .property_type = 'R', .mid_quarter = true,
                 .totals = {1050, 2250, 3450, 4650, 5850, 6000}, .fiscal_year_end = 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Residential rental property, 27.5 years (IRS Publication 946 Table A-6):
// A = R(100000 / 27.5) = 3636.36; January takes 11.5 months (3.485 % in the
// table): .9583333134651184 x 3636.36 = 3484.8449 -> 3484.84; July 5.5 months
// (1.667 %): 1666.67. The basis is reached in year 28.
TEST(StraightLine, ResidentialRentalProperty) {
  AssetInput asset = one_book_asset('Z', 27, 100000, 10188, 'R');
  asset.books[0].life_months = 6;
  const auto january = project_first(asset, settings());
  ASSERT_TRUE(january.has_value());
  EXPECT_NEAR(january->total(1), 3484.84, 1e-6);
  EXPECT_NEAR(january->total(2), 7121.20, 1e-6);
  EXPECT_NEAR(january->total(27), 98030.20, 1e-6);  // 3484.84 + 26 x 3636.36
  EXPECT_DOUBLE_EQ(january->total(28), 100000);
  EXPECT_EQ(january->last_year(), 28);

  asset.acquisition_date = 70188;
  const auto july = project_first(asset, settings());
  ASSERT_TRUE(july.has_value());
  EXPECT_NEAR(july->total(1), 1666.67, 1e-6);  // 5.5f / 12 = .4583333433 x 3636.36
  EXPECT_NEAR(july->total(2), 5303.03, 1e-6);
}

// Nonresidential real property of 39 years, mid-month: A = R(500000 / 39) =
// R(12820.5128) = 12820.51; year 1 takes (FM - 0.5) / 12 of it, the months
// as a single; years 2 to 39 take A; year 40 = L + 1 the rest of the basis.
//   January (FM 12):  11.5 / 12 = .9583333134651184 x 12820.51 = 12286.3218 -> 12286.32
//   June (FM 7):       6.5 / 12 = .5416666865348816 x 12820.51 =  6944.4432 ->  6944.44
//   December (FM 1):    .5 / 12 = .0416666679084301 x 12820.51 =   534.1879 ->   534.19
//   March, June year end (FM 4): 3.5 / 12 = .2916666567325592 x 12820.51 = 3739.3153 -> 3739.32
// Year 2 = year 1 + 12820.51; year 39 = year 1 + 38 x 12820.51 = year 1 + 487179.38.
// The mid-quarter answer does not touch the mid-month convention.
TEST(StraightLine, NonresidentialRealPropertyOverThirtyNineYears) {
  struct Case {
    const char* what;
    float acquired;
    int fiscal_year_end;
    bool mid_quarter;
    double year_1, year_2, year_39;
  };
  const Case cases[] = {
      {"January", 10220, 12, false, 12286.32, 25106.83, 499465.70},
      {"June", 61520, 12, false, 6944.44, 19764.95, 494123.82},
      {"December", 120120, 12, false, 534.19, 13354.70, 487713.57},
      {"March of a June year end", 30321, 6, false, 3739.32, 16559.83, 490918.70},
      {"June under the mid-quarter answer", 61520, 12, true, 6944.44, 19764.95, 494123.82},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = project_first(one_book_asset('Z', 39, 500000, c.acquired, 'R'),
                                      settings(c.fiscal_year_end, false, c.mid_quarter));
    ASSERT_TRUE(result.has_value());
    EXPECT_DOUBLE_EQ(result->basis, 500000);
    EXPECT_NEAR(result->total(1), c.year_1, 1e-6);
    EXPECT_NEAR(result->total(2), c.year_2, 1e-6);
    EXPECT_NEAR(result->total(39), c.year_39, 1e-6);
    EXPECT_DOUBLE_EQ(result->total(40), 500000);
    EXPECT_EQ(result->last_year(), 40);
  }
}

// The half month is taken whatever the property type.
TEST(StraightLine, ModifiedRecoveryHalfMonthOnPersonalProperty) {
  AssetInput asset = one_book_asset('Z', 27, 100000, 10188, 'P');
  asset.books[0].life_months = 6;
  const auto result = project_first(asset, settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_NEAR(result->total(1), 3484.84, 1e-6);
}

// "Z" and "U" deduct S in every book but the internal one, which keeps
// R(cost); "Z" takes no investment credit.
TEST(StraightLine, ModifiedRecoveryBasisByBook) {
  AssetInput asset = one_book_asset('Z', 31, 100000, 10188, 'R');
  asset.books[0].life_months = 6;
  asset.books[0].sec179_or_salvage = 5000;
  asset.itc_option = 'G';
  asset.itc_amount = 1000;
  asset.books[1] = asset.books[0];
  const ProjectionTables tables{testing::projection_tables(), {}};
  const auto irs = project_book(asset, 1, settings(), tables);
  const auto internal = project_book(asset, 2, settings(), tables);
  ASSERT_TRUE(irs.has_value());
  ASSERT_TRUE(internal.has_value());
  EXPECT_DOUBLE_EQ(irs->basis, 95000);
  EXPECT_DOUBLE_EQ(internal->basis, 100000);
}

// "U" on "R": 40 years whatever the book says; 11.5 / 12 of 1000 in year 1.
TEST(StraightLine, TaxPreferenceOnRealPropertyOverForty) {
  AssetInput asset = one_book_asset('U', 7, 40000, 10186, 'R');
  asset.books[0].life_months = 3;
  const auto result = project_first(asset, settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_NEAR(result->total(1), 958.33, 1e-6);
  EXPECT_NEAR(result->total(2), 1958.33, 1e-6);
  EXPECT_NEAR(result->total(40), 39958.33, 1e-6);
  EXPECT_DOUBLE_EQ(result->total(41), 40000);
}

// "M" on real property of 1987 with option "G": R(10000 - 1000) = 9000, A = 900,
// July: 6 full months.
TEST(StraightLine, InvestmentCreditOfModifiedStraightLine) {
  AssetInput asset = one_book_asset('M', 10, 10000, 70187, 'R');
  asset.itc_option = 'G';
  asset.itc_amount = 1000;
  const auto result = project_first(asset, settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_DOUBLE_EQ(result->basis, 9000);
  EXPECT_DOUBLE_EQ(result->total(1), 450);
}

TEST(StraightLine, ZeroLife) {
  // With months in the first year the annual amount is 0: nothing accumulates.
  auto result = project_first(one_book_asset('S', 0, 1000, 10186), settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->last_year(), 0);
  // A first year of 0 months would divide the basis by the zero life.
  EXPECT_FALSE(project_first(one_book_asset('S', 0, 1000, 121686), settings()).has_value());
}

}  // namespace
}  // namespace veldar::projection::compute
