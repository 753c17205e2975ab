#include "deprun/compute/rounding.h"

#include <gtest/gtest.h>

namespace veldar::deprun::compute {
namespace {

struct CentCase {
  double x;
  double expected;
};

// Amounts chosen to be exact binary fractions where the half cent matters:
// 0.125 is exactly one eighth, so x * 100 is exactly 12.5 and the constant
// 0.4999999888241291 lifts it to 12.9999999888..., which INT takes down.
TEST(RoundCents, ExactHalfCentRoundsDownEverythingAboveRoundsUp) {
  const CentCase cases[] = {
      {0.125, 0.12},        // exact half cent: down
      {10.625, 10.62},      // exact half cent: down
      {1500.375, 1500.37},  // exact half cent: down
      {0.12500001, 0.13},   // a hair above the half: up
      {10.6251, 10.63},
      {1049.99997, 1050.00},  // a single-precision rate's tail is taken up
      {2099.99993, 2100.00},
      {1234.564, 1234.56},
      {0, 0},
      {-0.125, -0.13},  // INT is the floor: -12.5 + 0.49999999 = -12.00000001 -> -13
      {-1.004, -1.00},
  };
  for (const CentCase& c : cases) {
    EXPECT_DOUBLE_EQ(round_cents(c.x), c.expected) << c.x;
  }
}

TEST(RoundCents, TheConstantIsJustBelowOneHalf) {
  EXPECT_LT(kCentRoundingConstant, 0.5);
  EXPECT_GT(kCentRoundingConstant, 0.49999998);
}

TEST(RoundWhole, HalfRoundsUp) {
  EXPECT_EQ(round_whole(2.5), 3);
  EXPECT_EQ(round_whole(2.4999), 2);
  EXPECT_EQ(round_whole(-2.5), -2);
  EXPECT_EQ(round_whole(-2.6), -3);
}

TEST(RoundCentsSingle, HalfCentRoundsUpInSinglePrecision) {
  // The Section 179 form adds 0.5 rather than the constant: 12.5 -> 13.
  EXPECT_EQ(round_cents_single(0.125f), 0.13f);
  EXPECT_EQ(round_cents_single(12.345f), 12.35f);
  EXPECT_EQ(round_cents_single(1000.0f), 1000.0f);
  EXPECT_EQ(round_cents_single(4.444f), 4.44f);
}

TEST(Divide, ZeroDivisorGivesNothing) {
  EXPECT_FALSE(divide(6, 0).has_value());
  EXPECT_DOUBLE_EQ(*divide(6, 9.5), 6 / 9.5);
}

}  // namespace
}  // namespace veldar::deprun::compute
