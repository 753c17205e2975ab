/*
 * Turns the rates of a user table into cumulative totals, starting from the bonus and stopping at
 * the basis or at the end of the table's life.
 */
#include "projection/compute/user_table.h"

#include "common/methods/rounding.h"
#include "projection/compute/adjustment.h"

namespace veldar::projection::compute {

FamilyResult project_user_table(const BookCase& c, const methods::UserRateTables& user_tables) {
  const int life = c.plan.life_years;
  // Also keeps the write to totals[life] at year 1 or later; a life of 0 would reach it on the
  // first pass with slot 0.
  if (life < 1) return std::nullopt;
  BookProjection out;
  out.basis = c.book.book_cost - c.book.sec179_or_salvage;
  const double bonus = projection_bonus(c.book, out.basis);
  const double base = out.basis - bonus;
  const methods::RateRow rates = user_tables.work_row(c.plan.user_table);
  PendingAdjustment adjustment(c.book.adjustment_date, c.book.adjustment_amount,
                               AdjustmentStart::when_dated, c.settings.years);
  double total = bonus;
  for (int i = 1; i <= kMaxYears; ++i) {
    if (i == life + 1) {
      out.totals[life] = out.basis;
      break;
    }
    total += methods::round_cents_half_down(static_cast<double>(rates.rate(i)) * base);
    adjustment.apply(total, c.fiscal_year(i), c.settings.fiscal_year_end_month);
    // Compared with the full basis, not `base`, because the total already contains the bonus.
    if (out.basis - 0.1 <= total) {
      out.totals[i] = out.basis;
      break;
    }
    out.totals[i] = total;
  }
  return out;
}

}  // namespace veldar::projection::compute
