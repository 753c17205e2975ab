// The one-off depreciation adjustment of a book: its amount is added once to
// the running total, in the first projection year whose fiscal year has
// reached the adjustment month.
//
// In projection year i (fiscal year Y), after the year's amount: when the
// adjustment is pending and Y > a_y, or Y = a_y and the month limit (the
// fiscal year-end month F; the sum-of-the-years'-digits family passes m - 1
// for the rest of a running SYD year) is at least a_m, the amount is added
// and the adjustment is done. a_m = MMYY div 100, a_y = the full year of
// MMYY mod 100 through the century window (0 when no date is set, so that
// a set date of the year 2000 counts as set).
#pragma once

#include "common/records/years.h"

namespace veldar::projection::compute {

// When an adjustment starts out pending.
enum class AdjustmentStart {
  when_dated,  // only with an adjustment date set (tables, automobiles, SYD)
  always,      // always: a month of 0 is added in year 1 (declining balance, straight line)
};

class PendingAdjustment {
 public:
  PendingAdjustment(int adjustment_date, double adjustment_amount, AdjustmentStart start,
                    const records::CenturyWindow& years);

  // Applies the rule to `total`; true when the amount was added now.
  bool apply(double& total, int fiscal_year, int month_limit);
  bool pending() const { return pending_; }

 private:
  int month_;
  int year_;
  double amount_;
  bool pending_;
};

}  // namespace veldar::projection::compute
