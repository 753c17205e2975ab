#include "projection/compute/automobile_allowance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/methods/rounding.h"
#include "common/methods/tax_law.h"
#include "projection/compute/adjustment.h"
#include "projection/compute/declining_balance.h"
#include "projection/compute/investment_credit.h"
#include "projection/compute/special_allowance.h"

namespace veldar::projection::compute {
namespace {

// The yearly amounts of the book as an uncapped "Z" on `basis`: the same
// book with that cost, nothing to deduct from it, no flag and no adjustment.
std::vector<double> regular_years(const BookCase& c, double basis) {
  BookInput book = c.book;
  book.book_cost = basis;
  book.sec179_or_salvage = 0;
  book.listed_or_bonus = 'N';
  book.adjustment_date = 0;
  book.adjustment_amount = 0;
  AssetInput asset = c.asset;
  asset.itc_option = ' ';
  asset.itc_amount = 0;
  const BookCase plain{c.book_number, book, c.plan, asset, c.dates, c.settings, {}};
  const FamilyResult run = project_declining_balance(plain);

  const int last = run ? run->last_year() : 0;
  std::vector<double> years;
  double before = 0;
  for (int i = 1; i <= last; ++i) {
    years.push_back(methods::round_cents_half_down(run->totals[i] - before));
    before = run->totals[i];
  }
  // The years of the recovery period after the basis ran out take nothing.
  years.resize(std::max(years.size(), static_cast<std::size_t>(recovery_years(c))), 0.0);
  return years;
}

}  // namespace

int recovery_years(const BookCase& c) {
  const float first = c.settings.mid_quarter ? quarter_rule(c.dates.quarter).months : 6.0f;
  const float months = static_cast<float>(12 * c.plan.life_years + c.plan.life_months);
  return 1 + std::max(0, static_cast<int>(std::ceil((months - first) / 12.0f)));
}

FamilyResult project_automobile_with_allowance(const BookCase& c) {
  const BookInput& book = c.book;
  if (c.plan.life_years * 12 + c.plan.life_months == 0) return std::nullopt;  // as "Z"
  const double s = book.sec179_or_salvage;
  const double basis = reduced_amount(book.book_cost, s, c.asset.itc_amount, c.dates.year,
                                      c.asset.itc_option, c.book_number)
                           .amount;
  const double allowance = special_allowance_amount(c.allowance.percent, basis);
  const std::vector<double> regular = regular_years(c, basis - allowance);
  const std::vector<double> deductions = methods::capped_automobile_years(
      allowance, regular, basis, s, methods::automobile_caps(c.dates.key, allowance > 0));

  BookProjection out;
  out.basis = basis;
  // What of the allowance the year-1 cap lets through, as the run reports it.
  out.special_allowance = std::min(allowance, deductions.empty() ? 0.0 : deductions.front());
  PendingAdjustment adjustment(book.adjustment_date, book.adjustment_amount,
                               AdjustmentStart::always, c.settings.years);
  double total = 0;
  const int years = std::min(static_cast<int>(deductions.size()), kMaxYears);
  for (int i = 1; i <= years; ++i) {
    total = methods::round_cents_half_down(total + deductions[static_cast<std::size_t>(i - 1)]);
    adjustment.apply(total, c.fiscal_year(i), c.settings.fiscal_year_end_month);
    if (basis - 0.1 <= total) {
      out.totals[i] = basis;
      break;
    }
    out.totals[i] = total;
  }
  return out;
}

}  // namespace veldar::projection::compute
