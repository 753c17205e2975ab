/*
 * Builds the accumulated sum-of-the-years'-digits depreciation of one book, year by year. The
 * current digit amount is carried from one pass of the loop to the next: a fiscal year first adds
 * the rest of the old amount, then lowers the counter, recomputes the amount and adds its opening
 * part. That order must hold, or a part would be taken from the wrong digit.
 */
#include "projection/compute/sum_of_years.h"

#include "common/methods/rounding.h"
#include "projection/compute/adjustment.h"

namespace veldar::projection::compute {

FamilyResult project_sum_of_years(const BookCase& c) {
  const int l = c.plan.life_years;
  const int sum = l * (l + 1) / 2;
  if (sum == 0) return std::nullopt;  // n / SUM over a zero life
  const float sum_single = static_cast<float>(sum);
  const int f = c.settings.fiscal_year_end_month;
  const int month_limit_rest = c.dates.month - 1;

  BookProjection out;
  out.basis = c.book.book_cost - c.book.sec179_or_salvage;
  const double basis = out.basis;
  const double bonus = projection_bonus(c.book, basis);
  double base = basis - bonus;
  double total = bonus;
  int n = l;
  PendingAdjustment adjustment(c.book.adjustment_date, c.book.adjustment_amount,
                               AdjustmentStart::when_dated, c.settings.years);
  // Captures by reference, so each call uses the current n and base; change them before calling.
  // With L = 5 and a base of 6000 the first amount is 5 / 15 of it, 2000.
  auto syd_amount = [&] {
    return methods::round_cents_half_down(static_cast<double>(static_cast<float>(n) / sum_single) *
                                          base);
  };
  // The fiscal year the adjustment compares in years 2 and later.
  auto compared_year = [&](int year) {
    return c.dates.after_year_end ? c.fiscal_year(year) - 1 : c.fiscal_year(year);
  };

  float fm = c.dates.first_year_months;
  if (c.dates.day >= 16) fm -= 1.0f;
  if (c.plan.method == 'X') fm = 6.0f;
  const double fm_part = static_cast<double>(fm) / 12.0;
  const double rest_part = (12.0 - static_cast<double>(fm)) / 12.0;

  double amount = syd_amount();
  if (fm == 0.0f) {
    base = basis;  // the bonus goes with the first year
    amount = syd_amount();
    total = 0;
    out.totals[1] = 0;
  } else {
    total = methods::round_cents_half_down(fm_part * amount + total);
    adjustment.apply(total, c.fiscal_year(1), f);
    out.totals[1] = total;
  }
  if (out.totals[1] > basis) {
    // An adjustment would carry the first year past the basis.
    out.totals[1] = basis;
    return out;
  }

  for (int i = 2; i <= kMaxYears; ++i) {
    if (i == l + 1) {
      out.totals[i] = basis;
      return out;
    }
    // With 12 months in the first year the digit years match the fiscal years, so no rest is
    // carried over. Under "X", 2000 then 1600 gives 1000 in year 1 and 1000 + 1000 + 800 = 2800 in
    // year 2.
    if (fm != 12.0f) {
      total += methods::round_cents_half_down(rest_part * amount);
      adjustment.apply(total, compared_year(i), month_limit_rest);
      // Stored already here because a first year of 0 months skips the second half of the pass.
      out.totals[i] = total;
      --n;
      if (basis - 0.1 <= total) {
        out.totals[i] = basis;
        return out;
      }
    } else {
      --n;
    }
    amount = syd_amount();
    if (fm == 0.0f) continue;
    total = methods::round_cents_half_down(fm_part * amount + total);
    adjustment.apply(total, compared_year(i), f);
    if (basis - 0.1 <= total) {
      out.totals[i] = basis;
      return out;
    }
    out.totals[i] = total;
  }
  return out;
}

}  // namespace veldar::projection::compute
