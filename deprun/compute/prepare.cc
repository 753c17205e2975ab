/*
 * Turns one book record and the run's settings into dated, ready-to-compute values, then picks the
 * method family that computes it. Work goes in three calls: the first checks the dates and copies
 * the input, the second applies mid-quarter marking and disposal, the third reads the result and
 * changes nothing. Either the first or the third can stop the asset with a skip reason, so the
 * caller has to test that before reading the rest. The fiscal values are the shared state: set
 * from the as-of date, then replaced when a disposal takes effect.
 */
#include "deprun/compute/prepare.h"

#include <cmath>

#include "common/methods/catalogue.h"

namespace veldar::deprun::compute {

namespace {

// A date field of a damaged record (negative, a month above 12, more than
// six digits, or not a number) gives no month of any fiscal year.
bool is_date_field(double mmddyy) {
  // 123190 is month 12; 130000 is the first value with month 13. Zero passes, and the day is not
  // looked at. NaN and infinity fail on isfinite.
  return std::isfinite(mmddyy) && mmddyy >= 0 && mmddyy < 130000;
}

// Splits an MMYY month field into the month and the full year; a field of 0
// (no date) gives 0/0.
void split_run_month(int mmyy, const records::CenturyWindow& years, int& month, int& year) {
  // 1204 gives month 12 and the full year of 04. Zero bypasses the window, which would turn its 00
  // into a real year; year 0 stays below every real as-of year, so a book never run is not taken
  // as already depreciated.
  month = mmyy / 100;
  year = mmyy == 0 ? 0 : years.full_year(mmyy % 100);
}

}  // namespace

// Both ends count. The answer follows the fiscal values in force, so it changes meaning once a
// disposal has replaced them.
bool PreparedAsset::acquired_in_current_year() const {
  const int index = month_index(acquired.year, acquired.month);
  return index >= fiscal.current_first_index && index <= fiscal.current_last_index;
}

Preparation prepare_dates(const ComputationInput& input) {
  Preparation prep;
  const int fye_of_record = input.company.fiscal_year_end_month;
  if (!is_date_field(input.asset.acquisition_date) ||
      (input.asset.disposal_date >= 1 && !is_date_field(input.asset.disposal_date)) ||
      fye_of_record < 1 || fye_of_record > 12) {
    prep.skipped = SkipReason::kDamagedRecord;
    return prep;
  }
  PreparedAsset& a = prep.asset;
  a.input = input;
  // Refers to the copy, so the resets of the adjustment pass never reach the caller's record.
  ComputationInput& in = a.input;

  a.method = in.book.method_code;
  a.property_type = in.asset.property_type;
  const records::CenturyWindow years = in.run.years;
  a.acquired = split_mmddyy(in.asset.acquisition_date, years);
  a.acquired_date_key = date_key(a.acquired);
  a.cost = in.book.cost;
  a.salvage = in.book.sec179_or_salvage;
  a.section179 = methods::run_reads_section_179(a.method, in.run.book_number)
                     ? static_cast<double>(in.book.sec179_or_salvage)
                     : 0.0;
  a.life_years = in.book.life_years;
  a.life_months = in.book.life_months;
  a.mid_quarter_flag = in.asset.mid_quarter_flag;

  // Step 1: the adjustment pass recomputes the book up to its adjustment
  // month, with no earlier adjustment and no earlier run.
  int as_of_month = in.run.as_of_month;
  int as_of_year = years.full_year(in.run.as_of_year);
  if (in.run.adjustment_pass) {
    split_run_month(in.book.adjustment_date, years, as_of_month, as_of_year);
    // Has to come before the last-run date is split below: as 0/0 it cannot trigger the
    // already-depreciated skip. The adjustment date itself is kept.
    in.book.last_dep_date = 0;
    in.book.adjustment_amount = 0;
  }
  a.run_as_of_month = as_of_month;
  a.run_as_of_year = as_of_year;

  a.adjustment_amount = in.book.adjustment_amount;
  a.adjustment_date = in.book.adjustment_date;
  split_run_month(in.book.adjustment_date, years, a.adjustment_month, a.adjustment_year);
  split_run_month(in.book.last_dep_date, years, a.last_run_month, a.last_run_year);

  const int fye = in.company.fiscal_year_end_month;
  a.fiscal = fiscal_values(fye, as_of_month, as_of_year, a.acquired);
  // Saved before a disposal can replace the fiscal values; taken later, it would equal the
  // disposal's own year-end and every disposal would seem to fall in the run's year.
  a.run_last_closed_year_end = a.fiscal.last_closed_year_end;

  // Step 2: not yet in service.
  if (as_of_year < a.acquired.year ||
      (as_of_year == a.acquired.year && as_of_month < a.acquired.month)) {
    // Whole months are compared: an asset acquired on 15 December is in service for a December
    // run.
    prep.skipped = SkipReason::kNotInService;
    return prep;
  }
  // Step 3: already depreciated through the as-of month.
  if (as_of_year < a.last_run_year ||
      (as_of_year == a.last_run_year && as_of_month <= a.last_run_month)) {
    // An equal month also lands here, so a second run for 12/90 adds nothing to the first.
    prep.skipped = SkipReason::kAlreadyDepreciated;
    return prep;
  }
  return prep;
}

// Expects an asset that was not skipped. Marking comes before disposal because it needs the run's
// fiscal year: for an asset acquired 2/90, disposed 11/90 and run at 12/91, the disposal's year
// would make the acquisition look current.
void complete_preparation(PreparedAsset& a) {
  const ComputationInput& in = a.input;
  const int fye = in.company.fiscal_year_end_month;

  // Step 5: mid-quarter marking of the run's current-year acquisitions.
  if (in.run.mid_quarter_code == 'M' && a.acquired_in_current_year()) {
    // Only ever set here; otherwise the flag read from the record stands, which carries the
    // convention into later years.
    a.mid_quarter_flag = 'M';
    a.marked_mid_quarter = true;
  }

  // Step 6: a disposal up to the as-of month ends the asset's schedule there.
  if (in.asset.disposal_date >= 1) {
    const CalendarDate d = split_mmddyy(in.asset.disposal_date, in.run.years);
    // A disposal dated after the as-of month is ignored in this run, and the asset is computed as
    // still held.
    if (month_index(d.year, d.month) <= a.fiscal.as_of_index) {
      a.disposed = true;
      a.disposal = d;
      a.disposal_marker = '*';
      a.disposal_state = 1;
      a.fiscal = fiscal_values(fye, d.month, d.year, a.acquired);
    }
  }
}

// On a skip the family still holds its default, a real family, so the skip reason must be tested
// first. The book's own per cent stays in force unless a case replaces it.
Dispatch dispatch(const PreparedAsset& a) {
  Dispatch d;
  d.method = a.method;
  d.db_percent = a.input.book.db_percent;
  if (const auto table = methods::user_table_number(a.method)) {
    d.family = Family::kUserTable;
    d.user_table = *table;
    return d;
  }
  switch (a.method) {
    case 'A':
    case 'I':
    case 'T':
      d.family = Family::kRecoveryTable;
      return d;
    case 'L':
      if (a.acquired.year > 1986) {
        d.family = Family::kDecliningBalance;
        // Only the dispatched method changes; the asset keeps "L". This route fixes 200 per cent
        // without the check of lives made for "Z" below.
        d.method = 'Z';
        d.db_percent = 200;
      } else {
        d.family = Family::kAutomobile;
      }
      return d;
    case 'C':
    case 'D':
      d.family = Family::kDecliningBalance;
      return d;
    case 'H':
    case 'M':
    case 'S':
    case 'V':
      d.family = Family::kStraightLine;
      return d;
    case 'X':
    case 'Y':
      d.family = Family::kSumOfYearsDigits;
      return d;
    case 'U':
      if (a.property_type == 'P') {
        d.family = Family::kDecliningBalance;
        d.db_percent = 150;
      } else if (a.property_type == 'R') {
        d.family = Family::kStraightLine;
      } else {
        d.skipped = SkipReason::kPropertyTypeOutsideRules;
      }
      return d;
    case 'Z':
      // 200 per cent over 5 years is 40 per cent a year, or 20.00 for a first half year; 150 over
      // 15 is 10, or 5.00, as in the published half-year table.
      switch (a.life_years) {
        case 3:
        case 5:
        case 7:
        case 10:
          d.family = Family::kDecliningBalance;
          d.db_percent = 200;
          return d;
        case 15:
        case 20:
          d.family = Family::kDecliningBalance;
          d.db_percent = 150;
          return d;
        case 27:
        case 31:
          // 27 and 31 are the whole years of 27.5 and 31.5, so the 6 months are required; 27 years
          // and 0 months breaks out to the life skip.
          if (a.life_months == 6) {
            d.family = Family::kStraightLine;
            return d;
          }
          break;
        case 39:
          // Nonresidential real property placed in service after 12 May 1993.
          if (a.life_months == 0) {
            d.family = Family::kStraightLine;
            return d;
          }
          break;
        default:
          break;
      }
      d.skipped = SkipReason::kLifeOutsideRules;
      return d;
    case 'N':
      d.skipped = SkipReason::kNoDepreciation;
      return d;
    default:
      // Method "O" would also end here, so the caller must answer it before dispatching.
      d.skipped = SkipReason::kMethodNotInCatalogue;
      return d;
  }
}

}  // namespace veldar::deprun::compute
