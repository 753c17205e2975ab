#include "deprun/compute/short_year.h"

#include <algorithm>

#include "common/methods/rounding.h"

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

PreparedAsset at_fiscal_year_end(const PreparedAsset& a) {
  if (a.disposed) return a;
  PreparedAsset year_end = a;
  const int fye = a.fiscal.fye;
  year_end.fiscal = fiscal_values(fye, fye, a.fiscal.last_closed_year_end + 1, a.acquired);
  return year_end;
}

namespace {

// What a result fixed by the family itself (an under-depreciation, a run
// depreciation set apart from the year-to-date) keeps: it is no year's
// amount.
bool settled_by_family(const FamilyResult& r) {
  return r.under_depreciation_marker == '*' || (r.run && *r.run != r.ytd);
}

// The year-to-date, the total and the run depreciation less `lost`.
void take_off(FamilyResult& r, double ytd_lost, double total_lost) {
  r.ytd -= ytd_lost;
  r.total -= total_lost;
  if (r.run) *r.run -= total_lost;
}

}  // namespace

void prorate_short_year(FamilyResult& r, int months) {
  if (settled_by_family(r)) return;
  const double whole = r.bonus_in_ytd + r.adjustment_in_ytd;
  const double ytd =
      whole + methods::round_cents_half_down((r.ytd - whole) * months / kMonthsOfAYear);
  take_off(r, r.ytd - ytd, r.ytd - ytd);
}

std::optional<PreparedAsset> before_short_year(const PreparedAsset& a) {
  const std::optional<int> begin = first_month_index(a);
  if (!begin) return std::nullopt;
  const int index = *begin - 1;
  const int fye = a.fiscal.fye;
  const FiscalValues run_year = fiscal_values(fye, a.run_as_of_month, a.run_as_of_year, a.acquired);
  if (index < run_year.current_first_index) return std::nullopt;
  if (month_index(a.acquired.year, a.acquired.month) > index) return std::nullopt;
  PreparedAsset before = a;
  // A disposal before the short year is one of that month too.
  if (a.disposed && month_index(a.disposal.year, a.disposal.month) <= index) return before;
  const int year = (index - 1) / kMonthsOfAYear;
  before.fiscal = fiscal_values(fye, index - kMonthsOfAYear * year, year, a.acquired);
  before.disposed = false;
  before.disposal = CalendarDate{};
  before.disposal_marker = ' ';
  before.disposal_state = 0;
  return before;
}

void take_months_of_short_year(FamilyResult& r, const FamilyResult& before) {
  if (settled_by_family(r)) return;
  take_off(r, before.ytd, before.ytd - before.adjustment_in_ytd);
}

}  // namespace veldar::deprun::compute
