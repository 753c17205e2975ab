#include "common/methods/rounding.h"

#include <gtest/gtest.h>

namespace veldar::methods {
namespace {

struct CentCase {
  double x;
  double expected;
};

// Amounts chosen to be exact binary fractions where the half cent matters:
// 0.125 is exactly one eighth, so x * 100 is exactly 12.5 and the constant
// 0.4999999888241291 lifts it to 12.9999999888..., which INT takes down.
TEST(RoundCentsHalfDown, ExactHalfCentRoundsDownEverythingAboveRoundsUp) {
  const CentCase cases[] = {
      {0.125, 0.12},                                 // exact half cent: down
      {10.625, 10.62},                               // exact half cent: down
      {1500.375, 1500.37},                           // exact half cent: down
      {0.12500001, 0.13},                            // a hair above the half: up
      {10.6251, 10.63},      {1049.99997, 1050.00},  // a single-precision rate's tail is taken up
      {2099.99993, 2100.00}, {1234.564, 1234.56},   {0, 0},
      {-0.125, -0.13},  // INT is the floor: -12.5 + 0.49999999 = -12.00000001 -> -13
      {-1.004, -1.00},
  };
  for (const CentCase& c : cases) {
    EXPECT_DOUBLE_EQ(round_cents_half_down(c.x), c.expected) << c.x;
  }
}

// 100 x rounds up once its fraction reaches 1 - 0.4999999888241291, that is
// 0.5000000111758709: a fraction of 0.50000001 stays below (12.50000001 +
// 0.49999998882 = 12.99999999882), one of 0.500000012 passes
// (13.00000000082); likewise at 777.5. Both margins are far wider than a
// double's error at these sizes.
TEST(RoundCentsHalfDown, UpOnlyFromElevenBillionthsOfACentAboveTheHalf) {
  const CentCase cases[] = {
      {0.1250000001, 0.12},
      {0.12500000012, 0.13},
      {7.7750000001, 7.77},
      {7.77500000012, 7.78},
  };
  for (const CentCase& c : cases) {
    EXPECT_DOUBLE_EQ(round_cents_half_down(c.x), c.expected) << c.x;
  }
}

TEST(RoundCentsHalfDown, TheConstantIsThreeTwoToTheMinus28BelowOneHalf) {
  EXPECT_EQ(kCentHalfDownConstant, 0.5 - 3.0 / 268435456.0);
  EXPECT_LT(kCentHalfDownConstant, 0.5);
  EXPECT_GT(kCentHalfDownConstant, 0.49999998);
}

}  // namespace
}  // namespace veldar::methods
