#include "deprun/compute/compute_asset.h"

#include <cmath>

#include "common/methods/rounding.h"
#include "deprun/compute/basis.h"
#include "deprun/compute/declining_balance.h"
#include "deprun/compute/fixlife.h"
#include "deprun/compute/recovery_table_methods.h"
#include "deprun/compute/rounding.h"
#include "deprun/compute/short_year.h"
#include "deprun/compute/special_allowance.h"
#include "deprun/compute/straight_line.h"
#include "deprun/compute/sum_of_years.h"

namespace veldar::deprun::compute {

namespace {

// The new last-run date: the as-of month in force, unless the prior total
// had already reached the basis (the asset was finished before this run).
int new_last_run(const PreparedAsset& a, double basis, double prior) {
  const ComputationInput& in = a.input;
  if (in.run.adjustment_pass) return in.book.adjustment_date;
  if (prior >= basis) return in.book.last_dep_date;
  return to_mmyy(a.fiscal.as_of_month, a.fiscal.as_of_year);
}

// Method "O": the stored amounts as they are.
ComputationResult own_amounts(const PreparedAsset& a) {
  const ComputationInput& in = a.input;
  ComputationResult r;
  const Basis basis = reduced_basis(a.cost, a.salvage);
  r.basis = basis.amount;
  r.basis_marker = basis.marker;
  r.ytd = in.book.ytd_depreciation;
  r.total = in.book.total_depreciation;
  r.prior_total = in.book.total_depreciation;
  r.run = 0;
  r.section179 = round_cents_single(static_cast<float>(a.section179));
  r.itc_amount = methods::round_cents_half_down(in.asset.itc_amount);
  r.last_dep_date_new = new_last_run(a, r.basis, r.prior_total);
  if (in.run.adjustment_pass) r.adjustment_amount_new = 0.0;
  return r;
}

FixlifeInput fixlife_input(const PreparedAsset& a, double basis) {
  const ComputationInput& in = a.input;
  FixlifeInput f;
  f.method = a.method;
  f.property_type = a.property_type;
  f.listed_or_bonus = in.book.listed_or_bonus;
  f.book_digit = in.book.book_digit;
  f.end_of_life_writeoff = in.company.end_of_life_writeoff;
  f.acquired = a.acquired;
  f.life_years = a.life_years;
  f.life_months = a.life_months;
  f.fye = a.fiscal.fye;
  f.as_of_month = a.fiscal.as_of_month;
  f.as_of_year = a.fiscal.as_of_year;
  f.adjustment_month = a.adjustment_month;
  f.adjustment_year = a.adjustment_year;
  f.adjustment_amount = a.adjustment_amount;
  // Rules 2 and 3 ask whether recovery ends in the current fiscal year. The
  // window of the as-of calendar year would, for a year-end other than
  // December and an as-of month up to it, be the next fiscal year, and the
  // same asset would get a different year-to-date from a run in the same
  // fiscal year.
  f.current_first_index = a.fiscal.current_first_index;
  f.current_last_index = a.fiscal.current_last_index;
  f.basis = basis;
  return f;
}

bool finite(const ComputationResult& r) {
  return std::isfinite(r.basis) && std::isfinite(r.ytd) && std::isfinite(r.total) &&
         std::isfinite(r.prior_total) && std::isfinite(r.run);
}

}  // namespace

FamilyResult run_family(const Dispatch& d, const PreparedAsset& asset, const RateSources& rates) {
  switch (d.family) {
    case Family::kRecoveryTable:
      return compute_recovery_table(asset, rates.tables);
    case Family::kAutomobile:
      return compute_automobile(asset, rates.tables);
    case Family::kUserTable:
      return compute_user_table(asset, d.user_table, rates.user_tables);
    case Family::kDecliningBalance:
      return compute_declining_balance(asset, d.method, d.db_percent);
    case Family::kStraightLine:
      return compute_straight_line(asset);
    case Family::kSumOfYearsDigits:
      return compute_sum_of_years_digits(asset);
  }
  return skipped_family(SkipReason::kNotImplemented);
}

ComputationResult compute_asset(const ComputationInput& input, const RateSources& rates) {
  Preparation prep = prepare_dates(input);
  if (prep.skipped != SkipReason::kNone) return skipped_result(prep.skipped);
  PreparedAsset& a = prep.asset;
  if (a.method == 'O') return own_amounts(a);

  complete_preparation(a);
  const Dispatch d = dispatch(a);
  if (d.skipped != SkipReason::kNone) return skipped_result(d.skipped);
  FamilyResult fam;
  if (const std::optional<int> months = short_year_months(a)) {
    fam = run_family(d, a, rates);
    if (fam.skipped == SkipReason::kNone && fam.year_by_months) {
      // A year that counts the months held: the short year's own months.
      if (const std::optional<PreparedAsset> before = before_short_year(a)) {
        const FamilyResult earlier = run_family(d, *before, rates);
        if (earlier.skipped == SkipReason::kNone) take_months_of_short_year(fam, earlier);
      }
    } else if (fam.skipped == SkipReason::kNone) {
      // Any other: the whole fiscal year's amount, prorated.
      fam = run_family(d, at_fiscal_year_end(a), rates);
      if (fam.skipped == SkipReason::kNone) prorate_short_year(fam, *months);
    }
  } else {
    fam = run_family(d, a, rates);
  }
  if (fam.skipped != SkipReason::kNone) return skipped_result(fam.skipped);
  return finish_computation(a, fam);
}

ComputationResult finish_computation(const PreparedAsset& a, const FamilyResult& fam) {
  const ComputationInput& in = a.input;
  ComputationResult r;
  r.basis = fam.basis;
  r.basis_marker = fam.basis_marker;
  r.ytd = fam.ytd;
  r.total = fam.total;
  r.prior_total = fam.prior_total;
  r.run = fam.run.value_or(fam.total - fam.prior_total);
  r.switch_marker[0] = fam.switch_marker.size() > 0 ? fam.switch_marker[0] : ' ';
  r.switch_marker[1] = fam.switch_marker.size() > 1 ? fam.switch_marker[1] : ' ';
  r.end_of_recovery_marker = fam.end_of_recovery_marker;
  r.under_depreciation_marker = fam.under_depreciation_marker;
  r.disposal_marker = a.disposal_marker;
  r.disposal_state = fam.disposal_state != 0 ? fam.disposal_state : a.disposal_state;
  r.itc_basis_reduction = fam.itc_basis_reduction;
  if (a.marked_mid_quarter) r.mid_quarter_flag_new = 'M';
  r.special_allowance = fam.special_allowance;
  r.special_allowance_asked = fam.special_allowance_asked;
  r.special_allowance_reason = fam.special_allowance_reason;
  if (!fam.special_allowance_asked) {
    // A family the law gives no allowance (the tables of ACRS, sum of the
    // years' digits, user tables) says nothing of it: why, for a book that asks.
    const SpecialAllowance asked = special_allowance(a, 0.0);
    r.special_allowance_asked = asked.asked;
    r.special_allowance_reason = asked.reason;
  }
  // Taken in the fiscal year of acquisition: in this run's year-to-date
  // when that is the run's own fiscal year.
  if (a.acquired_in_current_year() && !(a.disposed && !a.disposal_in_run_year())) {
    r.special_allowance_in_ytd = fam.special_allowance;
  }

  // 1. End of recovery and the under-depreciation corrections.
  FixlifeAmounts amounts{r.total, r.ytd, r.run, r.prior_total};
  const FixlifeResult fix = fixlife(fixlife_input(a, r.basis), amounts);
  r.total = amounts.total;
  r.ytd = amounts.ytd;
  r.run = amounts.run;
  if (fix.under_depreciation_marker == '*') r.under_depreciation_marker = '*';
  r.adjustment_totals = fix.adjustment_totals;

  // 2. A positive adjustment on an asset at its basis holds the total there.
  const double adj = a.adjustment_amount;
  if (a.adjustment_date > 0 && adj > 0 && (r.total >= r.basis || r.prior_total >= r.basis)) {
    r.total = r.basis;
    r.run = r.total - r.prior_total;
  }

  // 3. A disposed asset past its recovery whose marking FIXLIFE suppressed.
  if (a.disposal_marker == '*' && adj < 0 && fix.applied && fix.suppressed &&
      a.fiscal.as_of_index >= fix.end_of_recovery) {
    r.under_depreciation_marker = '*';
  }

  // 4. Final rounding.
  r.itc_amount = methods::round_cents_half_down(in.asset.itc_amount);
  r.ytd = methods::round_cents_half_down(r.ytd);
  r.total = methods::round_cents_half_down(r.total);
  r.run = methods::round_cents_half_down(r.run);
  r.section179 = round_cents_single(static_cast<float>(a.section179));

  // 5. The adjustment pass's new adjustment amount, or the year-to-date held
  // to the total; the new last-run date.
  if (in.run.adjustment_pass) {
    r.adjustment_amount_new = r.prior_total - r.total;
  } else if (r.total < r.ytd) {
    r.ytd = r.total;
  }
  r.last_dep_date_new = new_last_run(a, r.basis, r.prior_total);

  if (!finite(r)) return skipped_result(SkipReason::kArithmeticOverflow);
  return r;
}

}  // namespace veldar::deprun::compute
