/*
 * Adds the amounts of computed assets to the sums of a run and derives the net and final rows from
 * them. add_asset_to_totals feeds the grand, disposal and adjustment sums; net takes disposal off
 * grand, and final_totals takes the adjustments off net. The derived rows are worked out on each
 * call and not stored, so they are right only once all assets are in. The grand count is left to
 * the caller.
 */
#include "deprun/vldeprec/totals.h"

#include <cmath>

namespace veldar::deprun::vldeprec {

// Halves go up, also below zero: 2000.50 gives 2001 and -1.50 gives -1, where std::round would
// give -2.
double whole_units(double x) { return std::floor(x + 0.5); }

namespace {

// Section 179 in whole units, in single precision as the report kept it.
double whole_units_single(double x) {
  // A float holds every whole number only up to 16777216, so 16777217 comes out as 16777216.
  return static_cast<double>(std::floor(static_cast<float>(x) + 0.5F));
}

}  // namespace

TotalsRow ReportTotals::net() const {
  TotalsRow n = grand;
  n.count -= disposal.count;
  n.cost -= disposal.cost;
  n.current_179 -= disposal.current_179;
  n.section179 -= disposal.section179;
  n.basis -= disposal.basis;
  n.prior -= disposal.prior;
  n.total -= disposal.total;
  return n;
}

TotalsRow ReportTotals::final_totals() const {
  TotalsRow f = net();
  f.run -= adjustment.run;
  f.ytd -= adjustment.ytd;
  f.total -= adjustment.total;
  // Taking off total less ytd keeps prior plus ytd equal to total in the final row.
  f.prior -= prior_adjustment();
  return f;
}

bool in_current_year(int fye, int as_of_month, int as_of_year_yy, double acquisition_date,
                     const records::CenturyWindow& years) {
  // The date is a number in the form MMDDYY: 31589 gives month 3 and year 89.
  const long d = static_cast<long>(std::floor(acquisition_date + 0.5));
  const int acquisition_month = static_cast<int>(d / 10000);
  const int acquisition_year = years.full_year(static_cast<int>(d % 100));
  const int as_of_year = years.full_year(as_of_year_yy);
  const int q = acquisition_year * 100 + acquisition_month;
  const int a = as_of_year * 100 + as_of_month;
  const int p = as_of_year * 100 + fye;
  if (as_of_month > fye) return q > p;
  if (q == a) return true;
  if (acquisition_year == as_of_year && q < p) return true;
  // For the year before, p - q is 100 + fye - month, so at most 99 means a month after the year
  // end. With fye 6 and 1989, July 1988 gives 198906 - 198807 = 99 and counts; June gives 100 and
  // does not.
  return acquisition_year == as_of_year - 1 && p - q > 0 && p - q <= 99;
}

bool contributed(double contribution_date, double acquisition_date) {
  return contribution_date != 0 && contribution_date != acquisition_date;
}

void add_asset_to_totals(ReportTotals& t, AssetAmounts& asset, const TotalsRules& rules,
                         bool contributed) {
  TotalsRow& g = t.grand;
  double section179 = asset.section179;
  const bool adds_section179 = rules.whole_units || !(rules.short_years_enabled && contributed);
  if (rules.whole_units) {
    g.cost += whole_units(asset.cost);
    g.prior += whole_units(asset.prior);
    g.basis += whole_units(asset.basis);
    g.ytd += whole_units(asset.ytd);
    g.total += whole_units(asset.total);
    asset.run = whole_units(asset.run);
    g.run += asset.run;
    section179 = whole_units_single(asset.section179);
    g.section179 += section179;
    if (asset.current_year) g.current_179 += section179;
    t.special_allowance += whole_units(asset.special_allowance);
  } else {
    t.special_allowance += asset.special_allowance;
    g.cost += asset.cost;
    g.prior += asset.prior;
    g.basis += asset.basis;
    g.ytd += asset.ytd;
    g.total += asset.total;
    g.run += asset.run;
    if (adds_section179) {
      g.section179 += section179;
      if (asset.current_year) g.current_179 += section179;
    }
  }
  if (asset.disposed) {
    TotalsRow& d = t.disposal;
    d.count += 1;
    d.cost += asset.cost;
    if (adds_section179) d.section179 += asset.section179;
    d.prior += asset.prior;
    d.total += asset.total;
    d.basis += asset.basis;
    // Takes the local value, the same one the grand row added, so a disposed asset leaves nothing
    // in the net current_179.
    if (adds_section179 && asset.current_year) d.current_179 += section179;
    t.disposal_note = true;
  }
  // Adjustments are added unrounded even in whole units, so final totals can carry a fraction.
  t.adjustment.run += asset.adjustment.run;
  t.adjustment.ytd += asset.adjustment.ytd;
  t.adjustment.total += asset.adjustment.total;
  if (asset.under_depreciated) ++t.under_depreciated;
}

}  // namespace veldar::deprun::vldeprec
