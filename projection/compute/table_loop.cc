/*
 * Builds a book's cumulative totals from a row of yearly rates. project_table_loop forms the basis
 * and the pending adjustment, table_loop_rates picks the row, and run_table_loop fills the totals
 * year by year.
 */
#include "projection/compute/table_loop.h"

#include "common/methods/rounding.h"
#include "common/methods/table_choice.h"
#include "projection/compute/investment_credit.h"

namespace veldar::projection::compute {

methods::RateRow table_loop_rates(const BookCase& c, const methods::RateTables& tables) {
  const auto table = methods::choose_projection_table(c.plan.method, c.asset.property_type,
                                                      c.plan.life_years, c.dates.key);
  return tables.work_row(table, c.dates.fiscal_month);
}

void run_table_loop(const methods::RateRow& rates, double basis, int life_years,
                    PendingAdjustment& adjustment, const BookCase& c, BookProjection& out) {
  double total = 0;
  for (int i = 1; i <= kMaxYears; ++i) {
    // Tested before any rate is added, so a row summing to less than 1 still ends at the basis:
    // with a life of 7 and zero rates, years 1 to 7 hold 0 and year 8 the basis.
    if (i == life_years + 1) {
      out.totals[i] = basis;
      return;
    }
    total += methods::round_cents_half_down(static_cast<double>(rates.rate(i)) * basis);
    adjustment.apply(total, c.fiscal_year(i), c.settings.fiscal_year_end_month);
    // Follows the adjustment, so an overshoot is cut too: 6800 + 3700 = 10500 on a basis of 10000
    // is stored as 10000.
    if (basis - 0.1 <= total) {
      out.totals[i] = basis;
      return;
    }
    out.totals[i] = total;
  }
}

FamilyResult project_table_loop(const BookCase& c, const methods::RateTables& tables) {
  BookProjection out;
  out.basis = reduced_amount(c.book.book_cost, c.book.sec179_or_salvage, c.asset.itc_amount,
                             c.dates.year, c.asset.itc_option, c.book_number)
                  .amount;
  PendingAdjustment adjustment(c.book.adjustment_date, c.book.adjustment_amount,
                               AdjustmentStart::when_dated, c.settings.years);
  run_table_loop(table_loop_rates(c, tables), out.basis, c.plan.life_years, adjustment, c, out);
  return out;
}

}  // namespace veldar::projection::compute
