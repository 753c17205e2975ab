#include "disposal/compute/recapture.h"

#include <gtest/gtest.h>

namespace veldar::disposal::compute {
namespace {

const records::CenturyWindow kYears;  // pivot 50

// The factors are singles widened to double. A single of a fraction below 1
// is k / 2^e, k the whole number nearest to 2^e times the fraction, with e
// the power that makes k a number of 24 bits (2^23 <= k < 2^24):
//   two thirds  2^24 x 2/3     = 11,184,810.67 -> 11,184,811 / 16,777,216
//   one third   2^25 x .3333333 = 11,184,809.55 -> 11,184,810 / 33,554,432
//     (the single of .3333333, a little below one third: 2^25 x 1/3 =
//     11,184,810.67 would have rounded up)
//   80 %        2^24 x .8      = 13,421,772.8  -> 13,421,773 / 16,777,216
//   60 %        2^24 x .6      = 10,066,329.6  -> 10,066,330 / 16,777,216
//   40 %        2^25 x .4      = 13,421,772.8  -> 13,421,773 / 33,554,432
//   20 %        2^26 x .2      = 13,421,772.8  -> 13,421,773 / 67,108,864
// A division by a power of two is exact in double precision.
const double kTwoThirds = 11184811.0 / 16777216.0;
const double kOneThird = 11184810.0 / 33554432.0;
const double kEighty = 13421773.0 / 16777216.0;
const double kSixty = 10066330.0 / 16777216.0;
const double kForty = 13421773.0 / 33554432.0;
const double kTwenty = 13421773.0 / 67108864.0;

TEST(RecaptureFactor, TheFactorsAreSinglesOfTheirFractions) {
  EXPECT_EQ(factors::kTwoThirds, kTwoThirds);
  EXPECT_EQ(factors::kOneThird, kOneThird);
  EXPECT_EQ(factors::kOneHalf, 0.5);
  EXPECT_EQ(factors::kEightyPercent, kEighty);
  EXPECT_EQ(factors::kSixtyPercent, kSixty);
  EXPECT_EQ(factors::kFortyPercent, kForty);
  EXPECT_EQ(factors::kTwentyPercent, kTwenty);
  // The same values in the decimal forms the factors are known by.
  EXPECT_EQ(kTwoThirds, 0.6666666865348816);
  EXPECT_EQ(kOneThird, 0.3333333134651184);
  EXPECT_EQ(kEighty, 0.800000011920929);
  EXPECT_EQ(kSixty, 0.6000000238418579);
  EXPECT_EQ(kForty, 0.4000000059604645);
  EXPECT_EQ(kTwenty, 0.20000000298023224);
}

struct FactorCase {
  int months;
  bool by_1980;
  int held;
  double expected;
};

TEST(RecaptureFactor, TheScheduleBySpanAndYearsHeld) {
  const double two_thirds = kTwoThirds;
  const double one_third = kOneThird;
  const FactorCase cases[] = {
      {2, false, 5, 1},  // two recovery months or fewer: the whole credit
      {0, true, 10, 1},
      // acquired 1980 or earlier, more than 72 months
      {84, true, 2, 1},
      {84, true, 3, two_thirds},
      {73, true, 4, two_thirds},
      {84, true, 5, one_third},
      {84, true, 6, one_third},
      {84, true, 7, 0},
      // 49 to 72 months
      {72, true, 2, 1},
      {72, true, 4, 0.5},
      {49, true, 3, 0.5},
      {49, true, 5, 0},
      // 48 months or fewer
      {48, true, 2, 1},
      {48, true, 3, 0},
      {3, true, 2, 1},
      // acquired later, 36 months or fewer
      {36, false, 0, 1},
      {36, false, 1, two_thirds},
      {3, false, 2, one_third},
      {36, false, 3, 0},
      // more than 36 months
      {37, false, 0, 1},
      {60, false, 1, kEighty},
      {60, false, 2, kSixty},
      {60, false, 3, kForty},
      {60, false, 4, kTwenty},
      {60, false, 5, 0},
      {60, false, -1, 1},  // a February 31 acquisition disposed of on March 1
  };
  for (const FactorCase& c : cases) {
    EXPECT_EQ(recapture_factor(c.months, c.by_1980, c.held), c.expected)
        << c.months << " months, held " << c.held << (c.by_1980 ? ", by 1980" : "");
  }
}

struct ProposalCase {
  const char* what;
  RecaptureInput input;
  double amount;
  std::optional<int> held;
};

// Amounts worked by hand: credit x factor in double precision, then
// INT(x * 100 + 0.5000000819563866) / 100.
TEST(ProposeRecapture, WorkedProposals) {
  const ProposalCase cases[] = {
      // 15 March 84 to 14 March 86: 729 days, one year held; 60 months: 80 %.
      // 2,500 x 0.800000011920929 = 2,000.0000298 -> 2,000.00.
      {"one year of five", {"A", 2500.00, 60, 31584, 31486}, 2000.00, 1},
      // The same with a credit of 1,000,000: 800,000.0119 -> 800,000.01, the
      // single-precision 80 % showing in the cents.
      {"one year, large credit", {"A", 1000000.00, 60, 31584, 31486}, 800000.01, 1},
      // Acquired in 79, 84 months, 1 January 79 to 1 June 83 held 4 years:
      // two thirds. 90,000.02 x 0.6666666865348816 = 60,000.0151 -> 60,000.02,
      // where an exact two thirds (60,000.0133) would give 60,000.01.
      {"two thirds of the older schedule", {"A", 90000.02, 84, 10179, 60183}, 60000.02, 4},
      // Option X proposes nothing whatever the credit.
      {"option X", {"X", 5000.00, 60, 31584, 31486}, 0, 1},
      // No disposal date: the disposal is being cleared, nothing to recapture.
      {"cleared", {"A", 5000.00, 60, 31584, 0}, 0, std::nullopt},
      // A company keeping no book: 0 recovery months, the whole credit.
      {"no book kept", {"A", 1234.56, 0, 31584, 31486}, 1234.56, 1},
      // 1980 is the last year of the older schedule: 84 months, 3 years.
      // 300 x 0.6666666865348816 = 200.0000060 -> 200.00.
      {"acquired in 1980", {"A", 300.00, 84, 10180, 10183}, 200.00, 3},
      // 1981 is under the later one: 300 x 0.4000000059604645 = 120.0000018.
      {"acquired in 1981", {"A", 300.00, 84, 10181, 10184}, 120.00, 3},
      // A year of 20 reads as 2020 under pivot 50: the later schedule, held
      // one year of 36 months or fewer: 300 x two thirds = 200.00.
      {"acquired in 2020", {"A", 300.00, 36, 10120, 10121}, 200.00, 1},
  };
  for (const ProposalCase& c : cases) {
    const RecaptureProposal p = propose_recapture(c.input, kYears);
    EXPECT_DOUBLE_EQ(p.amount, c.amount) << c.what;
    EXPECT_EQ(p.years_held, c.held) << c.what;
  }
}

// A disposal in 2001 of an asset acquired in 1999: two years held. With 60
// months that is 60 %: 3,000 x 0.6000000238418579 = 1,800.0000715 -> 1,800.00;
// with 36 months one third: 3,000 x 0.3333333134651184 = 999.99994 -> 1,000.00.
TEST(ProposeRecapture, ADisposalIn2001OfAnAssetAcquiredIn1999) {
  RecaptureInput in{"A", 3000.00, 60, 61599, 70101};
  RecaptureProposal p = propose_recapture(in, kYears);
  EXPECT_EQ(p.years_held, 2);
  EXPECT_DOUBLE_EQ(p.amount, 1800.00);
  in.recovery_months = 36;
  EXPECT_DOUBLE_EQ(propose_recapture(in, kYears).amount, 1000.00);
}

}  // namespace
}  // namespace veldar::disposal::compute
