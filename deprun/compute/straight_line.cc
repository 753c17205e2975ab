#include "deprun/compute/straight_line.h"

#include <algorithm>
#include <cmath>

#include "common/methods/rounding.h"
#include "deprun/compute/basis.h"
#include "deprun/compute/dispcalc.h"
#include "deprun/compute/rounding.h"
#include "deprun/compute/special_allowance.h"
#include "deprun/compute/straight_line_support.h"

namespace veldar::deprun::compute {

namespace {

// What every path of the family starts from.
struct Schedule {
  const PreparedAsset& a;
  Basis basis;
  double b = 0;  // depreciable basis
  double bonus = 0;
  double life = 0;    // life in years
  double annual = 0;  // a
  double prior = 0;   // stored total
  PendingAdjustment adjustment;
  int label_base = 0;  // loop year y is labelled label_base + y
  bool mid_quarter = false;
  // Real property under the mid-month rules: "U" and "V" on property type
  // "H" or "R", and every "Z" (its 27.5- and 31.5-year lives are real
  // property whatever the letter says).
  bool mid_month_line = false;
};

FamilyResult result(const Schedule& s, double ytd, double total) {
  FamilyResult r;
  r.basis = s.b;
  r.basis_marker = s.basis.marker;
  r.itc_basis_reduction = s.basis.itc_reduction;
  r.prior_total = s.prior;
  r.ytd = ytd;
  r.total = total;
  return r;
}

FamilyResult result_with_run(const Schedule& s, double ytd, double total, double run) {
  FamilyResult r = result(s, ytd, total);
  r.run = run;
  return r;
}

Basis family_basis(const PreparedAsset& a) {
  const ComputationInput& in = a.input;
  if (is_one_of(a.method, "UVM") && in.run.book_number != 2) {
    return credit_reduced_basis({.cost = a.cost,
                                 .section179 = a.section179,
                                 .itc_option = in.asset.itc_option,
                                 .itc_amount = in.asset.itc_amount,
                                 .acquisition_year = a.acquired.year,
                                 .book_number = in.run.book_number});
  }
  if (a.method == 'H' || a.method == 'S') return reduced_basis(a.cost, a.salvage);
  return reduced_basis(a.cost, a.section179);
}

bool real_property(const PreparedAsset& a) {
  return a.property_type == 'H' || a.property_type == 'R';
}

bool mid_month_line(const PreparedAsset& a) {
  return a.method == 'Z' || (is_one_of(a.method, "UV") && real_property(a));
}

// Half a month of the mid-month convention in the first year: the mid-month
// lines, and "M" on property type "R" placed in service after 22 June 1984.
bool mid_month(const PreparedAsset& a) {
  if (mid_month_line(a)) return true;
  return a.method == 'M' && a.property_type == 'R' && a.acquired_date_key > 19840622;
}

// ---------------------------------------------------------------------
// Acquired in the current fiscal year.

FamilyResult current_year_acquisition(Schedule& s) {
  const PreparedAsset& a = s.a;
  const char method = a.method;
  const char type = a.property_type;
  const double annual = s.annual;
  const int n = a.fiscal.months_held_first_year;
  const bool disposed = a.disposed;
  const bool earlier_disposal = disposed && !a.disposal_in_run_year();
  double acc = s.bonus;
  int m = a.fiscal.months_through_as_of - a.fiscal.fiscal_month_of_acquisition + 1;
  double amount = 0;
  bool settled = false;
  bool by_months = false;  // the first year counts the months held

  auto half_year_spread = [&]() {
    const auto share = divide(m * (0.5 * annual), n);
    amount = share.value_or(0);
  };
  auto quarter_rule = [&]() {
    const double factor = acquisition_quarter_factor(a.acquired.month, a.fiscal.fye);
    const auto share = divide(annual * factor, n);
    amount = share.value_or(0) * m;
  };
  auto quarter_rule_applies = [&]() {
    return s.mid_quarter && type == 'P' && is_one_of(method, "ULVZ");
  };

  // 1. Placed in service and disposed of within one fiscal year under the
  // mid-quarter convention. A later run finds the same amount for that
  // year, though the disposal's fiscal year is then closed.
  const int disposal_index = month_index(a.disposal.year, a.disposal.month);
  const int acquisition_index = month_index(a.acquired.year, a.acquired.month);
  if (disposed && disposal_index - acquisition_index <= 12 && s.mid_quarter) {
    amount = dispcalc({.acquisition_year = a.acquired.year,
                       .acquisition_month = a.acquired.month,
                       .disposal_year = a.disposal.year,
                       .disposal_month = a.disposal.month,
                       .fiscal_year_end_month = a.fiscal.fye,
                       .base = annual,
                       .rate = 1});
    settled = true;
  }

  // 2. No modified straight line in the year of disposal.
  if (!settled && method == 'M' && disposed) return result_with_run(s, 0, 0, 0);

  // 3. Real property disposed of: the whole months between the two dates.
  if (!settled && s.mid_month_line && disposed && a.last_closed_year_end() <= a.acquired.year) {
    const bool same_day = a.acquired.day == a.disposal.day &&
                          a.acquired.month == a.disposal.month &&
                          a.acquired.year == a.disposal.year;
    const bool same_month_continues =
        a.last_closed_year_end() == a.acquired.year && a.disposal.month == a.acquired.month;
    if (same_day) {
      amount = 0;
      settled = true;
    } else if (!same_month_continues) {
      int months = a.disposal.month - a.acquired.month;
      if (a.disposal.month < a.acquired.month) months += 12;
      amount = months * annual / 12;
      settled = true;
      by_months = true;
    }
  }

  // 4. The first-year convention.
  if (!settled) {
    const bool personal_modified = method == 'M' && is_one_of(type, "PXYZ");
    const bool real_modified = method == 'M' && real_property(a);
    if (!is_one_of(method, "ZVU") && (method == 'H' || personal_modified)) {
      // Half-year rule.
      if (method == 'H' && disposed) {
        acc += 0.5 * annual;
        FamilyResult r = result_with_run(s, acc - s.prior, acc, acc - s.prior);
        r.bonus_in_ytd = s.bonus;
        return r;
      }
      half_year_spread();
    } else if (!is_one_of(method, "ZVU") && !real_modified) {
      // "S" and the other "M": the months held, a month of acquisition after
      // the 15th and (for "S") a month of disposal up to the 15th not counted.
      if (a.acquired.day > 15) --m;
      if (method == 'S' && disposed && a.disposal.day <= 15) --m;
      m = std::max(m, 0);
      amount = m / 12.0 * annual;
      by_months = true;
    } else if (m <= 0) {
      return result_with_run(s, 0, 0, 0);
    } else if (type == 'P' && !s.mid_month_line && disposed && !s.mid_quarter) {
      amount = 0.5 * annual;
    } else if (method == 'V' && !real_property(a) && !s.mid_quarter) {
      half_year_spread();
    } else if (is_one_of(method, "VU") && type == 'P' && s.mid_quarter) {
      quarter_rule();
    } else if (method == 'U' && type == 'P') {
      amount = m / 12.0 * annual * 0.5;
    } else if (mid_month(a)) {
      amount = (m - 0.5) / 12 * annual;
      by_months = true;
    } else {
      amount = m / 12.0 * annual;
      by_months = !quarter_rule_applies();
      if (quarter_rule_applies()) quarter_rule();
    }
  }

  // 5. The adjustment, the year-to-date and the run's share.
  const bool adjusted = s.adjustment.apply_if_due(s.label_base + 1, a.fiscal.as_of_month, acc);
  const double total = acc + amount;
  FamilyResult r = result(s, earlier_disposal ? 0 : total, total);
  if (!earlier_disposal) {
    r.bonus_in_ytd = s.bonus;
    if (adjusted) r.adjustment_in_ytd = a.adjustment_amount;
  }
  r.year_by_months = by_months;
  return r;
}

// ---------------------------------------------------------------------
// Acquired in an earlier fiscal year.

// The first fiscal year's months f and amount.
struct FirstYear {
  double months = 0;  // f: what the first recovery year took of the first fiscal year
  double amount = 0;
  bool none = false;  // f = 0: the schedule starts with the second fiscal year
};

FirstYear first_year(const Schedule& s) {
  const PreparedAsset& a = s.a;
  const char method = a.method;
  const char type = a.property_type;
  const int n = a.fiscal.months_held_first_year;
  FirstYear first;
  double f = n;

  if (!((real_property(a) && is_one_of(method, "UM")) || is_one_of(method, "ZV"))) {
    if (a.acquired.day > 15) f -= 1;
    if (method == 'S' || (type == 'A' && method != 'H')) {
      first.months = f;
      first.amount = f / 12 * s.annual;
      return first;
    }
  }

  if (is_one_of(type, "PXYZ") && method == 'M') {
    f = 6;
  } else if (!s.mid_quarter &&
             ((type == 'P' && method == 'U') || (method == 'V' && !real_property(a)))) {
    f = 6;
  } else if (type == 'P' && is_one_of(method, "UV") && s.mid_quarter) {
    // The first year runs from the middle of the quarter of acquisition: its
    // share of the first fiscal year is the quarter's months (10.5, 7.5,
    // 4.5 or 1.5), which also leaves the right remainder for the year after
    // the life.
    const double factor = acquisition_quarter_factor(a.acquired.month, a.fiscal.fye);
    first.amount = s.annual * factor / n * f;
    first.months = 12 * factor;
    return first;
  } else if (mid_month(a)) {
    f -= 0.5;  // the half month of the mid-month convention, taken once
  } else if (method == 'H') {
    f = 6;
  }

  first.months = f;
  if (f == 0) {
    first.none = true;
    return first;
  }
  first.amount = f / 12 * s.annual;
  return first;
}

FamilyResult earlier_year_acquisition(Schedule& s) {
  const PreparedAsset& a = s.a;
  const char method = a.method;
  const double b = s.b;
  const int fye = a.fiscal.fye;
  const int p = a.prior_years();
  const bool earlier_disposal = a.disposed && !a.disposal_in_run_year();
  double annual = s.annual;
  double acc = s.bonus;

  // 1-3. The first year.
  const FirstYear first = first_year(s);
  const double f = first.months;
  if (first.none) {
    const auto a0 = divide(b, s.life);
    if (!a0) return skipped_family(SkipReason::kDivisionByZero);
    annual = methods::round_cents_half_down(*a0);
    acc = 0;
  }
  acc = methods::round_cents_half_down(acc + first.amount);
  s.adjustment.apply_if_due(s.label_base + 1, fye, acc);

  // 4. Disposed of in an earlier fiscal year, the basis reached in a year.
  if (earlier_disposal && acc + annual >= b - kBasisMargin) {
    return result_with_run(s, 0, std::min(acc + annual, b), 0);
  }

  // 5. The years between.
  for (int y = 2; y <= p; ++y) {
    double amount = annual;
    if (a.life_months == 0 && y == a.life_years + 1)
      amount = methods::round_cents_half_down((12 - f) / 12 * annual);
    acc += amount;
    s.adjustment.apply_if_due(s.label_base + y, fye, acc);
    if (acc >= b - kBasisMargin) return result_with_run(s, b - s.prior, b, b - s.prior);
  }

  // 6. The current fiscal year.
  const int y = p + 1;
  const int as_of_month = a.fiscal.as_of_month;
  if (method == 'M' && a.disposed) return result(s, 0, acc);
  if (method == 'Z' && earlier_disposal) return result(s, 0, s.prior);

  if (s.mid_month_line && a.disposed) {
    const int fiscal_months = a.fiscal.months_through_as_of;  // through the disposal month
    if (earlier_disposal) {
      const double amount = (fiscal_months - 0.5) / 12 * annual;
      return result_with_run(s, 0, std::min(acc + amount, b), 0);
    }
    // Disposed of in the run's fiscal year: from the last run to the
    // disposal when the last run lies in this fiscal year, else from the
    // start of the fiscal year.
    const int last_run_index = month_index(a.last_run_year, a.last_run_month);
    const int disposal_index = month_index(a.disposal.year, a.disposal.month);
    const ComputationInput& in = a.input;
    double ytd = 0;
    double total = 0;
    if (in.book.last_dep_date != 0 && last_run_index >= disposal_index) {
      // The last run reached the month of disposal: the disposal is taken
      // (a final run started again, or a later one of the same fiscal
      // year), and nothing more is due. A final run as of that month made
      // before the disposal was entered cannot be told apart: it keeps its
      // full month.
      ytd = in.book.ytd_depreciation;
      total = in.book.total_depreciation;
    } else if (in.book.last_dep_date != 0 && last_run_index >= a.fiscal.current_first_index) {
      const double amount = (disposal_index - last_run_index - 0.5) / 12 * annual;
      ytd = in.book.ytd_depreciation + amount;
      total = in.book.total_depreciation + amount;
    } else {
      s.adjustment.apply_if_due(s.label_base + y, as_of_month, acc);
      ytd = (fiscal_months - 0.5) / 12 * annual;
      total = acc + ytd;
    }
    if (total > b - kBasisMargin) {
      ytd -= total - b;
      total = b;
    }
    FamilyResult r = result(s, ytd, total);
    r.year_by_months = true;  // to the middle of the month of disposal
    return r;
  }

  double t = a.fiscal.months_through_as_of;
  if (a.disposed) {
    if (method == 'H') t = 6;
    if (method == 'S' && a.disposal.day <= 15) t -= 1;
    if (a.property_type == 'P' && is_one_of(method, "UV") && !s.mid_quarter) t = 6;
  }

  // A disposal under the mid-quarter convention earns up to the middle of
  // its quarter; only the assets whose first year took the quarter rule.
  const bool quarter_convention =
      s.mid_quarter && a.property_type == 'P' && is_one_of(method, "UVZ");
  // A year of disposal that counts the months held: not the half year of
  // "H" and of the personal "U" and "V", nor the quarter's share.
  const bool half_year_disposal =
      method == 'H' || (a.property_type == 'P' && is_one_of(method, "UV") && !s.mid_quarter);
  const bool by_months = a.disposed && !half_year_disposal && !quarter_convention;
  double ytd = 0;
  if (a.disposed && quarter_convention) {
    ytd = methods::round_cents_half_down(annual * disposal_quarter_factor(a.disposal.month, fye));
  } else {
    const bool limited = is_one_of(method, "VH") && !a.disposed;
    if (limited) {
      annual = std::min(annual, b - acc);
      const double adj = std::fabs(a.adjustment_amount);
      const bool negative_applied = a.adjustment_amount < 0 && s.adjustment.applied();
      if ((negative_applied || a.adjustment_amount == 0) && adj + annual + acc > b) {
        annual = b - adj - acc;
      }
    }
    ytd = methods::round_cents_half_down(t / 12 * annual);
  }

  // The year after the life: what is left, once the first year's months are
  // made up.
  if (a.life_months == 0 && y > a.life_years + 1 && 12 - f <= t) {
    FamilyResult r = result(s, b - acc, b);
    if (b - acc > annual) r.end_of_recovery_marker = '*';
    r.year_by_months = by_months;
    return r;
  }

  s.adjustment.apply_if_due(s.label_base + y, as_of_month, acc);

  if (earlier_disposal) {
    const double total = acc + ytd >= b - kBasisMargin ? b : acc + ytd;
    return result(s, 0, total);
  }
  FamilyResult r = acc + ytd > b - kBasisMargin ? result(s, b - acc, b) : result(s, ytd, acc + ytd);
  r.year_by_months = by_months;
  return r;
}

}  // namespace

FamilyResult compute_straight_line(const PreparedAsset& a) {
  const Basis basis = family_basis(a);
  // The old bonus and the special allowance (never both: one flag) come off
  // the basis before the straight line spreads the rest.
  const SpecialAllowance allowance = special_allowance(a, basis.amount);
  const double bonus = first_year_bonus(a) + allowance.amount;
  const double life = (12.0 * a.life_years + a.life_months) / 12.0;
  const auto annual = divide(basis.amount - bonus, life);
  if (!annual) return skipped_family(SkipReason::kDivisionByZero);

  Schedule s{.a = a,
             .basis = basis,
             .b = basis.amount,
             .bonus = bonus,
             .life = life,
             .annual = methods::round_cents_half_down(*annual),
             .prior = a.input.book.total_depreciation,
             .adjustment = book_adjustment(a),
             .label_base = acquisition_label_base(a),
             .mid_quarter = a.mid_quarter_flag == 'M',
             .mid_month_line = mid_month_line(a)};
  FamilyResult r =
      a.acquired_in_current_year() ? current_year_acquisition(s) : earlier_year_acquisition(s);
  note_allowance(r, allowance);
  return r;
}

}  // namespace veldar::deprun::compute
