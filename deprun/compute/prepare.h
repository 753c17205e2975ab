// Preparation of one asset for the depreciation computation: the steps that
// come before any method family runs, in their order.
//
//  1. Adjustment pass: the as-of month and year become the book's adjustment
//     month and year, the last run 0/0 and the adjustment amount 0.
//  2. Not yet in service at the as-of date: skipped.
//  3. Already depreciated through the as-of date: skipped.
//  (4. Method "O" is answered by the caller from the stored amounts.)
//  5. The fiscal values; a current-year acquisition of a mid-quarter run is
//     marked "M".
//  6. Disposal at or before the as-of month: disposal marker, state 1, and
//     from then on the disposal month and year are the as-of date (L from
//     them); F keeps the run's own last closed year-end.
//  7. The dispatch on the method code to a family.
//
// A damaged record whose acquisition or disposal date is no date (negative,
// a month above 12, more than six digits, or not a number), or a company
// year-end month outside 1..12, skips the asset before step 1.
//
// Every two-digit year (as-of, acquisition, disposal, last run, adjustment)
// is read through the run's century window (RunInput::years) into a full
// year, so an asset placed in service in 2005 compares as later than one of
// 1999 and a run in 2026 finds both in service.
#pragma once

#include "deprun/compute/computation_input.h"
#include "deprun/compute/computation_result.h"
#include "deprun/compute/fiscal_values.h"

namespace veldar::deprun::compute {

struct PreparedAsset {
  ComputationInput input;  // as handed in, with step 1 applied
  char method = ' ';
  char property_type = ' ';

  CalendarDate acquired;
  long acquired_date_key = 0;  // YYYYMMDD, for the limit dates

  double cost = 0;
  double salvage = 0;     // sec179_or_salvage, for every method
  double section179 = 0;  // sec179_or_salvage for the methods that read it, else 0
  int life_years = 0;
  int life_months = 0;

  // Manual adjustment: amount and month/full year of adjustment_date (0/0
  // when the date is not set; so are the last-run month and year).
  double adjustment_amount = 0;
  int adjustment_date = 0;
  int adjustment_month = 0;
  int adjustment_year = 0;

  int last_run_month = 0;
  int last_run_year = 0;

  // The run's own as-of date (after step 1) and its L, kept as F.
  int run_as_of_month = 0;
  int run_as_of_year = 0;
  int run_last_closed_year_end = 0;  // F

  // Fiscal values from the as-of date in force (the disposal date for an
  // asset disposed in this run).
  FiscalValues fiscal;

  char mid_quarter_flag = ' ';  // after the marking of step 5
  bool marked_mid_quarter = false;

  bool disposed = false;  // disposal state 1 in this run
  CalendarDate disposal;
  char disposal_marker = ' ';
  int disposal_state = 0;

  int last_closed_year_end() const { return fiscal.last_closed_year_end; }
  int prior_years() const { return fiscal.prior_fiscal_years; }
  // The fiscal year of acquisition is the current one.
  bool acquired_in_current_year() const;
  // A disposal of this run falls in the run's own fiscal year (L = F).
  bool disposal_in_run_year() const {
    return disposed && fiscal.last_closed_year_end == run_last_closed_year_end;
  }
};

struct Preparation {
  SkipReason skipped = SkipReason::kNone;
  PreparedAsset asset;
};

// Steps 1 to 3: the dates of the run and the two skips. The asset is ready
// for method "O"; every other method goes on with complete_preparation.
Preparation prepare_dates(const ComputationInput& input);

// Steps 5 and 6 on an asset that passed prepare_dates.
void complete_preparation(PreparedAsset& asset);

// The method families the dispatch sends an asset to.
enum class Family {
  kRecoveryTable,     // "A", "I", "T"
  kAutomobile,        // "L" acquired up to 1986
  kUserTable,         // "0".."9", "a".."z"
  kDecliningBalance,  // "C", "D", "U" on "P", "Z" 3/5/7/10/15/20, "L" after 1986
  kStraightLine,      // "H", "M", "S", "V", "U" on "R", "Z" 27.5, 31.5 and 39 years
  kSumOfYearsDigits,  // "X", "Y"
};

struct Dispatch {
  SkipReason skipped = SkipReason::kNone;
  Family family = Family::kRecoveryTable;
  char method = ' ';   // the method the family computes ("Z" for a late "L")
  int db_percent = 0;  // the declining-balance per cent the family uses
  int user_table = 0;  // 1..36 for the user-table family
};

// Step 7.
Dispatch dispatch(const PreparedAsset& asset);

}  // namespace veldar::deprun::compute
