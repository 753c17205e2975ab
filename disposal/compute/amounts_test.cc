#include "disposal/compute/amounts.h"

#include <gtest/gtest.h>

#include <string>

namespace veldar::disposal::compute {
namespace {

// One half and 11 x 2^-27, worked by hand: 2^27 = 134,217,728, and
// 2^-27 = 5^27 / 10^27 = 0.000000007450580596923828125 (5^27 =
// 7,450,580,596,923,828,125), so 11 x 2^-27 = 0.000000081956386566162109375:
// 11 / 134,217,728, some 82 billionths. With 27 binary places the sum is a
// double exactly; to 16 digits it reads 0.5000000819563866.
TEST(RoundCentsHalfUp, TheConstantIsOneHalfAndElevenTwoToTheMinus27) {
  EXPECT_EQ(kCentHalfUpConstant, 0.500000081956386566162109375);
  EXPECT_EQ(kCentHalfUpConstant, 0.5000000819563866);
}

TEST(RoundCentsHalfUp, AHalfCentAndALittleBelowRoundUp) {
  struct Case {
    double amount;
    double expected;
  } const cases[] = {
      {0.125, 0.13},         // an exact half cent goes up
      {2.675, 2.68},         // held as 2.67499999999999982...: still up
      {0.0049999995, 0.01},  // 0.49999995 + 0.50000008 passes 1
      {0.0049999, 0.00},     // 0.49999 does not
      {1234.564, 1234.56},  {1234.5, 1234.50}, {0, 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(round_cents_half_up(c.amount), c.expected) << c.amount;
}

TEST(AmountLimit, OneHundredMillionIsRefused) {
  EXPECT_FALSE(too_large(99999999.99));
  EXPECT_TRUE(too_large(100000000.0));
  EXPECT_TRUE(too_large(123456789.0));
}

TEST(AmountEditText, TwoDecimalsPaddedToEleven) {
  struct Case {
    double amount;
    const char* expected;
  } const cases[] = {
      {1234.5, "1234.50    "},    // one decimal: "0" appended
      {100, "100.00     "},       // no point: ".00" appended
      {1234.567, "1234.57    "},  // rounded to cents half up, as a typed amount is
      {1234.564, "1234.56    "}, {12345678.99, "12345678.99"},  // the widest amount below the limit
      {0.5, ".50        "},                                     // no "0" before the point
      {0.05, ".05        "},     {7, "7.00       "},
      {-2.5, "-2.50      "},    // a negative amount keeps its sign
      {-0.004, ".00        "},  // and one that rounds to nothing loses it
  };
  for (const auto& c : cases) EXPECT_EQ(amount_edit_text(c.amount), c.expected) << c.amount;
}

// A stored amount is the nearest double to its cents: 8.20 is held as
// 8.1999999999999992894572642398998141, whose sixteen significant digits
// are 8.199999999999999, and 9,337.05 as 9337.0499999999992724042385816574.
// The field starts from the amount rounded to its cents, so that Enter
// through it stores what was there.
TEST(AmountStartText, AStoredAmountStartsFromItsCents) {
  struct Case {
    double stored;
    const char* expected;
  } const cases[] = {
      {8.20, "8.20       "},
      {9337.05, "9337.05    "},
      {0.29, ".29        "},  // 0.28999999999999998002
      {12345678.99, "12345678.99"},
  };
  for (const auto& c : cases) EXPECT_EQ(amount_start_text(c.stored), c.expected) << c.stored;
}

// Every cent amount up to 10,000.00, shown and confirmed unchanged, comes
// back as the same number.
TEST(AmountStartText, ConfirmingAnUnchangedAmountStoresItAgain) {
  for (long cents = 1; cents <= 1000000; ++cents) {
    const double stored = static_cast<double>(cents) / 100;
    const double confirmed = round_cents_half_up(std::stod(amount_start_text(stored)));
    ASSERT_EQ(confirmed, stored) << cents << " cents";
  }
}

TEST(AmountStartText, ZeroStartsFromZeros) {
  EXPECT_EQ(amount_start_text(0), "00000000.00");
  EXPECT_EQ(amount_start_text(250.1), "250.10     ");
}

}  // namespace
}  // namespace veldar::disposal::compute
