#include "projection/compute/declining_balance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "common/methods/tax_law.h"
#include "projection/compute/projection_test_support.h"

namespace veldar::projection::compute {
namespace {

using ::testing::DoubleNear;
using testing::one_book_asset;
using ::testing::Pointwise;
using testing::project_first;
using testing::settings;
using testing::totals_of;

struct DecliningCase {
  const char* name;
  char method;
  int percent;  // db_percent ("C" and "D" only)
  int life;
  int months;
  double cost;
  double s;
  char flag;
  char digit;
  float acquired;
  int fiscal_year_end;
  bool write_off;
  bool mid_quarter;
  std::vector<double> totals;
};

void PrintTo(const DecliningCase& c, std::ostream* os) { *os << c.name; }

class DecliningBalance : public ::testing::TestWithParam<DecliningCase> {};

TEST_P(DecliningBalance, Totals) {
  const DecliningCase& c = GetParam();
  AssetInput asset = one_book_asset(c.method, c.life, c.cost, c.acquired);
  BookInput& book = asset.books[0];
  book.db_percent = c.percent;
  book.life_months = c.months;
  book.sec179_or_salvage = c.s;
  book.listed_or_bonus = c.flag;
  book.book_digit = c.digit;
  const auto result = project_first(asset, settings(c.fiscal_year_end, c.write_off, c.mid_quarter));
  ASSERT_TRUE(result.has_value());
  EXPECT_THAT(totals_of(*result), Pointwise(DoubleNear(1e-6), c.totals));
}

// r = 200 / 500 = .4 (single: 0.4000000059604645) for the five-year books.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecliningBalance,
    ::testing::Values(
        // 10,000 over 5 years, half year: D = 4000, year 1 6/12 of it. Year 4:
        // D = R(.4 x 2880) = 1152 and SL = R(2880 / 30 x 12) = 1152, so the
        // book switches; year 6 = L + 1 takes the basis.
        DecliningCase{"z5_write_off",
                      'Z',
                      0,
                      5,
                      0,
                      10000,
                      0,
                      'N',
                      '0',
                      10188,
                      12,
                      true,
                      false,
                      {2000, 5200, 7120, 8272, 9424, 10000}},
        // Without the option year 6 adds the straight-line 1152 and stops at
        // the floor.
        DecliningCase{"z5_no_write_off",
                      'Z',
                      0,
                      5,
                      0,
                      10000,
                      0,
                      'N',
                      '0',
                      10188,
                      12,
                      false,
                      false,
                      {2000, 5200, 7120, 8272, 9424, 10000}},
        // Book digit "1": year 5 keeps R(.4 x 1728) = 691.20 instead of
        // switching; the option ends it at the basis in year 6.
        DecliningCase{"digit_1_write_off",
                      'Z',
                      0,
                      5,
                      0,
                      10000,
                      0,
                      'N',
                      '1',
                      10188,
                      12,
                      true,
                      false,
                      {2000, 5200, 7120, 8272, 8963.20, 10000}},
        // Mid-quarter, fourth quarter (November, F = 12): R(4000 x .125) = 500,
        // then FM = 1.5: year 2 REM = 58.5, D = R(.4 x 9500) = 3800; ...;
        // year 5 D = 820.80 < SL = R(2052 / 22.5 x 12) = 1094.40, switch.
        DecliningCase{"mid_quarter_q4",
                      'Z',
                      0,
                      5,
                      0,
                      10000,
                      0,
                      'N',
                      '0',
                      110188,
                      12,
                      false,
                      true,
                      {500, 4300, 6580, 7948, 9042.40, 10000}},
        // F = 6, acquired in August: q = 2, quarter 1: R(4000 x .875) = 3500,
        // FM = 10.5. Year 4: D = 936 < SL = R(2340 / 25.5 x 12) = 1101.18.
        DecliningCase{"mid_quarter_q1_june_year_end",
                      'Z',
                      0,
                      5,
                      0,
                      10000,
                      0,
                      'N',
                      '0',
                      81586,
                      6,
                      false,
                      true,
                      {3500, 6100, 7660, 8761.18, 9862.36, 10000}},
        // "D" acquired on the 16th of the year-end month: FM = 1 - 1 = 0, year 1
        // is 0 and the 2,000 bonus is dropped; year 2 takes a full 4000.
        // Year 5: D = R(.4 x 2160) = 864 < SL = R(2160 / 24 x 12) = 1080.
        DecliningCase{"d_on_the_16th",
                      'D',
                      200,
                      5,
                      0,
                      10000,
                      0,
                      'Y',
                      '0',
                      121686,
                      12,
                      false,
                      false,
                      {0, 4000, 6400, 7840, 8920, 10000}},
        // "D" with salvage 1000, a full first year (January 1st, FM = 12):
        // year 5 D = 518.40 would pass the floor 9000, so SL = R(296 / 12 x 12)
        // = 296 is taken and the book ends at cost - S.
        DecliningCase{"d_with_salvage",
                      'D',
                      200,
                      5,
                      0,
                      10000,
                      1000,
                      'N',
                      '0',
                      10186,
                      12,
                      false,
                      false,
                      {4000, 6400, 7840, 8704, 9000}},
        // "C" takes 6 months. Year 5: D = 691.20, SL = R(728 / 18 x 12) = 485.33;
        // year 6: D = 414.72 would pass the floor, SL = R(36.80 / 6 x 12) = 73.60
        // is taken, the total 9036.80 passes it, and the book ends at 9000.
        DecliningCase{"c_with_salvage",
                      'C',
                      200,
                      5,
                      0,
                      10000,
                      1000,
                      'N',
                      '0',
                      10186,
                      12,
                      false,
                      false,
                      {2000, 5200, 7120, 8272, 8963.20, 9000}},
        // "C" with the end-of-life option ends at its floor in year L + 1.
        DecliningCase{"c_write_off_floor",
                      'C',
                      200,
                      5,
                      0,
                      10000,
                      1000,
                      'N',
                      '0',
                      10186,
                      12,
                      true,
                      false,
                      {2000, 5200, 7120, 8272, 8963.20, 9000}},
        // "D" at 50 per cent over 6 months: LY = .5, r = 1, first year 6/12 of
        // 1000. In year 2 no months are left (REM = 0): with the option the
        // book stops there, t[2] = 0.
        DecliningCase{"months_used_up_write_off",
                      'D',
                      50,
                      0,
                      6,
                      1000,
                      0,
                      'N',
                      '0',
                      70186,
                      12,
                      true,
                      false,
                      {500}},
        // Without the option the rest of the floor goes in year 2.
        DecliningCase{"months_used_up_no_write_off",
                      'D',
                      50,
                      0,
                      6,
                      1000,
                      0,
                      'N',
                      '0',
                      70186,
                      12,
                      false,
                      false,
                      {500, 1000}},
        // "D" at 200 per cent over one year: r = 2 would take 2000 in year 1;
        // the first year stops at the floor.
        DecliningCase{"first_year_above_floor",
                      'D',
                      200,
                      1,
                      0,
                      1000,
                      0,
                      'N',
                      '0',
                      10186,
                      12,
                      false,
                      false,
                      {1000}},
        // Listed automobile, "Z" of 1987, 20,000: year 1 6/12 of 8000 is capped
        // to 2560; year 2 D = R(.4 x 17440) = 6976 -> 4100; year 3 5336 -> 2450;
        // year 4 D = 4356 = SL = R(10890 / 30 x 12): switch, capped to 1475;
        // then 1475 a year (the option does not stop an automobile) until the
        // basis is reached in year 11.
        DecliningCase{"automobile_caps",
                      'Z',
                      0,
                      5,
                      0,
                      20000,
                      0,
                      'A',
                      '0',
                      30187,
                      12,
                      true,
                      false,
                      {2560, 6660, 9110, 10585, 12060, 13535, 15010, 16485, 17960, 19435, 20000}},
        // Section 179 of 1000 counts against the first-year limit: 2560 - 1000.
        DecliningCase{"automobile_first_year_less_s",
                      'Z',
                      0,
                      5,
                      0,
                      20000,
                      1000,
                      'A',
                      '0',
                      30187,
                      12,
                      true,
                      false,
                      {1560, 5660, 8110, 9585, 11060, 12535, 14010, 15485, 16960, 18435, 19000}},
        // A Section 179 amount of 3000 uses up the 2560 of the first year by
        // itself: year 1 takes nothing (2560 - 3000 would be a negative
        // depreciation). Year 2 D = R(.4 x 17000) = 6800 -> 4100; year 3
        // 5160 -> 2450; year 4 D = 4180 = SL = R(10450 / 30 x 12), the switch,
        // held to 1475 a year until the basis 17000 in year 11.
        DecliningCase{"automobile_section_179_above_first_year_limit",
                      'Z',
                      0,
                      5,
                      0,
                      20000,
                      3000,
                      'A',
                      '0',
                      30187,
                      12,
                      true,
                      false,
                      {0, 4100, 6550, 8025, 9500, 10975, 12450, 13925, 15400, 16875, 17000}},
        // A car of 10 January 1989 has the caps of 1989, 2660, 4200, 2550 and
        // 1475: year 1 6/12 of 8000 -> 2660; year 2 D = R(.4 x 17340) = 6936 ->
        // 4200; year 3 D = R(.4 x 13140) = 5256 -> 2550; year 4 D = R(.4 x
        // 10590) = 4236 = SL = R(10590 / 30 x 12): switch, 1475 a year; year 11
        // the 265 left.
        DecliningCase{"automobile_caps_of_1989",
                      'Z',
                      0,
                      5,
                      0,
                      20000,
                      0,
                      'A',
                      '0',
                      11089,
                      12,
                      false,
                      false,
                      {2660, 6860, 9410, 10885, 12360, 13835, 15310, 16785, 18260, 19735, 20000}},
        // A car of 1991 has the caps of 1991, 2660, 4300, 2550 and 1575: year 1
        // 6/12 of 8000 -> 2660; year 2 D = R(.4 x 17340) = 6936 -> 4300; year 3
        // D = R(.4 x 13040) = 5216 -> 2550; year 4 D = R(.4 x 10490) = 4196 =
        // SL = R(10490 / 30 x 12): switch, 1575 a year; year 10 passes 20000.
        DecliningCase{"automobile_caps_of_1991",
                      'Z',
                      0,
                      5,
                      0,
                      20000,
                      0,
                      'A',
                      '0',
                      11091,
                      12,
                      false,
                      false,
                      {2660, 6960, 9510, 11085, 12660, 14235, 15810, 17385, 18960, 20000}},
        // A car of 2018, 60,000, held to 10,000, 16,000, 9,600 and 5,760: year 1
        // 6/12 of R(.4 x 60000) = 12000 -> 10000; year 2 D = R(.4 x 50000) =
        // 20000 -> 16000; year 3 D = R(.4 x 34000) = 13600 -> 9600; year 4 D =
        // R(.4 x 24400) = 9760 = SL = R(24400 / 30 x 12): switch, held to 5760
        // a year until the basis in year 8 (58640 + 5760 passes 60000).
        DecliningCase{"automobile_caps_of_2018",
                      'Z',
                      0,
                      5,
                      0,
                      60000,
                      0,
                      'A',
                      '0',
                      10518,
                      12,
                      false,
                      false,
                      {10000, 26000, 35600, 41360, 47120, 52880, 58640, 60000}},
        // A car of 2023, 70,000, held to 12,200, 19,500, 11,700 and 6,960: year 1
        // 6/12 of 28000 = 14000 -> 12200; year 2 D = R(.4 x 57800) = 23120 ->
        // 19500; year 3 D = R(.4 x 38300) = 15320 (SL 10942.86) -> 11700; year 4
        // D = R(.4 x 26600) = 10640 = SL = R(26600 / 30 x 12): switch, 6960 a
        // year; year 7 64280 + 6960 passes 70000.
        DecliningCase{"automobile_caps_of_2023",
                      'Z',
                      0,
                      5,
                      0,
                      70000,
                      0,
                      'A',
                      '0',
                      10523,
                      12,
                      false,
                      false,
                      {12200, 31700, 43400, 50360, 57320, 64280, 70000}},
        // A car of 2026, 80,000 with Section 179 of 5,000: basis 75,000. Year 1
        // 6/12 of R(.4 x 75000) = 15000, with S 20000 above 12,300: 12300 - 5000
        // = 7300; year 2 D = R(.4 x 67700) = 27080 -> 19800; year 3 D = R(.4 x
        // 47900) = 19160 -> 11900; year 4 D = R(.4 x 36000) = 14400 = SL: switch,
        // 7160 a year; year 9 74800 + 7160 passes 75000.
        DecliningCase{"automobile_caps_of_2026_with_section_179",
                      'Z',
                      0,
                      5,
                      0,
                      80000,
                      5000,
                      'A',
                      '0',
                      10526,
                      12,
                      false,
                      false,
                      {7300, 27100, 39000, 46160, 53320, 60480, 67640, 74800, 75000}}),
    [](const auto& info) { return std::string(info.param.name); });

// With Section 179 the basis is cost - S; the first-year limit leaves the same
// remainder as without it, so the later years follow the book above.
TEST(DecliningBalance, AutomobileSection179Basis) {
  AssetInput asset = one_book_asset('Z', 5, 20000, 30187);
  asset.books[0].sec179_or_salvage = 1000;
  asset.books[0].listed_or_bonus = 'A';
  const auto result = project_first(asset, settings(12, true));
  ASSERT_TRUE(result.has_value());
  EXPECT_DOUBLE_EQ(result->basis, 19000);
}

// Book digit "1" without the option runs on until less than 0.10 is left:
// remainders 1036.80, 622.08, 373.25, ..., 0.17, then R(.4 x .17) = .07 gives
// 9999.90 in year 23 (exactly 0.10 left, not less) and R(.4 x .10) = .04 ends
// the book at the basis in year 24.
TEST(DecliningBalance, DigitOneNeverSwitches) {
  AssetInput asset = one_book_asset('Z', 5, 10000, 10188);
  asset.books[0].book_digit = '1';
  const auto result = project_first(asset, settings(12, false));
  ASSERT_TRUE(result.has_value());
  EXPECT_NEAR(result->total(5), 8963.20, 1e-6);
  EXPECT_NEAR(result->total(6), 9377.92, 1e-6);
  EXPECT_NEAR(result->total(10), 9919.38, 1e-6);
  EXPECT_NEAR(result->total(23), 9999.90, 1e-6);
  EXPECT_DOUBLE_EQ(result->total(24), 10000);
  EXPECT_EQ(result->last_year(), 24);
}

// An adjustment added after the switch: the straight-line amount is set again
// from what is left. Z, 10,000, acquired 1/1/88; the adjustment of 200 dated
// 05/92 falls in year 5 (fiscal 92): 9424 + 200 = 9624, REM = 18, new amount
// R(376 / 18 x 12) = 250.67; year 6 9874.67; year 7 passes the floor.
TEST(DecliningBalance, AdjustmentAfterTheSwitchResetsTheAmount) {
  AssetInput asset = one_book_asset('Z', 5, 10000, 10188);
  asset.books[0].adjustment_date = 592;
  asset.books[0].adjustment_amount = 200;
  const auto result = project_first(asset, settings(12, false));
  ASSERT_TRUE(result.has_value());
  EXPECT_THAT(totals_of(*result),
              Pointwise(DoubleNear(1e-6),
                        std::vector<double>{2000, 5200, 7120, 8272, 9624, 9874.67, 10000}));
}

// An adjustment dated month 0 is added in year 1: 2000 + 100; year 2 then
// takes R(.4 x 7900) = 3160.
TEST(DecliningBalance, AdjustmentOfMonthZeroInYearOne) {
  AssetInput asset = one_book_asset('Z', 5, 10000, 10188);
  asset.books[0].adjustment_amount = 100;
  const auto result = project_first(asset, settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_DOUBLE_EQ(result->total(1), 2100);
  EXPECT_DOUBLE_EQ(result->total(2), 5260);
}

// "U" on personal property at 150 per cent under the mid-quarter answer, with
// a September year end: January is month 4 of fiscal 88, quarter 2. r = .3
// (single .3000000119), D = R(.3 x 10000) = 3000, year 1 R(3000 x .625) = 1875
// and FM = 7.5. Year 2: REM = 52.5, D = R(.3 x 8125) = 2437.50 against SL =
// 1857.14; year 3: REM 40.5, 1706.25 against 1685.19; year 4: REM 28.5,
// D = 1194.38 < SL = R(3981.25 / 28.5 x 12) = 1676.32, the switch; year 6
// passes the floor. An adjustment of 500 dated 09/88 closes fiscal 88 and is
// added in year 1; one dated 10/88 belongs to fiscal 89 and comes in year 2,
// before the switch, so the declining balance goes on from the new total:
// year 3 D = R(.3 x 5187.50) = 1556.25, year 4 SL = R(3631.25 / 28.5 x 12) =
// 1528.95 beats D = 1089.38.
TEST(DecliningBalance, MidQuarterWithSeptemberYearEndAndAdjustments) {
  struct Case {
    int adjustment_date;
    double adjustment_amount;
    std::vector<double> totals;
  };
  for (const Case& c : {Case{0, 0, {1875, 4312.50, 6018.75, 7695.07, 9371.39, 10000}},
                        Case{988, 500, {2375, 4662.50}},
                        Case{1088, 500, {1875, 4812.50, 6368.75, 7897.70, 9426.65, 10000}}}) {
    AssetInput asset = one_book_asset('U', 5, 10000, 11088);
    asset.books[0].adjustment_date = c.adjustment_date;
    asset.books[0].adjustment_amount = c.adjustment_amount;
    const auto result = project_first(asset, settings(9, false, true));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->abbreviation, "TxPrf");
    for (std::size_t i = 0; i < c.totals.size(); ++i) {
      EXPECT_NEAR(result->total(static_cast<int>(i) + 1), c.totals[i], 1e-6)
          << c.adjustment_date << " year " << i + 1;
    }
  }
}

TEST(DecliningBalance, ZeroLifeLeavesTheAssetOut) {
  AssetInput asset = one_book_asset('D', 0, 10000, 10188);
  asset.books[0].db_percent = 200;
  EXPECT_FALSE(project_first(asset, settings()).has_value());
}

TEST(DecliningBalance, BonusOfSalvageMethodsUnlessN) {
  // Blank flag: "C" and "D" take the bonus for every flag but "N". 10,000 with
  // the 2,000 bonus, January 1st: D = R(.4 x 8000) = 3200, year 1 = 5200.
  AssetInput asset = one_book_asset('D', 5, 10000, 10186);
  asset.books[0].db_percent = 200;
  asset.books[0].listed_or_bonus = ' ';
  auto result = project_first(asset, settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_DOUBLE_EQ(result->total(1), 5200);
  asset.books[0].listed_or_bonus = 'N';
  result = project_first(asset, settings());
  EXPECT_DOUBLE_EQ(result->total(1), 4000);
}

TEST(DecliningBalance, BonusCappedAtTwentyThousand) {
  // 200,000: 20 % is 40,000, capped to 20,000; D = R(.4 x 180000) = 72000;
  // January 1st: year 1 = 20000 + 72000.
  AssetInput asset = one_book_asset('D', 5, 200000, 10186);
  asset.books[0].db_percent = 200;
  asset.books[0].listed_or_bonus = 'Y';
  const auto result = project_first(asset, settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_DOUBLE_EQ(result->total(1), 92000);
}

TEST(DecliningBalance, InvestmentCreditReducesZ) {
  // 1987, option "G": cost - S - IC = 9000; D = 3600, year 1 = 1800.
  AssetInput asset = one_book_asset('Z', 5, 10000, 10187);
  asset.itc_option = 'G';
  asset.itc_amount = 1000;
  auto result = project_first(asset, settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_DOUBLE_EQ(result->basis, 9000);
  EXPECT_DOUBLE_EQ(result->total(1), 1800);
  // The internal book takes no credit.
  asset.books[1] = asset.books[0];
  const auto internal =
      project_book(asset, 2, settings(), ProjectionTables{testing::projection_tables(), {}});
  ASSERT_TRUE(internal.has_value());
  EXPECT_DOUBLE_EQ(internal->basis, 10000);
}

TEST(DecliningBalanceCap, YearlyLimits) {
  EXPECT_DOUBLE_EQ(declining_balance_cap(1, 3000, 0), 2560);
  EXPECT_DOUBLE_EQ(declining_balance_cap(1, 2000, 500), 2000);  // 2500 is within 2560
  EXPECT_DOUBLE_EQ(declining_balance_cap(1, 2100, 500), 2060);  // 2600 exceeds it
  EXPECT_DOUBLE_EQ(declining_balance_cap(1, 100, 3000), 0);     // S alone exceeds it
  EXPECT_DOUBLE_EQ(declining_balance_cap(2, 5000, 0), 4100);
  EXPECT_DOUBLE_EQ(declining_balance_cap(3, 5000, 0), 2450);
  EXPECT_DOUBLE_EQ(declining_balance_cap(4, 5000, 0), 1475);
  EXPECT_DOUBLE_EQ(declining_balance_cap(9, 1000, 0), 1000);
}

// The caps of a car placed in service in 2023: 12,200, 19,500, 11,700, then
// 6,960 a year.
TEST(DecliningBalanceCap, CapsOfTheYearPlacedInService) {
  struct Case {
    int year;
    double amount, s, capped;
  };
  const Case cases[] = {
      {1, 15000, 0, 12200},    // above the year-1 cap
      {1, 9000, 3000, 9000},   // 12000 with S is within it
      {1, 10000, 3000, 9200},  // 13000 with S is above it: 12200 - 3000
      {1, 500, 13000, 0},      // S alone is above it
      {2, 25000, 0, 19500},    // the year-2 cap
      {3, 12000, 0, 11700},    // the year-3 cap
      {4, 8000, 0, 6960},      // the later-years cap
      {7, 5000, 0, 5000},      // under the later-years cap
  };
  const methods::AutomobileLimits caps = methods::automobile_caps(20230614, false);
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(declining_balance_cap(c.year, c.amount, c.s, caps), c.capped)
        << "year " << c.year << " amount " << c.amount << " S " << c.s;
  }
}

}  // namespace
}  // namespace veldar::projection::compute
