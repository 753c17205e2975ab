#include "deprun/compute/sum_of_years.h"

#include <algorithm>

#include "common/methods/rounding.h"
#include "deprun/compute/basis.h"
#include "deprun/compute/rounding.h"
#include "deprun/compute/straight_line_support.h"

namespace veldar::deprun::compute {

namespace {

struct Digits {
  const PreparedAsset& a;
  Basis basis;
  double b = 0;
  double prior = 0;
  double base = 0;  // basis - bonus
  int sum = 0;      // S
};

FamilyResult result(const Digits& d, double ytd, double total) {
  FamilyResult r;
  r.basis = d.b;
  r.basis_marker = d.basis.marker;
  r.prior_total = d.prior;
  r.ytd = ytd;
  r.total = total;
  return r;
}

FamilyResult result_with_run(const Digits& d, double ytd, double total, double run) {
  FamilyResult r = result(d, ytd, total);
  r.run = run;
  return r;
}

// Recovery year with digit k: k / S of the base (nothing once k is spent).
double recovery_year(const Digits& d, int k) {
  if (k <= 0) return 0;
  return static_cast<double>(k) / d.sum * d.base;
}

FamilyResult current_year_acquisition(const Digits& d, double acc, PendingAdjustment& adjustment,
                                      int label_base) {
  const PreparedAsset& a = d.a;
  const bool x = a.method == 'X';
  const double year_1 = recovery_year(d, a.life_years);
  const int n = a.fiscal.months_held_first_year;
  int m = a.fiscal.months_through_as_of - a.fiscal.fiscal_month_of_acquisition + 1;
  double amount = 0;
  if (x && !a.disposed) {
    amount = divide(m * (year_1 * 0.5), n).value_or(0);
  } else {
    if (a.acquired.day > 15) --m;
    if (a.disposed && a.disposal.day < 16) --m;
    m = std::max(m, 0);
    amount = x ? year_1 * 0.5 : year_1;
  }
  amount = methods::round_cents_half_down(amount);
  const double bonus = acc;
  const bool adjusted = adjustment.apply_if_due(label_base + 1, a.fiscal.as_of_month, acc);
  const double total = methods::round_cents_half_down(x ? acc + amount : acc + m / 12.0 * amount);
  const bool earlier_disposal = a.disposed && !a.disposal_in_run_year();
  FamilyResult r = result(d, earlier_disposal ? 0 : total, total);
  if (!earlier_disposal) {
    r.bonus_in_ytd = bonus;
    if (adjusted) r.adjustment_in_ytd = a.adjustment_amount;
  }
  // "Y" takes the months held of its first recovery year; "X" half of it.
  r.year_by_months = !x;
  return r;
}

}  // namespace

FamilyResult compute_sum_of_years_digits(const PreparedAsset& a) {
  const ComputationInput& in = a.input;
  Digits d{.a = a, .basis = reduced_basis(a.cost, a.salvage)};
  d.b = d.basis.amount;
  d.prior = in.book.total_depreciation;
  const int l = a.last_closed_year_end();
  const int fye = a.fiscal.fye;

  // 1. A book already at its basis is left as it is.
  if (!in.run.adjustment_pass && d.prior >= d.b - kBasisMargin) {
    if (a.adjustment_year <= l || a.last_run_year <= l) return result_with_run(d, 0, d.b, 0);
    return result_with_run(d, in.book.ytd_depreciation, d.prior, 0);
  }

  // 2. The bonus, the base and the digits.
  const double bonus = first_year_bonus(a);
  d.base = d.b - bonus;
  const int life = a.life_years;
  d.sum = static_cast<int>(round_whole((life + static_cast<double>(life) * life) / 2));
  if (d.sum == 0) return skipped_family(SkipReason::kDivisionByZero);
  double acc = bonus;
  PendingAdjustment adjustment(a.adjustment_date != 0 && a.adjustment_year >= 1,
                               a.adjustment_amount, a.adjustment_month, a.adjustment_year);
  const int label_base = acquisition_label_base(a);

  // 3. Acquired in the current fiscal year.
  if (a.acquired_in_current_year()) return current_year_acquisition(d, acc, adjustment, label_base);

  // 4. The first fiscal year: f months of recovery year 1.
  const bool x = a.method == 'X';
  double f = a.fiscal.months_held_first_year;
  if (a.acquired.day > 15) f -= 1;
  if (x) f = 6;
  if (f == 0) {
    d.base = d.b;
    acc = 0;
  } else {
    acc = methods::round_cents_half_down(
        acc + f / 12 * methods::round_cents_half_down(recovery_year(d, life)));
  }
  // Recovery years run from the month of acquisition: a prior year's label
  // is one lower when that month lies after the year-end month, and the
  // month compared is the one before the month of acquisition.
  const int prior_label_base = label_base - (fye < a.acquired.month ? 1 : 0);
  const int prior_month = a.acquired.month - 1;
  adjustment.apply_if_due(prior_label_base + 1, prior_month, acc);

  // 5. The years between: the rest of one recovery year and the start of
  // the next.
  const int p = a.prior_years();
  int k = life;
  for (int y = 2; y <= p; ++y) {
    if (y > life + 1) return result_with_run(d, 0, d.b, d.b - d.prior);
    const double parts[2] = {
        f == 12 ? 0 : methods::round_cents_half_down((12 - f) / 12 * recovery_year(d, k)),
        methods::round_cents_half_down(f / 12 * recovery_year(d, k - 1))};
    for (const double part : parts) {
      if (acc + part >= d.b - kBasisMargin) return result(d, 0, d.b);
      acc += part;
    }
    --k;
    adjustment.apply_if_due(prior_label_base + y, prior_month, acc);
  }

  // 6. The current fiscal year.
  const int y = p + 1;
  double t = a.fiscal.months_through_as_of;
  if (x && a.disposed) t = 6;
  if (!x && a.disposed && a.disposal.day < 16) t -= 1;
  if (t <= 0) return result_with_run(d, 0, acc, 0);
  adjustment.apply_if_due(label_base + y, a.fiscal.as_of_month, acc);

  const bool earlier_disposal = a.disposed && !a.disposal_in_run_year();
  double ytd = 0;
  char end_marker = ' ';
  if (y > life + 1) {
    ytd = d.b - acc;
  } else {
    if (t <= 12 - f) {
      ytd = methods::round_cents_half_down(t / 12 * recovery_year(d, k));
    } else {
      ytd = methods::round_cents_half_down((12 - f) / 12 * recovery_year(d, k)) +
            methods::round_cents_half_down((t + f - 12) / 12 * recovery_year(d, k - 1));
    }
    // The year after the life: once its months reach the first year's f,
    // what is left completes the basis. Past that year there are no
    // recovery years left (above) and the rest completes it too.
    if (y == life + 1 && t >= f) {
      if (d.b - acc > ytd) end_marker = '*';
      ytd = d.b - acc;
    }
  }

  double total = acc + ytd;
  if (total > d.b - kBasisMargin) {
    ytd = d.b - acc;
    total = d.b;
  }
  FamilyResult r = result(d, earlier_disposal ? 0 : ytd, total);
  r.end_of_recovery_marker = end_marker;
  // A "Y" disposed of counts the months it is held in the year.
  r.year_by_months = !x && a.disposed;
  return r;
}

}  // namespace veldar::deprun::compute
