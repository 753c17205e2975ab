// The investment tax credit recapture proposed at a disposal.
//
// The share of the credit to give back falls with the years the asset was
// held and depends on its recovery period (the life in months of the first
// book the company keeps, in the order IRS, internal, book 4, book 5,
// state) and on whether it was acquired in 1980 or earlier:
//
//   recovery months 2 or fewer             the whole credit
//   acquired 1980 or earlier:
//     more than 72 months    held < 3: all, < 5: 2/3, < 7: 1/3, else nothing
//     49 to 72 months        held < 3: all, < 5: 1/2, else nothing
//     48 months or fewer     held < 3: all, else nothing
//   acquired later:
//     36 months or fewer     held < 1: all, 1: 2/3, 2: 1/3, else nothing
//     more than 36 months    held < 1: all, 1: 80 %, 2: 60 %, 3: 40 %, 4: 20 %,
//                            else nothing
//
// The fractions are the single-precision values the credit has always been
// multiplied by, widened to double (two thirds is 0.6666666865348816, one
// third 0.3333333134651184, ...); the product is in double precision. An
// ITC option "X" proposes nothing. The acquisition year is read through the
// century window, so "1980 or earlier" is a full-year test. With no disposal
// date (a disposal being cleared) nothing is proposed: there is no holding
// period to recapture for.
#pragma once

#include <optional>
#include <string>

#include "common/records/years.h"

namespace veldar::disposal::compute {

namespace factors {
inline constexpr double kTwoThirds = static_cast<double>(0.6666666865348816f);
inline constexpr double kOneThird = static_cast<double>(0.3333333134651184f);
inline constexpr double kOneHalf = 0.5;
inline constexpr double kEightyPercent = static_cast<double>(0.8f);
inline constexpr double kSixtyPercent = static_cast<double>(0.6f);
inline constexpr double kFortyPercent = static_cast<double>(0.4f);
inline constexpr double kTwentyPercent = static_cast<double>(0.2f);
}  // namespace factors

// The last acquisition year under the older recapture schedule.
inline constexpr int kLastOlderScheduleYear = 1980;

struct RecaptureInput {
  std::string itc_option;  // "X": no recapture
  double itc_amount = 0;
  int recovery_months = 0;
  long acquisition_date = 0;  // MMDDYY, 0 = none
  long disposal_date = 0;     // MMDDYY, 0 = none (the disposal is cleared)
};

struct RecaptureProposal {
  double amount = 0;              // rounded to cents
  std::optional<int> years_held;  // none without a disposal date
  double factor = 0;              // the share of the credit proposed
};

// The share of the credit for a holding period and recovery period.
double recapture_factor(int recovery_months, bool acquired_by_1980, int years_held);

RecaptureProposal propose_recapture(const RecaptureInput& input, records::CenturyWindow years);

}  // namespace veldar::disposal::compute
