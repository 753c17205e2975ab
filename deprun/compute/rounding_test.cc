/*
 * Pins which way halves and near-halves round, in double and in single precision, and the empty
 * result for a zero divisor.
 */
#include "deprun/compute/rounding.h"

#include <gtest/gtest.h>

namespace veldar::deprun::compute {
namespace {

TEST(RoundWhole, HalfRoundsUp) {
  EXPECT_EQ(round_whole(2.5), 3);
  EXPECT_EQ(round_whole(2.4999), 2);
  // std::round would give -3 here, since it takes halves away from zero.
  EXPECT_EQ(round_whole(-2.5), -2);
  EXPECT_EQ(round_whole(-2.6), -3);
}

TEST(RoundCentsSingle, HalfCentRoundsUpInSinglePrecision) {
  // The Section 179 form adds 0.5 rather than the cent rule's
  // 0.4999999888241291: 12.5 -> 13.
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
