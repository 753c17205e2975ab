/*
 * Splits the stored date once, in the constructor, and keeps a pending flag that apply() clears on
 * the first addition, so later calls leave the total alone.
 */
#include "projection/compute/adjustment.h"

namespace veldar::projection::compute {

PendingAdjustment::PendingAdjustment(int adjustment_date, double adjustment_amount,
                                     AdjustmentStart start, const records::CenturyWindow& years)
    : month_(adjustment_date / 100),
      year_(adjustment_date == 0 ? 0 : years.full_year(adjustment_date % 100)),
      amount_(adjustment_amount),
      pending_(start == AdjustmentStart::always || year_ >= 1) {}

bool PendingAdjustment::apply(double& total, int fiscal_year, int month_limit) {
  if (!pending_) return false;
  // A later year qualifies whatever the month: for 687, 1988 with limit 1 passes, 1987 with limit
  // 5 does not.
  if (fiscal_year > year_ || (fiscal_year == year_ && month_limit >= month_)) {
    total += amount_;
    pending_ = false;
    return true;
  }
  return false;
}

}  // namespace veldar::projection::compute
