#include "projection/compute/declining_balance.h"

#include <algorithm>

#include "common/methods/limits.h"
#include "common/methods/rounding.h"
#include "common/methods/tax_law.h"
#include "projection/compute/adjustment.h"
#include "projection/compute/investment_credit.h"
#include "projection/compute/special_allowance.h"

namespace veldar::projection::compute {
namespace {

// Months of the life left at the start of projection year i (single).
float months_left(int life_years, int life_months, int year, float first_year_months) {
  return static_cast<float>(12 * (life_years - year + 2) + life_months) - first_year_months;
}

}  // namespace

double declining_balance_cap(int year, double amount, double s,
                             const methods::AutomobileLimits& caps) {
  // A Section 179 amount above the first-year limit leaves nothing, not a
  // negative depreciation.
  if (year <= 1) return s + amount > caps.year_1 ? std::max(0.0, caps.year_1 - s) : amount;
  return std::min(amount, caps.limit(year));
}

double declining_balance_cap(int year, double amount, double s) {
  return declining_balance_cap(year, amount, s, methods::modified_recovery_automobile_limits());
}

FamilyResult project_declining_balance(const BookCase& c) {
  const BookInput& book = c.book;
  const int l = c.plan.life_years;
  const int m = c.plan.life_months;
  const char method = c.plan.method;
  const float life = static_cast<float>(12 * l + m) / 12.0f;
  if (life == 0.0f) return std::nullopt;
  const float rate = static_cast<float>(c.plan.percentage) / (100.0f * life);
  const double r = rate;

  const double cost = book.book_cost;
  const double s = book.sec179_or_salvage;
  const bool salvage_method = method == 'C' || method == 'D';
  double basis;
  double floor;
  double bonus = 0;
  double allowance = 0;
  if (salvage_method) {
    basis = cost;
    floor = cost - s;
    // A flag that asks for the special allowance asks for nothing else: the
    // salvage methods have no allowance, and take no bonus in its place.
    if (book.listed_or_bonus != 'N' && !asks_special_allowance(book.listed_or_bonus)) {
      bonus = std::min(methods::round_cents_half_down(methods::kBonusRate * cost),
                       methods::kProjectionBonusCap);
    }
  } else {
    basis = floor =
        reduced_amount(cost, s, c.asset.itc_amount, c.dates.year, c.asset.itc_option, c.book_number)
            .amount;
    allowance = special_allowance_amount(c.allowance.percent, basis);
  }
  const bool automobile = book.listed_or_bonus == 'A';
  const methods::AutomobileLimits caps =
      automobile ? methods::automobile_caps(c.dates.key, false) : methods::AutomobileLimits{};
  const bool never_switches = book.book_digit == '1';
  const bool write_off = c.settings.end_of_life_writeoff;
  const int f = c.settings.fiscal_year_end_month;

  BookProjection out;
  out.basis = floor;
  out.special_allowance = allowance;
  PendingAdjustment adjustment(book.adjustment_date, book.adjustment_amount,
                               AdjustmentStart::always, c.settings.years);

  // Year 1. The regular amounts run on what the bonus or the allowance leaves.
  double total = bonus + allowance;
  float fm = c.dates.first_year_months;
  const double full_year = methods::round_cents_half_down(r * (basis - bonus - allowance));
  bool quarter = false;
  if (method == 'D') {
    if (c.dates.day >= 16) fm -= 1.0f;
  } else if (method == 'C') {
    fm = 6.0f;
  } else if (!c.settings.mid_quarter) {
    fm = 6.0f;
  } else {
    const QuarterRule rule = quarter_rule(c.dates.quarter);
    total = methods::round_cents_half_down(full_year * rule.fraction);
    fm = rule.months;
    if (automobile) total = declining_balance_cap(1, total, s, caps);
    // The quarter cuts the regular amount, never the allowance.
    if (allowance > 0) total = methods::round_cents_half_down(allowance + total);
    quarter = true;
  }
  if (!quarter) {
    if (fm == 0.0f) {
      total = allowance;  // the bonus goes with the first year; the allowance stays
    } else {
      double first = static_cast<double>(fm / 12.0f) * full_year;
      if (automobile) first = declining_balance_cap(1, first, s, caps);
      total = methods::round_cents_half_down(total + first);
    }
  }
  adjustment.apply(total, c.fiscal_year(1), f);
  if (total > floor || (allowance > 0 && floor - 0.1 < total)) {
    // A rate above 1 (a life under two years at 200 per cent) or a bonus above
    // the floor would take more than the floor in the first year; an
    // allowance of 100 per cent takes it all, and the book ends there.
    out.totals[1] = floor;
    return out;
  }
  out.totals[1] = total;

  // Years 2..99.
  bool switched = false;
  bool carried = false;  // a current amount has been set
  double current = 0;
  for (int i = 2; i <= kMaxYears; ++i) {
    if (i == l + 1 && write_off && m == 0) {
      if (salvage_method) {
        out.totals[i] = floor;
        return out;
      }
      if (!automobile) {
        out.totals[i] = basis;
        return out;
      }
    }
    const float rem = months_left(l, m, i, fm);
    if (!switched) {
      const double declining = methods::round_cents_half_down(r * (basis - total));
      if (never_switches) {
        current = declining;
      } else if (rem < 1.0f) {
        if (write_off) return out;  // the months are used up; t[i] stays 0
        // The life ran out within the first year: with no amount carried yet,
        // the rest of the floor goes in this year.
        if (!carried) current = floor - total;
      } else {
        const double straight =
            methods::round_cents_half_down((floor - total) / static_cast<double>(rem) * 12.0);
        if (total + declining > floor - 0.1 || straight >= declining) {
          current = straight;
          switched = true;
        } else {
          current = declining;
        }
      }
      carried = true;
    }
    if (automobile) current = declining_balance_cap(i, current, s, caps);
    total = methods::round_cents_half_down(total + current);
    const bool adjusted = adjustment.apply(total, c.fiscal_year(i), f);
    if (adjusted && (switched || never_switches)) {
      if (floor - 0.1 < total) {
        total = floor;
        out.totals[i] = total;
        return out;
      }
      if (rem >= 1.0f) {
        current =
            methods::round_cents_half_down((cost - s - total) / static_cast<double>(rem) * 12.0);
        if (automobile) current = declining_balance_cap(i, current, s, caps);
      }
      out.totals[i] = total;
      continue;
    }
    if (floor - 0.1 < total) {
      out.totals[i] = floor;
      return out;
    }
    out.totals[i] = total;
  }
  return out;
}

}  // namespace veldar::projection::compute
