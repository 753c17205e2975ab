// The special allowance in the projection: at each rate code and by the date
// on both sides of the cut-offs, in the declining balance of "Z" and the
// straight line of "H", "S" and "M", beside Section 179, under the quarter
// rule and a first year of no months; and the books the law gives none.
#include "projection/compute/special_allowance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projection/compute/projection_test_support.h"

namespace veldar::projection::compute {
namespace {

using ::testing::DoubleNear;
using ::testing::HasSubstr;
using ::testing::Pointwise;
using testing::one_book_asset;
using testing::project_first;
using testing::settings;
using testing::totals_of;

struct AllowanceCase {
  const char* name;
  char method;
  int life;
  int months = 0;
  int db_percent = 0;
  double cost = 10000;
  double s = 0;
  char flag = 'B';
  float acquired = 10124;
  char property_type = 'P';
  bool mid_quarter = false;
  double allowance = 0;
  const char* reason = "";     // words of the reason for none, "" when the book takes it
  std::vector<double> totals;  // every year to the end, or the first years of `last_year`
  int last_year = 0;           // 0: the last of `totals`
};

void PrintTo(const AllowanceCase& c, std::ostream* os) { *os << c.name; }

class SpecialAllowance : public ::testing::TestWithParam<AllowanceCase> {};

TEST_P(SpecialAllowance, TakenInYearOneAndTheRestOnWhatItLeaves) {
  const AllowanceCase& c = GetParam();
  AssetInput asset = one_book_asset(c.method, c.life, c.cost, c.acquired, c.property_type);
  BookInput& book = asset.books[0];
  book.life_months = c.months;
  book.db_percent = c.db_percent;
  book.sec179_or_salvage = c.s;
  book.listed_or_bonus = c.flag;
  const auto result = project_first(asset, settings(12, false, c.mid_quarter));
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->allowance_asked);
  EXPECT_DOUBLE_EQ(result->special_allowance, c.allowance);
  if (std::string(c.reason).empty()) {
    EXPECT_TRUE(result->special_allowance_reason.empty()) << result->special_allowance_reason;
  } else {
    EXPECT_THAT(std::string(result->special_allowance_reason), HasSubstr(c.reason));
  }
  const int last_year = c.last_year == 0 ? static_cast<int>(c.totals.size()) : c.last_year;
  EXPECT_EQ(result->last_year(), last_year);
  std::vector<double> first_years = totals_of(*result);
  first_years.resize(c.totals.size());
  EXPECT_THAT(first_years, Pointwise(DoubleNear(1e-6), c.totals));
}

// "Z" over 5 years, 10,000, half year, r = .4 (single .4000000059604645):
// with the allowance A the regular amounts are those of 10,000 - A, 20, 32,
// 19.2, 11.52, 11.52 and 5.76 per cent of it (each year R(.4 x what is left),
// the straight line from year 4, as in the table without the allowance), and
// year 1 = A + .2 x (10000 - A).
//   20 %: 2000 + 1600 = 3600; + 2560 = 6160; + 1536 = 7696; + 921.60 = 8617.60;
//         + 921.60 = 9539.20; then 10000
//   30 %: 3000 + 1400 = 4400; + 2240 = 6640; + 1344 = 7984; + 806.40 = 8790.40;
//         + 806.40 = 9596.80; then 10000
//   40 %: 4000 + 1200 = 5200; + 1920 = 7120; + 1152 = 8272; + 691.20 = 8963.20;
//         + 691.20 = 9654.40; then 10000
//   50 %: 5000 + 1000 = 6000; + 1600 = 7600; + 960 = 8560; + 576 = 9136;
//         + 576 = 9712; then 10000
//   60 %: 6000 + 800 = 6800; + 1280 = 8080; + 768 = 8848; + 460.80 = 9308.80;
//         + 460.80 = 9769.60; then 10000
//   80 %: 8000 + 400 = 8400; + 640 = 9040; + 384 = 9424; + 230.40 = 9654.40;
//         + 230.40 = 9884.80; then 10000
//  100 %: 10000 in year 1, and the book ends there.
// The explicit rates hold whatever the date (1/2/19 would be 100 % by date).
const std::vector<double> k20 = {3600, 6160, 7696, 8617.60, 9539.20, 10000};
const std::vector<double> k30 = {4400, 6640, 7984, 8790.40, 9596.80, 10000};
const std::vector<double> k40 = {5200, 7120, 8272, 8963.20, 9654.40, 10000};
const std::vector<double> k50 = {6000, 7600, 8560, 9136, 9712, 10000};
const std::vector<double> k60 = {6800, 8080, 8848, 9308.80, 9769.60, 10000};
const std::vector<double> k80 = {8400, 9040, 9424, 9654.40, 9884.80, 10000};
const std::vector<double> k100 = {10000};
// The same book without the allowance.
const std::vector<double> kNone = {2000, 5200, 7120, 8272, 9424, 10000};

INSTANTIATE_TEST_SUITE_P(
    Rates, SpecialAllowance,
    ::testing::Values(
        AllowanceCase{.name = "rate_20", .method = 'Z', .life = 5, .flag = '2',
                      .acquired = 10219, .allowance = 2000, .totals = k20},
        AllowanceCase{.name = "rate_30", .method = 'Z', .life = 5, .flag = '3',
                      .acquired = 10219, .allowance = 3000, .totals = k30},
        AllowanceCase{.name = "rate_40", .method = 'Z', .life = 5, .flag = '4',
                      .acquired = 10219, .allowance = 4000, .totals = k40},
        AllowanceCase{.name = "rate_50", .method = 'Z', .life = 5, .flag = '5',
                      .acquired = 10219, .allowance = 5000, .totals = k50},
        AllowanceCase{.name = "rate_60", .method = 'Z', .life = 5, .flag = '6',
                      .acquired = 10219, .allowance = 6000, .totals = k60},
        AllowanceCase{.name = "rate_80", .method = 'Z', .life = 5, .flag = '8',
                      .acquired = 10219, .allowance = 8000, .totals = k80},
        AllowanceCase{.name = "rate_100", .method = 'Z', .life = 5, .flag = 'F',
                      .acquired = 10219, .allowance = 10000, .totals = k100},
        // A disaster-zone rate in the years the allowance by date lapsed.
        AllowanceCase{.name = "zone_rate_of_2006", .method = 'Z', .life = 5, .flag = '5',
                      .acquired = 60106, .allowance = 5000, .totals = k50}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ByDate, SpecialAllowance,
    ::testing::Values(
        AllowanceCase{.name = "day_before_28_september_2017", .method = 'Z', .life = 5,
                      .acquired = 92717, .allowance = 5000, .totals = k50},
        AllowanceCase{.name = "from_28_september_2017", .method = 'Z', .life = 5,
                      .acquired = 92817, .allowance = 10000, .totals = k100},
        AllowanceCase{.name = "day_before_20_january_2025", .method = 'Z', .life = 5,
                      .acquired = 11925, .allowance = 4000, .totals = k40},
        AllowanceCase{.name = "from_20_january_2025", .method = 'Z', .life = 5,
                      .acquired = 12025, .allowance = 10000, .totals = k100},
        // A laptop of 15 March 2024, 1,500 at 60 %: A = 900, regular on 600.
        // Year 1 900 + 6/12 of R(.4 x 600) = 120: 1020; year 2 R(.4 x 480) =
        // 192: 1212; year 3 R(.4 x 288) = 115.20: 1327.20; year 4 R(.4 x
        // 172.80) = 69.12 = SL R(172.80 / 30 x 12): switch, 1396.32; year 5
        // 1465.44; year 6 passes 1500.
        AllowanceCase{.name = "laptop_of_2024", .method = 'Z', .life = 5, .cost = 1500,
                      .acquired = 31524, .allowance = 900,
                      .totals = {1020, 1212, 1327.20, 1396.32, 1465.44, 1500}},
        // A workstation of 10 February 2026 over 7 years, 8,000 at 100 %.
        AllowanceCase{.name = "workstation_of_2026", .method = 'Z', .life = 7, .cost = 8000,
                      .acquired = 21026, .allowance = 8000, .totals = {8000}},
        // Furniture under "H" over 7 years, 15 May 2024, 14,000 less salvage
        // 1,400: b = 12600, A = R(.6 x 12600) = 7560, annual R(5040 / 7) = 720.
        // Year 1 7560 + 6/12 x 720 = 7920; 720 a year to 12240 in year 7; the
        // basis in year 8 = L + 1.
        AllowanceCase{.name = "furniture_h_of_2024", .method = 'H', .life = 7, .cost = 14000,
                      .s = 1400, .acquired = 51524, .allowance = 7560,
                      .totals = {7920, 8640, 9360, 10080, 10800, 11520, 12240, 12600}},
        // "M" on personal property, 1 January 2015 at an explicit 50 %: A = 5000,
        // annual R(5000 / 10) = 500, 6 months in year 1: 5250, then 500 a year
        // to 9750 in year 10 and the basis in year 11.
        AllowanceCase{.name = "modified_straight_line_of_2015", .method = 'M', .life = 10,
                      .flag = '5', .acquired = 10115, .allowance = 5000,
                      .totals = {5250, 5750, 6250, 6750, 7250, 7750, 8250, 8750, 9250, 9750,
                                 10000}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    WithOtherRules, SpecialAllowance,
    ::testing::Values(
        // Cost 10,000, Section 179 2,000, 1 July 2023 at 80 %: b = 8000,
        // A = 6400, regular on 1600: 320, 512, 307.20, 184.32, 184.32, 92.16.
        // Year 1 6400 + 320 = 6720; 7232; 7539.20; 7723.52; 7907.84; 8000.
        AllowanceCase{.name = "section_179_then_allowance_then_recovery", .method = 'Z',
                      .life = 5, .s = 2000, .acquired = 70123, .allowance = 6400,
                      .totals = {6720, 7232, 7539.20, 7723.52, 7907.84, 8000}},
        // November 2024 under the mid-quarter answer, 60 %: A = 6000 whole;
        // the regular 1600 a full year on 4000 is cut to R(1600 x .125) = 200:
        // 6200. Then FM 1.5: R(.4 x 3800) = 1520; R(.4 x 2280) = 912;
        // R(.4 x 1368) = 547.20 (SL R(1368 / 34.5 x 12) = 475.83); year 5
        // R(.4 x 820.80) = 328.32 < SL R(820.80 / 22.5 x 12) = 437.76: switch;
        // year 6 passes 10000.
        AllowanceCase{.name = "fourth_quarter_cuts_only_the_regular_amount", .method = 'Z',
                      .life = 5, .acquired = 110124, .mid_quarter = true, .allowance = 6000,
                      .totals = {6200, 7720, 8632, 9179.20, 9616.96, 10000}},
        // "S" acquired on 16 December 2024: no months in year 1, but the
        // allowance of 60 % is whole there: 3600. Later years R(2400 / 5) =
        // 480: 4080, 4560, 5040, 5520, and the basis in year 6 = L + 1.
        AllowanceCase{.name = "first_year_of_no_months_keeps_the_allowance", .method = 'S',
                      .life = 5, .cost = 6000, .acquired = 121624, .allowance = 3600,
                      .totals = {3600, 4080, 4560, 5040, 5520, 6000}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    NoneByLaw, SpecialAllowance,
    ::testing::Values(
        // 27.5 years, 100,000, January 2023: 11.5 / 12 of R(100000 / 27.5) =
        // 3636.36 is 3484.84, as without the flag; the basis in year 28.
        AllowanceCase{.name = "residential_rental_building", .method = 'Z', .life = 27,
                      .months = 6, .cost = 100000, .acquired = 10223, .property_type = 'R',
                      .reason = "over 20 years", .totals = {3484.84, 7121.20},
                      .last_year = 28},
        // ADS on personal property: 6/12 of 2000, then 2000 a year.
        AllowanceCase{.name = "alternative_depreciation_system", .method = 'V', .life = 5,
                      .reason = "takes no special allowance",
                      .totals = {1000, 3000, 5000, 7000, 9000, 10000}},
        // "D" at 200 % from 1 January 2024, FM 12, and without the old bonus:
        // 4000; R(.4 x 6000) = 2400; R(.4 x 3600) = 1440; year 4 R(.4 x 2160)
        // = 864 < SL R(2160 / 24 x 12) = 1080: switch; year 5 reaches 10000.
        AllowanceCase{.name = "declining_balance_of_the_books", .method = 'D', .life = 5,
                      .db_percent = 200, .reason = "takes no special allowance",
                      .totals = {4000, 6400, 7840, 8920, 10000}},
        AllowanceCase{.name = "gap_of_2005_to_2007_by_date", .method = 'Z', .life = 5,
                      .acquired = 60106, .reason = "placed in service then", .totals = kNone},
        AllowanceCase{.name = "before_the_first_allowance", .method = 'Z', .life = 5, .flag = '3',
                      .acquired = 60100, .reason = "before 11 September 2001",
                      .totals = kNone}),
    [](const auto& info) { return std::string(info.param.name); });

// The flags that do not ask for the allowance: a book projects as it always
// did and carries neither an amount nor a reason.
TEST(SpecialAllowance, OtherFlagsAskForNone) {
  for (const char flag : {' ', 'N', 'Y', 'A', '7', 'Q'}) {
    AssetInput asset = one_book_asset('Z', 5, 10000, 10124);
    asset.books[0].listed_or_bonus = flag;
    const auto result = project_first(asset, settings());
    ASSERT_TRUE(result.has_value()) << flag;
    EXPECT_FALSE(result->allowance_asked) << flag;
    EXPECT_EQ(result->special_allowance, 0) << flag;
    EXPECT_TRUE(result->special_allowance_reason.empty()) << flag;
  }
}

TEST(SpecialAllowance, AmountOnTheBasis) {
  struct Case {
    int percent;
    double basis, amount;
  };
  const Case cases[] = {
      {80, 8000, 6400},
      {50, 1234.57, 617.28},  // 617.285, an exact half cent, rounds down
      {60, 1234.57, 740.74},  // 740.742
      {100, 9833.33, 9833.33},
      {0, 5000, 0},
      {50, 0, 0},
      {50, -100, 0},  // S above the cost leaves nothing to take
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(special_allowance_amount(c.percent, c.basis), c.amount)
        << c.percent << " % of " << c.basis;
  }
}

}  // namespace
}  // namespace veldar::projection::compute
