/*
 * Works out the recapture proposed for a disposal. propose_recapture settles the years held and
 * the schedule, recapture_factor picks the share from them, and the credit times that share is
 * rounded to cents. Nothing is kept between calls.
 */
#include "disposal/compute/recapture.h"

#include "disposal/compute/amounts.h"
#include "disposal/compute/holding.h"

namespace veldar::disposal::compute {

double recapture_factor(int recovery_months, bool acquired_by_1980, int held) {
  if (recovery_months <= 2) return 1;
  if (acquired_by_1980) {
    if (recovery_months > 72) {
      if (held < 3) return 1;
      if (held < 5) return factors::kTwoThirds;
      if (held < 7) return factors::kOneThird;
      return 0;
    }
    if (recovery_months >= 49) {
      if (held < 3) return 1;
      if (held < 5) return factors::kOneHalf;
      return 0;
    }
    return held < 3 ? 1 : 0;
  }
  if (recovery_months <= 36) {
    if (held < 1) return 1;
    if (held == 1) return factors::kTwoThirds;
    if (held == 2) return factors::kOneThird;
    return 0;
  }
  // A negative holding period, which a February 31 can give, counts as year 0: -1 proposes the
  // whole credit.
  switch (held < 1 ? 0 : held) {
    case 0:
      return 1;
    case 1:
      return factors::kEightyPercent;
    case 2:
      return factors::kSixtyPercent;
    case 3:
      return factors::kFortyPercent;
    case 4:
      return factors::kTwentyPercent;
    default:
      return 0;
  }
}

RecaptureProposal propose_recapture(const RecaptureInput& in, records::CenturyWindow years) {
  RecaptureProposal out;
  if (in.disposal_date <= 0) return out;
  out.years_held = years_held(in.acquisition_date, in.disposal_date, years);
  // The years held are set before this return, so option "X" still reports them, with amount and
  // factor 0.
  if (in.itc_option == "X") return out;
  // No acquisition date (0) takes the older schedule without asking the window, which could read
  // year 00 as 2000.
  const bool by_1980 =
      in.acquisition_date <= 0 ||
      years.full_year(static_cast<int>(in.acquisition_date % 100)) <= kLastOlderScheduleYear;
  out.factor = recapture_factor(in.recovery_months, by_1980, *out.years_held);
  const double amount = in.itc_amount * out.factor;
  out.amount = amount == 0 ? 0 : round_cents_half_up(amount);
  return out;
}

}  // namespace veldar::disposal::compute
