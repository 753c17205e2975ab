#include "quarterly/percentages.h"

#include <gtest/gtest.h>

#include <array>

namespace veldar::quarterly {
namespace {

struct Case {
  const char* what;
  std::array<double, 4> sums;
  std::array<double, 4> percent;
  bool warning;
};

TEST(Percentages, SharesRoundedBalancedAndTheFortyPercentWarning) {
  const Case cases[] = {
      // 33.3 three times is 99.9: the first quarter takes the missing 0.1.
      {"thirds", {1, 1, 1, 0}, {33.4, 33.3, 33.3, 0}, false},
      // The missing 0.1 goes to the first quarter above 0, never the fourth.
      {"thirds after an empty first quarter", {0, 1, 1, 1}, {0, 33.4, 33.3, 33.3}, false},
      // 2 of 5 is exactly 40 %.
      {"exactly 40 %", {3, 0, 0, 2}, {60, 0, 0, 40}, true},
      // 39.96 % rounds to 40.0 and is set back to 39.9; 60.04 % rounds to
      // 60.0 and balancing gives it the 0.1.
      {"39.96 %", {6004, 0, 0, 3996}, {60.1, 0, 0, 39.9}, false},
      {"all in the fourth quarter", {0, 0, 0, 5}, {0, 0, 0, 100}, true},
      // 0.15 % three times rounds to 0.2 each and 99.55 % to 99.6: 100.2,
      // taken back 0.1 at a time from the first quarters above 0.1.
      {"rounded up too far", {1.5, 1.5, 1.5, 995.5}, {0.1, 0.1, 0.2, 99.6}, true},
      // 0.05 % rounds to 0.1 and 99.95 % to 100.0: 100.1, but no quarter
      // before the fourth holds more than 0.1, and the fourth is never changed.
      {"nothing to take from", {1, 0, 0, 1999}, {0.1, 0, 0, 100}, true},
      // A negative cost gives a negative share, shown as its magnitude.
      {"negative cost", {-100, 200, 0, 0}, {100, 200, 0, 0}, false},
  };
  for (const Case& c : cases) {
    const QuarterPercentages p = percentages(c.sums);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(p.quarter[k], c.percent[k], 1e-9) << c.what << ", quarter " << k + 1;
    }
    EXPECT_EQ(p.total, 100) << c.what;
    EXPECT_EQ(p.warning, c.warning) << c.what;
  }
}

TEST(Percentages, NoAcquisitionsGiveZerosAndNoWarning) {
  const QuarterPercentages p = percentages({0, 0, 0, 0});
  EXPECT_EQ(p.quarter, (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_EQ(p.total, 0);
  EXPECT_FALSE(p.warning);
}

TEST(Percentages, CostsThatCancelOutGiveZeros) {
  const QuarterPercentages p = percentages({500, -500, 0, 0});
  EXPECT_EQ(p.quarter, (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_EQ(p.total, 0);
}

TEST(Percentages, BalancingThatCannotMoveTheSumEnds) {
  // T = 2000; the first two quarters' shares of 5e18 % cancel, the third
  // rounds to 0.1 and the fourth to 100.0: 100.1, and taking 0.1 from 5e18
  // changes nothing.
  const QuarterPercentages p = percentages({1e20, -1e20, 1, 1999});
  EXPECT_DOUBLE_EQ(p.quarter[0], 5e18);
  EXPECT_DOUBLE_EQ(p.quarter[1], 5e18);
  EXPECT_NEAR(p.quarter[2], 0.1, 1e-9);
  EXPECT_EQ(p.quarter[3], 100);
  EXPECT_TRUE(p.warning);
}

}  // namespace
}  // namespace veldar::quarterly
