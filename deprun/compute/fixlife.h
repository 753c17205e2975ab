// FIXLIFE: the end of an asset's recovery period and the correction of
// under-depreciation after a manual adjustment.
//
// It works with month indices (12 x full year + month): the end of recovery E
// (acquisition month index + the life in months, then moved to the end of
// the last fiscal year of recovery by method), the as-of index A and the
// adjustment index J. The six correction rules are tried in their order and
// the first that applies is used; each may set the new total, year-to-date
// and run depreciation, the under-depreciation marker and this asset's share
// of the run's adjustment totals. For "C", "D", and "U"/"Z" with a life below
// 21 years, the marker and the adjustment totals are suppressed.
//
// Not applied at all to "Z" automobiles placed in service from 1987 and to
// the letters "BEFGJKNOPQRW"; user-table methods get the correction rules
// with the unmoved E.
#pragma once

#include "deprun/compute/computation_result.h"
#include "deprun/compute/fiscal_values.h"

namespace veldar::deprun::compute {

struct FixlifeInput {
  char method = ' ';
  char property_type = ' ';
  char listed_or_bonus = ' ';
  char book_digit = '0';
  char end_of_life_writeoff = 'N';
  CalendarDate acquired;
  int life_years = 0;
  int life_months = 0;
  int fye = 12;
  int as_of_month = 0;
  int as_of_year = 0;
  int adjustment_month = 0;
  int adjustment_year = 0;
  double adjustment_amount = 0;
  // The current fiscal year (the one the as-of month falls in) as month
  // indices: "E in the current fiscal year" of correction rules 2 and 3.
  int current_first_index = 0;
  int current_last_index = 0;
  double basis = 0;
};

// The amounts FIXLIFE may correct.
struct FixlifeAmounts {
  double total = 0;
  double ytd = 0;
  double run = 0;
  double prior_total = 0;
};

struct FixlifeResult {
  bool applied = false;      // false when the method is exempt
  double end_of_recovery = 0;  // E (the automobile row can give part months)
  bool suppressed = false;   // marker and adjustment totals suppressed
  int rule = 0;              // correction rule used (1..6), 0 none
  char under_depreciation_marker = ' ';
  AdjustmentTotals adjustment_totals;
};

// E moved to the end of the last fiscal year of recovery (the method table).
// `basis` matters to the automobile row only.
double end_of_recovery(const FixlifeInput& in);

FixlifeResult fixlife(const FixlifeInput& in, FixlifeAmounts& amounts);

}  // namespace veldar::deprun::compute
