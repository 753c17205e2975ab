// Cars with the special allowance ("C"): the allowance and the regular
// amounts held to the caps of the car's year, what the caps held back after
// the recovery period; a car of a year without the allowance; "C" on a
// method that has none.
#include "projection/compute/automobile_allowance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projection/compute/projection_test_support.h"

namespace veldar::projection::compute {
namespace {

using ::testing::DoubleNear;
using ::testing::HasSubstr;
using testing::one_book_asset;
using ::testing::Pointwise;
using testing::project_first;
using testing::settings;
using testing::totals_of;

struct CarCase {
  const char* name;
  char method = 'Z';
  int life = 5;
  double cost;
  double s = 0;
  float acquired;
  double allowance;  // what of the allowance the year-1 cap lets through
  std::vector<double> totals;
  const char* reason = "";  // words of the reason for none, "" when the car takes it
};

void PrintTo(const CarCase& c, std::ostream* os) { *os << c.name; }

class AutomobileWithAllowance : public ::testing::TestWithParam<CarCase> {};

TEST_P(AutomobileWithAllowance, HeldToTheCapsOfItsYear) {
  const CarCase& c = GetParam();
  AssetInput asset = one_book_asset(c.method, c.life, c.cost, c.acquired);
  asset.books[0].sec179_or_salvage = c.s;
  asset.books[0].listed_or_bonus = 'C';
  const auto result = project_first(asset, settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->allowance_asked);
  EXPECT_DOUBLE_EQ(result->special_allowance, c.allowance);
  if (std::string(c.reason).empty()) {
    EXPECT_TRUE(result->special_allowance_reason.empty()) << result->special_allowance_reason;
  } else {
    EXPECT_THAT(std::string(result->special_allowance_reason), HasSubstr(c.reason));
  }
  EXPECT_THAT(totals_of(*result), Pointwise(DoubleNear(1e-6), c.totals));
}

// "Z" over 5 years, half year: the regular amounts are 20, 32, 19.2, 11.52,
// 11.52 and 5.76 per cent of the basis left after the allowance (each year
// R(.4 x what is left), the straight line from year 4).
INSTANTIATE_TEST_SUITE_P(
    Cars, AutomobileWithAllowance,
    ::testing::Values(
        // 5 January 2023, 45,000 less Section 179 5,000: b = 40000, A = R(.8 x
        // 40000) = 32000. Regular on 8000: 1600, 2560, 1536, 921.60, 921.60,
        // 460.80. Caps of 2023 with the allowance: 20,200, 19,500, 11,700,
        // 6,960. Year 1: 32000 + 1600 = 33600 held to 20200 - 5000 = 15200.
        // Years 2-6 are under their caps: 17760, 19296, 20217.60, 21139.20,
        // 21600. The 18,400 held back: 6960, 6960, 4480.
        CarCase{.name = "sedan_of_2023_with_section_179",
                .cost = 45000,
                .s = 5000,
                .acquired = 10523,
                .allowance = 15200,  // what of 32000 the cap lets through
                .totals = {15200, 17760, 19296, 20217.60, 21139.20, 21600, 28560, 35520, 40000}},
        // 2 March 2026, 30,000 at 100 %: A = 30000 and nothing regular is
        // left. Year 1 held to 20,300; years 2-6 take 0; from year 7 the
        // later-years cap 7,160: 27460, then the last 2,540.
        CarCase{.name = "car_of_2026_all_allowance",
                .cost = 30000,
                .acquired = 30226,
                .allowance = 20300,
                .totals = {20300, 20300, 20300, 20300, 20300, 20300, 27460, 30000}},
        // A car cheap enough for every cap, 5,000 in January 2023: A = 4000,
        // regular on 1000: 200, 320, 192, 115.20, 115.20, 57.60, as a "B" book.
        CarCase{.name = "car_under_every_cap",
                .cost = 5000,
                .acquired = 10523,
                .allowance = 4000,
                .totals = {4200, 4520, 4712, 4827.20, 4942.40, 5000}},
        // "L" of 1 June 2019 runs as "Z": 40,000 at 100 %, caps 18,100, 16,100,
        // 9,700, 5,760. Year 1 18100, years 2-6 0, then 5760, 5760, 5760 and
        // the last 4,620.
        CarCase{.name = "luxury_car_of_2019",
                .method = 'L',
                .cost = 40000,
                .acquired = 60119,
                .allowance = 18100,
                .totals = {18100, 18100, 18100, 18100, 18100, 18100, 23860, 29620, 35380, 40000}},
        // 3 January 2006, when there was no allowance: A = 0, the caps of 2006
        // 2,960, 4,800, 2,850, 1,775. Regular on 20000: 4000, 6400, 3840,
        // 2304, 2304, 1152 held to 2960, 4800, 2850, 1775, 1775, 1152 (15312
        // in all); the 4,688 held back: 1775, 1775, 1138.
        CarCase{.name = "car_of_2006_without_the_allowance",
                .cost = 20000,
                .acquired = 10306,
                .allowance = 0,
                .totals = {2960, 7760, 10610, 12385, 14160, 15312, 17087, 18862, 20000},
                .reason = "placed in service then"},
        // 3 March 2003, before the 50 % rate: 30,000 at 30 %, A = 9000, and the
        // year-1 cap of 30 % property, 7,660 (then 4,900, 2,950, 1,775).
        // Regular on 21000: 4200, 6720, 4032, 2419.20, 2419.20, 1209.60 held to
        // 7660 (13200 above it), 4900, 2950, 1775, 1775, 1209.60 (20269.60 in
        // all); the 9,730.40 held back: five years of 1775 and 855.40.
        CarCase{.name = "car_of_2003_at_30_percent",
                .cost = 30000,
                .acquired = 30303,
                .allowance = 7660,
                .totals = {7660, 12560, 15510, 17285, 19060, 20269.60, 22044.60, 23819.60, 25594.60,
                           27369.60, 29144.60, 30000}},
        // 1 June 2001, before the first allowance: A = 0, and so the year-1 cap
        // of 2001 without it, 3,060 (then 4,900, 2,950, 1,775). Regular on
        // 20000 held to 3060, 4900, 2950, 1775, 1775, 1152 (15612); the 4,388
        // held back: 1775, 1775, 838.
        CarCase{.name = "car_of_2001_before_the_allowance",
                .cost = 20000,
                .acquired = 60101,
                .allowance = 0,
                .totals = {3060, 7960, 10910, 12685, 14460, 15612, 17387, 19162, 20000},
                .reason = "before 11 September 2001"},
        // "C" on straight line: no allowance and no caps, 2000 a year from
        // 1 January 2023 (FM 12).
        CarCase{.name = "straight_line_takes_none",
                .method = 'S',
                .cost = 10000,
                .acquired = 10123,
                .allowance = 0,
                .totals = {2000, 4000, 6000, 8000, 10000},
                .reason = "only under method Z or L"}),
    [](const auto& info) { return std::string(info.param.name); });

// The adjustment is added once to the running sum, in its fiscal year: the
// sedan of 2023 above with 500 dated 06/24 (year 2): 15200, 17760 + 500 =
// 18260, 19796, 20717.60, 21639.20, 22100, 29060, 36020; year 9 36020 + 4480
// passes the basis, 40000.
TEST(AutomobileWithAllowance, AdjustmentAddedOnce) {
  AssetInput asset = one_book_asset('Z', 5, 45000, 10523);
  asset.books[0].sec179_or_salvage = 5000;
  asset.books[0].listed_or_bonus = 'C';
  asset.books[0].adjustment_date = 624;
  asset.books[0].adjustment_amount = 500;
  const auto result = project_first(asset, settings());
  ASSERT_TRUE(result.has_value());
  EXPECT_THAT(
      totals_of(*result),
      Pointwise(DoubleNear(1e-6), std::vector<double>{15200, 18260, 19796, 20717.60, 21639.20,
                                                      22100, 29060, 36020, 40000}));
}

// The recovery period of a 5-year "Z": six fiscal years, whatever the
// quarter (first-year months 6, 10.5, 7.5, 4.5, 1.5 and 54 to 58.5 months
// after them); a 7-year one eight.
TEST(AutomobileWithAllowance, RecoveryYears) {
  struct Case {
    int life;
    float acquired;
    bool mid_quarter;
    int years;
  };
  const Case cases[] = {
      {5, 10523, false, 6}, {5, 10523, true, 6},  {5, 40523, true, 6},
      {5, 70523, true, 6},  {5, 100523, true, 6}, {7, 10523, false, 8},
  };
  for (const Case& c : cases) {
    const AssetInput asset = one_book_asset('Z', c.life, 10000, c.acquired);
    const ProjectionSettings s = settings(12, false, c.mid_quarter);
    const AssetDates dates = derive_asset_dates(c.acquired, 12, s.years);
    const BookPlan plan = plan_book(asset.books[0], 'P', dates, {});
    const BookCase book{1, asset.books[0], plan, asset, dates, s, {}};
    EXPECT_EQ(recovery_years(book), c.years) << c.life << " " << c.acquired;
  }
}

}  // namespace
}  // namespace veldar::projection::compute
