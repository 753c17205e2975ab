#include "deprun/compute/short_year.h"

#include <algorithm>

#include "deprun/compute/rounding.h"

namespace veldar::deprun::compute {

namespace {

constexpr int kMonthsOfAYear = 12;

// The month index of the short year's first month; nothing in a normal run,
// in the adjustment pass, or when that month is no month.
std::optional<int> first_month_index(const PreparedAsset& a) {
  const RunInput& run = a.input.run;
  if (!run.short_year || run.adjustment_pass) return std::nullopt;
  const int begin_month = run.short_year_begin_mmyy / 100;
  if (begin_month < 1 || begin_month > kMonthsOfAYear) return std::nullopt;
  return run.years.month_index(run.short_year_begin_mmyy % 100, begin_month);
}

}  // namespace

std::optional<int> short_year_months(const PreparedAsset& a) {
  const std::optional<int> begin = first_month_index(a);
  if (!begin) return std::nullopt;
  const int end = month_index(a.run_as_of_year, a.run_as_of_month);
  return std::clamp(end - *begin + 1, 1, kMonthsOfAYear);
}

bool placed_in_service_in_short_year(const PreparedAsset& a) {
  const std::optional<int> begin = first_month_index(a);
  return begin && a.acquired_in_current_year() &&
         month_index(a.acquired.year, a.acquired.month) >= *begin;
}

PreparedAsset at_fiscal_year_end(const PreparedAsset& a) {
  if (a.disposed) return a;
  PreparedAsset year_end = a;
  const int fye = a.fiscal.fye;
  year_end.fiscal = fiscal_values(fye, fye, a.fiscal.last_closed_year_end + 1, a.acquired);
  return year_end;
}

void prorate_short_year(FamilyResult& r, int months) {
  if (r.under_depreciation_marker == '*') return;
  if (r.run && *r.run != r.ytd) return;
  const double ytd = r.lump + round_cents((r.ytd - r.lump) * months / kMonthsOfAYear);
  const double lost = r.ytd - ytd;
  r.ytd = ytd;
  r.total -= lost;
  if (r.run) *r.run -= lost;
}

}  // namespace veldar::deprun::compute
