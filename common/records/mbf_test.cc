#include "common/records/mbf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "common/records/encoding_error.h"

namespace veldar::records::mbf {
namespace {

struct SingleCase {
  const char* name;
  double value;
  SingleBytes bytes;
};

void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }

// Worked by hand: value = (1 + f/2^23) * 2^(e-129).
//   1.0    = 1.0  * 2^0   -> e = 129 (0x81), f = 0
//   0.5    = 1.0  * 2^-1  -> e = 128 (0x80)
//   10.0   = 1.25 * 2^3   -> e = 132 (0x84), f = .01b -> 0x200000
//   123186 = 2^16 + 57650 -> e = 145 (0x91), f = 57650 * 2^7 = 0x709900
//   2^-128 is the smallest: e = 1; the largest has e = 255 and every fraction bit.
class SingleVectors : public ::testing::TestWithParam<SingleCase> {};

TEST_P(SingleVectors, EncodesAndDecodesExactly) {
  const SingleCase& c = GetParam();
  EXPECT_EQ(encode_single(c.value), c.bytes);
  EXPECT_EQ(decode_single(c.bytes), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, SingleVectors,
    ::testing::Values(SingleCase{"One", 1.0, {0x00, 0x00, 0x00, 0x81}},
                      SingleCase{"Half", 0.5, {0x00, 0x00, 0x00, 0x80}},
                      SingleCase{"MinusOne", -1.0, {0x00, 0x00, 0x80, 0x81}},
                      SingleCase{"Ten", 10.0, {0x00, 0x00, 0x20, 0x84}},
                      SingleCase{"Date123186", 123186.0, {0x00, 0x99, 0x70, 0x91}},
                      SingleCase{"Zero", 0.0, {0x00, 0x00, 0x00, 0x00}},
                      SingleCase{"Smallest", std::ldexp(1.0, -128), {0x00, 0x00, 0x00, 0x01}},
                      SingleCase{"Largest",
                                 std::ldexp(std::ldexp(1.0, 24) - 1, 126 - 23),
                                 {0xFF, 0xFF, 0x7F, 0xFF}}),
    [](const ::testing::TestParamInfo<SingleCase>& i) { return std::string(i.param.name); });

TEST(MbfDouble, HandWorkedVectors) {
  EXPECT_EQ(encode_double(1.0), (DoubleBytes{0, 0, 0, 0, 0, 0, 0x00, 0x81}));
  EXPECT_EQ(encode_double(-1.0), (DoubleBytes{0, 0, 0, 0, 0, 0, 0x80, 0x81}));
  EXPECT_EQ(encode_double(0.5), (DoubleBytes{0, 0, 0, 0, 0, 0, 0x00, 0x80}));
  EXPECT_EQ(encode_double(10.0), (DoubleBytes{0, 0, 0, 0, 0, 0, 0x20, 0x84}));
  EXPECT_EQ(encode_double(0.0), DoubleBytes{});
  EXPECT_EQ(decode_double(DoubleBytes{0, 0, 0, 0, 0, 0, 0x20, 0x84}), 10.0);
  // The largest IEEE double below 2^127: 52 fraction bits set, padded with 000.
  double largest = std::ldexp(std::ldexp(1.0, 53) - 1, 126 - 52);
  DoubleBytes bytes = {0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF};
  EXPECT_EQ(encode_double(largest), bytes);
  EXPECT_EQ(decode_double(bytes), largest);
}

TEST(Mbf, ExponentByteZeroIsZeroWhateverTheOtherBytes) {
  EXPECT_EQ(decode_single(SingleBytes{0x12, 0x34, 0xD6, 0x00}), 0.0);
  EXPECT_EQ(decode_double(DoubleBytes{1, 2, 3, 4, 5, 6, 0xF7, 0x00}), 0.0);
  EXPECT_EQ(encode_single(-0.0), SingleBytes{});
  EXPECT_EQ(encode_double(-0.0), DoubleBytes{});
}

TEST(MbfDouble, ReadingRoundsTheFractionToNearestEven) {
  // Fraction 4 (binary 100 in the three dropped bits) is a tie: 1.0 is even.
  EXPECT_EQ(decode_double(DoubleBytes{0x04, 0, 0, 0, 0, 0, 0, 0x81}), 1.0);
  // Fraction 12 = 1 kept bit + tie: rounds up to the even 2 -> 1 + 2^-51.
  EXPECT_EQ(decode_double(DoubleBytes{0x0C, 0, 0, 0, 0, 0, 0, 0x81}), 1.0 + std::ldexp(1.0, -51));
  // Fraction 5 is above the tie: 1 + 2^-52.
  EXPECT_EQ(decode_double(DoubleBytes{0x05, 0, 0, 0, 0, 0, 0, 0x81}), 1.0 + std::ldexp(1.0, -52));
  EXPECT_EQ(decode_double(DoubleBytes{0x03, 0, 0, 0, 0, 0, 0, 0x81}), 1.0);
  // Every fraction bit of the largest MBF double set: the rounding carries
  // into the exponent, giving 2^127, which IEEE holds but MBF does not.
  EXPECT_EQ(decode_double(DoubleBytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}),
            std::ldexp(1.0, 127));
}

TEST(Mbf, RefusesWhatItCannotHold) {
  const double too_big = std::ldexp(1.0, 127);
  for (double v : {too_big, -too_big, std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    EXPECT_THROW(encode_double(v), EncodingError) << v;
    EXPECT_THROW(encode_single(v), EncodingError) << v;
  }
  // A single rounds to 24 bits: just under 2^127 rounds up to it and is refused.
  EXPECT_THROW(encode_single(std::ldexp(1.0, 127) - std::ldexp(1.0, 100)), EncodingError);
}

TEST(Mbf, MagnitudesBelowTwoToTheMinus128BecomeZero) {
  EXPECT_EQ(encode_double(std::ldexp(1.0, -129)), DoubleBytes{});
  EXPECT_EQ(encode_double(-std::ldexp(1.9, -129)), DoubleBytes{});
  EXPECT_EQ(encode_single(std::ldexp(1.0, -200)), SingleBytes{});
  EXPECT_EQ(encode_double(std::numeric_limits<double>::denorm_min()), DoubleBytes{});
}

TEST(MbfDouble, EveryDoubleInRangeSurvivesTheRoundTrip) {
  std::mt19937_64 rng(20261222);
  std::uniform_int_distribution<int> exponent(-128, 126);
  std::uniform_int_distribution<std::uint64_t> fraction(0, (std::uint64_t{1} << 52) - 1);
  for (int i = 0; i < 200000; ++i) {
    double v = std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction(rng)), -52), exponent(rng));
    if (i % 2) v = -v;
    ASSERT_EQ(decode_double(encode_double(v)), v) << std::hexfloat << v;
  }
}

TEST(MbfSingle, RoundsLikeAnIeeeSingleInsideItsNormalRange) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-120, 120);
  for (int i = 0; i < 100000; ++i) {
    double v = std::ldexp(mantissa(rng), exponent(rng));
    ASSERT_EQ(round_to_single(v), static_cast<double>(static_cast<float>(v))) << v;
  }
  EXPECT_EQ(round_to_single(0.1), static_cast<double>(0.1f));
}

TEST(MbfSingle, HoldsValuesBelowIeeeSingleNormalsWithFullPrecision) {
  // 2^-127 * (1 + 2^-23) is subnormal as an IEEE single but normal in MBF.
  double v = std::ldexp(1.0 + std::ldexp(1.0, -23), -127);
  EXPECT_EQ(round_to_single(v), v);
}

}  // namespace
}  // namespace veldar::records::mbf
