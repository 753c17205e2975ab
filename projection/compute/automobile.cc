/*
 * Projects an automobile book into running totals by year. The acquisition key picks the limits,
 * and the fiscal month picks the row of rates applied to the reduced basis. Each year's amount is
 * limited, added to the total and followed by the adjustment, until the basis is reached or
 * kMaxYears have run.
 */
#include "projection/compute/automobile.h"

#include <algorithm>

#include "common/methods/rounding.h"
#include "common/methods/table_choice.h"
#include "projection/compute/adjustment.h"
#include "projection/compute/investment_credit.h"

namespace veldar::projection::compute {

// Tested from the latest date down, so the first match wins: 19850402 itself fails the first test
// and gets 4100 and 6200.
std::optional<AutomobileCaps> automobile_caps(long key) {
  if (key > 19850402) return AutomobileCaps{3200, 4800};
  if (key > 19841231) return AutomobileCaps{4100, 6200};
  if (key > 19840618) return AutomobileCaps{4000, 6000};
  return std::nullopt;
}

FamilyResult project_automobile(const BookCase& c, const methods::RateTables& tables) {
  const int life = c.plan.life_years;
  const double s = c.book.sec179_or_salvage;
  const auto caps = automobile_caps(c.dates.key);
  BookProjection out;
  out.basis = automobile_reduced_amount(c.book.book_cost, s, c.asset.itc_amount, c.dates.year,
                                        c.asset.itc_option, c.book_number)
                  .amount;
  const methods::RateRow rates =
      tables.work_row(methods::personal_recovery_table(life), c.dates.fiscal_month);
  PendingAdjustment adjustment(c.book.adjustment_date, c.book.adjustment_amount,
                               AdjustmentStart::when_dated, c.settings.years);
  double total = 0;
  for (int i = 1; i <= kMaxYears; ++i) {
    double amount;
    if (life < i) {
      // Past the recovery period the book goes on at the later-year limit; an
      // automobile without limits takes what remains of its basis at once.
      amount = caps ? caps->later_years : out.basis - total;
    } else {
      amount = methods::round_cents_half_down(static_cast<double>(rates.rate(i)) * out.basis);
      if (caps) {
        // With S 1000 and a limit of 3200, an amount of 2500 is cut to 2200.
        if (i == 1) {
          // S above the limit leaves nothing for the year, not less.
          if (s + amount > caps->first_year) amount = std::max(0.0, caps->first_year - s);
        } else {
          amount = std::min(amount, caps->later_years);
        }
      }
    }
    total += amount;
    // Comes after the limits, so they do not cut the adjustment, and before the basis test, so it
    // can complete the book.
    adjustment.apply(total, c.fiscal_year(i), c.settings.fiscal_year_end_month);
    // A total within ten cents of the basis, or past it, is stored as the basis: 9999.95 of 10000
    // ends as 10000.
    if (out.basis - 0.1 <= total) {
      out.totals[i] = out.basis;
      break;
    }
    out.totals[i] = total;
  }
  return out;
}

}  // namespace veldar::projection::compute
