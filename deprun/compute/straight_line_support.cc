/*
 * Stateless helpers that derive a schedule's starting values from a prepared asset; both factor
 * functions find their table entry through quarter_index.
 */
#include "deprun/compute/straight_line_support.h"

#include <algorithm>

#include "common/methods/catalogue.h"
#include "common/methods/limits.h"
#include "common/methods/rounding.h"

namespace veldar::deprun::compute {

namespace {

// A month outside 1..12 (a damaged date) counts in the nearest quarter.
int quarter_index(int calendar_month, int fye) {
  // The clamp also keeps the index within 0..3, the bounds of the factor tables.
  return std::clamp(fiscal_quarter(calendar_month, fye), 1, 4) - 1;
}

}  // namespace

double first_year_bonus(const PreparedAsset& a) {
  if (a.input.book.listed_or_bonus != 'Y' || !methods::run_takes_bonus(a.method)) return 0;
  return std::min(methods::round_cents_half_down(methods::kBonusRate * a.cost),
                  methods::kRunBonusCap);
}

double acquisition_quarter_factor(int calendar_month, int fye) {
  // With a December year-end, November is quarter 4: index 3, 0.125.
  constexpr double kFactors[] = {0.875, 0.625, 0.375, 0.125};
  return kFactors[quarter_index(calendar_month, fye)];
}

double disposal_quarter_factor(int calendar_month, int fye) {
  constexpr double kFactors[] = {0.125, 0.375, 0.625, 0.875};
  return kFactors[quarter_index(calendar_month, fye)];
}

int acquisition_label_base(const PreparedAsset& a) {
  // Bought August 1990 with a June year-end: 6 < 8, base 1990, so loop year 1 is labelled 1991.
  return a.fiscal.fye < a.acquired.month ? a.acquired.year : a.acquired.year - 1;
}

PendingAdjustment book_adjustment(const PreparedAsset& a) {
  // Year 0 is accepted here, whereas compute_sum_of_years_digits builds its own adjustment and
  // requires at least 1.
  return PendingAdjustment(a.adjustment_date != 0 && a.adjustment_year >= 0, a.adjustment_amount,
                           a.adjustment_month, a.adjustment_year);
}

}  // namespace veldar::deprun::compute
