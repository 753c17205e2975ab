#include "deprun/compute/declining_balance.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/methods/catalogue.h"
#include "common/methods/limits.h"
#include "common/methods/rounding.h"
#include "common/methods/tax_law.h"
#include "deprun/compute/basis.h"
#include "deprun/compute/dispcalc.h"
#include "deprun/compute/rounding.h"
#include "deprun/compute/special_allowance.h"

namespace veldar::deprun::compute {

namespace {

constexpr double kCapMargin = 0.1;
constexpr double kHalfYearMonths = 6;

// First-year share of an acquisition quarter under the mid-quarter
// convention, and the months it stands for.
constexpr std::array<double, 4> kQuarterFactor = {0.875, 0.625, 0.375, 0.125};
constexpr std::array<double, 4> kQuarterMonths = {10.5, 7.5, 4.5, 1.5};
// Share of the year of disposal by the quarter of disposal.
constexpr std::array<double, 4> kDisposalQuarterFactor = {0.125, 0.375, 0.625, 0.875};

constexpr const char* kNoMarker = "  ";
constexpr const char* kSwitched = "*R";
constexpr const char* kNotSwitched = "*N";

// Everything about the asset that stays fixed while its schedule is built.
struct Terms {
  char method = ' ';
  bool tax = false;           // "U" or "Z": the rates apply to the basis
  bool internal = false;      // book 2
  bool book_digit_1 = false;  // declining balance without the switch
  bool automobile = false;    // flag "A"
  bool mid_quarter = false;   // "U"/"Z" marked "M"
  bool end_of_life = false;   // company option "Y"
  Basis basis;
  double b = 0;  // basis amount
  double cost = 0;
  double salvage = 0;
  double section179 = 0;
  double rate = 0;
  double bonus = 0;      // the old first-year bonus, or the special allowance
  double allowance = 0;  // the special allowance (in `bonus`)
  double prior = 0;
  int life_years = 0;
  int life_months = 0;
  int quarter = 1;     // fiscal quarter of acquisition
  int label_base = 0;  // loop year y carries the label label_base + y
  methods::AutomobileLimits limits = methods::modified_recovery_automobile_limits();
};

Basis family_basis(const PreparedAsset& a, const Terms& t, int book) {
  const ComputationInput& in = a.input;
  if (t.tax && book != 2) {
    return credit_reduced_basis({.cost = a.cost,
                                 .section179 = a.section179,
                                 .itc_option = in.asset.itc_option,
                                 .itc_amount = in.asset.itc_amount,
                                 .acquisition_year = a.acquired.year,
                                 .book_number = book,
                                 .first_case_deducts_section179 = true});
  }
  if (a.section179 != 0 && t.method == 'Z') return reduced_basis(a.cost, a.section179);
  if (book == 2) return reduced_basis(a.cost, t.tax ? 0.0 : a.salvage);
  return reduced_basis(a.cost, a.salvage);
}

// Collects the family's answer.
FamilyResult answer(const Terms& t, double ytd, double total) {
  FamilyResult r;
  r.basis = t.b;
  r.basis_marker = t.basis.marker;
  r.itc_basis_reduction = t.basis.itc_reduction;
  r.prior_total = t.prior;
  r.ytd = ytd;
  r.total = total;
  return r;
}

// Nothing at all: no year-to-date, no total, no run depreciation.
FamilyResult nothing(const Terms& t) {
  FamilyResult r = answer(t, 0, 0);
  r.run = 0;
  return r;
}

// The yearly amounts of an asset acquired before the current fiscal year.
class Schedule {
 public:
  Schedule(const PreparedAsset& a, const Terms& t)
      : a_(a),
        t_(t),
        adjustment_(a.adjustment_date != 0 && a.adjustment_year >= 0, a.adjustment_amount,
                    a.adjustment_month, a.adjustment_year) {}

  FamilyResult run();

 private:
  // The months the first year stands for in the remaining-months count.
  double first_year_months() const { return first_months_; }
  // The months n of the end-of-life test: six after a half-year first year,
  // otherwise the months held (for "D" those the first year counted).
  double end_of_life_months() const { return end_of_life_months_; }
  double remaining_months(int y) const {
    return 12.0 * (t_.life_years - y) + 24 + t_.life_months - first_year_months();
  }
  // Declining amount on what is left.
  double declining(double acc) const {
    if (t_.tax && !t_.internal) return (t_.b - acc) * t_.rate;
    return (t_.cost - t_.section179 - acc) * t_.rate;
  }
  // What straight line spreads over the remaining months.
  double straight_line_left(double acc) const {
    if (t_.tax && !t_.internal) return t_.b - acc;
    return t_.cost - t_.salvage - acc;
  }
  double limited(double amount, int y) const {
    if (!t_.automobile) return amount;
    return std::min(amount, t_.limits.limit(y));
  }
  double first_year_limited(double amount) const {
    if (!t_.automobile) return amount;
    if (t_.section179 + amount > t_.limits.year_1) {
      return std::max(0.0, t_.limits.year_1 - t_.section179);
    }
    return amount;
  }
  bool switched() const { return marker_ == kSwitched; }

  FamilyResult done(double ytd, double total) const {
    FamilyResult r = answer(t_, ytd, total);
    r.switch_marker = marker_;
    r.year_by_months = year_by_months_;
    return r;
  }

  double first_year();
  // The later prior years; a result when the schedule ends among them.
  std::optional<FamilyResult> prior_years();
  FamilyResult current_year();

  const PreparedAsset& a_;
  const Terms& t_;
  PendingAdjustment adjustment_;
  double acc_ = 0;
  double first_months_ = kHalfYearMonths;
  double end_of_life_months_ = kHalfYearMonths;
  double last_s_ = 0;       // the last straight-line amount
  double last_amount_ = 0;  // the year before's amount
  std::string marker_ = kNoMarker;
  bool year_by_months_ = false;  // a "D" disposed of counts its months held
};

double Schedule::first_year() {
  const int n_held = a_.fiscal.months_held_first_year;
  // The rates apply to what the special allowance left (it took its share first).
  const double base_tax = t_.b - t_.bonus;
  const double base_cost = t_.cost - t_.bonus;
  double amount = 0;
  if (t_.method == 'C') {
    // Half a year on the same base as in the year of acquisition.
    amount = first_year_limited(kHalfYearMonths / 12 * t_.rate * base_cost);
    first_months_ = kHalfYearMonths;
  } else if (t_.tax && !t_.mid_quarter) {
    amount = first_year_limited(t_.rate * base_tax * 0.5);
    first_months_ = kHalfYearMonths;
  } else if (t_.tax) {
    amount = first_year_limited(t_.rate * base_tax * kQuarterFactor[t_.quarter - 1]);
    first_months_ = kQuarterMonths[t_.quarter - 1];
    end_of_life_months_ = n_held;
  } else {
    // "D": the months held, the month of acquisition only up to the 15th.
    int n = n_held;
    if (a_.acquired.day > 15) n -= 1;
    if (n < 0) n = 0;
    amount = n / 12.0 * t_.rate * base_cost;
    amount = first_year_limited(amount);
    first_months_ = n;
    end_of_life_months_ = n;
  }
  last_amount_ = amount;
  return amount;
}

std::optional<FamilyResult> Schedule::prior_years() {
  const int p = a_.prior_years();
  const int fye = a_.fiscal.fye;
  for (int y = 2; y <= p; ++y) {
    if (t_.end_of_life && t_.life_months == 0 && y > t_.life_years + 1 && !t_.automobile) {
      return done(0, t_.b);
    }
    double amount = last_s_;
    if (!switched()) {
      const double d = declining(acc_);
      const double r = remaining_months(y);
      if (t_.book_digit_1) {
        // Compared with the last straight-line amount; a book that never
        // switches has one only after a year that recomputed it.
        amount = d;
        if (last_s_ > d) marker_ = kNotSwitched;
      } else if (r >= 1) {
        const double s = straight_line_left(acc_) / r * 12;
        if (acc_ + d > t_.b - kCapMargin || s >= d) {
          last_s_ = s;
          amount = s;
          marker_ = kSwitched;
        } else {
          amount = d;
        }
      } else {
        amount = last_amount_;
      }
    }
    amount = limited(amount, y);
    acc_ = methods::round_cents_half_down(acc_ + amount);
    last_amount_ = amount;

    const bool applied = adjustment_.apply_if_due(t_.label_base + y, fye, acc_);
    if (applied || marker_ != kNoMarker) {
      if (acc_ > t_.b - kCapMargin) return done(0, t_.b);
      const double r = remaining_months(y + 1);
      if (t_.end_of_life && !t_.book_digit_1 && r < 1) return done(0, acc_);
      if (r >= 1) last_s_ = methods::round_cents_half_down(straight_line_left(acc_) / r * 12);
    }
    if (a_.adjustment_date > 0 && a_.adjustment_amount < 0 && acc_ > t_.b - kCapMargin) {
      FamilyResult r = done(0, t_.b);
      r.run = t_.b - t_.prior;
      r.ytd = *r.run;
      r.under_depreciation_marker = '*';
      return r;
    }
    if (acc_ > t_.b - kCapMargin) return done(0, t_.b);
  }
  return std::nullopt;
}

FamilyResult Schedule::current_year() {
  const int y = a_.prior_years() + 1;
  if (t_.end_of_life && t_.life_months == 0 && y > t_.life_years + 1 && !t_.automobile) {
    return done(0, t_.b);
  }
  const bool disposed = a_.disposed;
  const bool disposed_mid_quarter = disposed && t_.mid_quarter;
  double months = a_.fiscal.months_through_as_of;
  if (disposed && ((t_.tax && !t_.mid_quarter) || t_.method == 'C')) {
    months = kHalfYearMonths;
  } else if (disposed && t_.method == 'D' && a_.disposal.day <= 15) {
    months -= 1;
  }
  year_by_months_ = disposed && t_.method == 'D';
  double disposal_share = 1;
  if (disposed_mid_quarter) {
    disposal_share = kDisposalQuarterFactor[fiscal_quarter(a_.disposal.month, a_.fiscal.fye) - 1];
  }
  const double d = disposed_mid_quarter
                       ? (t_.cost - t_.section179 - acc_) * t_.rate * disposal_share
                       : declining(acc_);
  const double r = remaining_months(y);

  double amount = 0;
  if (switched()) {
    // The straight-line amount carried from the year before, whole, in a
    // year of disposal too.
    amount = last_s_;
  } else if (r < 1) {
    if (t_.end_of_life && !t_.book_digit_1) return done(0, acc_);
    if (t_.book_digit_1) {
      amount = d;
      if (last_s_ > d) marker_ = kNotSwitched;
    } else {
      amount = last_amount_;
    }
  } else {
    // The year of a mid-quarter disposal spreads cost less salvage; any
    // other year what the prior years spread, so that the year comes out the
    // same when a later run recomputes it.
    const double left =
        disposed_mid_quarter ? t_.cost - t_.salvage - acc_ : straight_line_left(acc_);
    const double s = left / r * 12 * disposal_share;
    if (t_.book_digit_1) {
      amount = d;
      if (s > d) marker_ = kNotSwitched;
    } else if (acc_ + d > t_.b - kCapMargin || s >= d) {
      amount = s;
      marker_ = kSwitched;
    } else {
      amount = d;
    }
  }

  double ytd = 0;
  if (disposed_mid_quarter) {
    ytd = methods::round_cents_half_down(amount);
  } else {
    amount = limited(amount, y);
    ytd = methods::round_cents_half_down(months / 12 * amount);
    if (t_.automobile) ytd = std::min(ytd, amount);
  }
  adjustment_.apply_if_due(t_.label_base + y, a_.fiscal.as_of_month, acc_);

  if (disposed && a_.last_closed_year_end() < a_.run_last_closed_year_end) {
    const double total = acc_ + ytd > t_.b - kCapMargin ? t_.b : acc_ + ytd;
    return done(0, total);
  }
  if (t_.end_of_life && y >= t_.life_years + 1 && !t_.automobile &&
      12 - end_of_life_months() <= months) {
    const double computed = ytd;
    FamilyResult res = done(t_.b - acc_, t_.b);
    if (res.ytd > computed) res.end_of_recovery_marker = '*';
    return res;
  }
  if (acc_ + ytd > t_.b - kCapMargin) return done(t_.b - acc_, t_.b);
  return done(ytd, acc_ + ytd);
}

FamilyResult Schedule::run() {
  acc_ = methods::round_cents_half_down(t_.bonus + first_year());
  adjustment_.apply_if_due(t_.label_base + 1, a_.fiscal.fye, acc_);
  // An allowance that took the whole basis leaves no later year to
  // compute, and no switch to straight line to mark.
  if (t_.allowance > 0 && acc_ > t_.b - kCapMargin) return done(0, t_.b);

  if (t_.life_months != 0 && t_.prior > t_.b - kCapMargin) return done(0, t_.b);
  if (std::optional<FamilyResult> ended = prior_years()) return *ended;
  return current_year();
}

// An asset acquired in the current fiscal year.
FamilyResult year_of_acquisition(const PreparedAsset& a, const Terms& t) {
  const int acquired_index = month_index(a.acquired.year, a.acquired.month);
  const int m = a.fiscal.as_of_index - acquired_index + 1;
  const int n = a.fiscal.months_held_first_year;
  const bool disposed = a.disposed;
  double acc = t.bonus;
  const double base = t.tax ? t.b - acc : t.cost - acc;
  const bool automobile_disposal = disposed && t.automobile;
  if (m <= 0) return nothing(t);  // a disposal dated before the acquisition

  double amount = 0;
  bool by_months = false;
  if (automobile_disposal) {
    amount = m / 12.0 * (t.tax ? t.b : base) * t.rate;
  } else if ((t.method == 'C' && !disposed) || (t.tax && !t.mid_quarter)) {
    const double annual = t.rate * base * 0.5;
    const std::optional<double> share = divide(m * annual, n);
    amount = share.value_or(0);
  } else if (t.method == 'D' || t.method == 'C') {
    // "D" counts the months held; a disposed "C" takes the half year below.
    by_months = t.method == 'D';
    int months = m;
    if (a.acquired.day > 15) months -= 1;
    if (disposed && a.disposal.day <= 15) months -= 1;
    if (months <= 0) {
      if (t.method == 'C') return nothing(t);
      months = 0;
    }
    amount = months / 12.0 * t.rate * base;
  } else {
    // "U"/"Z" under the mid-quarter convention, on what the allowance left.
    const double annual = t.rate * (t.b - acc) * kQuarterFactor[t.quarter - 1];
    amount = divide(m * annual, n).value_or(0);
  }

  amount = methods::round_cents_half_down(amount);
  if (t.automobile) {
    if (t.section179 + amount > t.limits.year_1) {
      amount = std::max(0.0, t.limits.year_1 - t.section179);
    }
    if (disposed) amount = methods::round_cents_half_down(amount / 2);
  }

  PendingAdjustment adjustment(a.adjustment_date != 0 && a.adjustment_year >= 0,
                               a.adjustment_amount, a.adjustment_month, a.adjustment_year);
  const bool adjusted = adjustment.apply_if_due(t.label_base + 1, a.fiscal.as_of_month, acc);

  const auto capped = [&](double ytd_part, double total) {
    if (total > t.b - kCapMargin) return answer(t, std::max(0.0, t.b - (total - ytd_part)), t.b);
    return answer(t, ytd_part, total);
  };

  if (disposed) {
    const int disposal_index = month_index(a.disposal.year, a.disposal.month);
    if (a.disposal_in_run_year() && disposal_index - acquired_index <= 12 &&
        a.mid_quarter_flag == 'M') {
      by_months = false;
      amount = methods::round_cents_half_down(dispcalc({.acquisition_year = a.acquired.year,
                                                        .acquisition_month = a.acquired.month,
                                                        .disposal_year = a.disposal.year,
                                                        .disposal_month = a.disposal.month,
                                                        .fiscal_year_end_month = a.fiscal.fye,
                                                        .base = t.b,
                                                        .rate = t.rate}));
    } else if (!automobile_disposal && (t.tax || t.method == 'C')) {
      amount = methods::round_cents_half_down(t.rate * base * 0.5);
    }
    if (a.last_closed_year_end() < a.run_last_closed_year_end) {
      if (a.mid_quarter_flag == 'M') return answer(t, 0, t.prior);
      const FamilyResult r = capped(acc + amount, acc + amount);
      return answer(t, 0, r.total);
    }
  }
  const double total = acc + amount;
  FamilyResult r = capped(total, total);
  r.bonus_in_ytd = t.bonus;
  if (adjusted) r.adjustment_in_ytd = a.adjustment_amount;
  r.year_by_months = by_months;
  return r;
}

// The regular amounts of recovery years 1, 2, ... of a "Z" book on
// `basis`, as the schedule gives them with no cap: the first year by its
// convention, then the declining rate until straight line over the months
// left gives more, each year's total rounded to cents, up to the basis;
// at least the years of the recovery period (the life and the year after).
std::vector<double> regular_years(const Terms& t, double basis) {
  std::vector<double> years;
  const bool quarter = t.mid_quarter;
  const double first_months = quarter ? kQuarterMonths[t.quarter - 1] : kHalfYearMonths;
  double acc = methods::round_cents_half_down(t.rate * basis *
                                              (quarter ? kQuarterFactor[t.quarter - 1] : 0.5));
  acc = std::min(acc, basis);
  years.push_back(acc);
  double last_s = 0;
  bool switched = false;
  for (int y = 2; acc < basis - kCapMargin && y <= t.life_years + 2; ++y) {
    const double r = 12.0 * (t.life_years - y) + 24 + t.life_months - first_months;
    double amount = last_s;
    if (!switched) {
      const double d = (basis - acc) * t.rate;
      amount = d;
      if (r >= 1) {
        const double s = (basis - acc) / r * 12;
        if (acc + d > basis - kCapMargin || s >= d) {
          amount = s;
          switched = true;
        }
      } else {
        amount = basis - acc;
      }
    }
    const double before = acc;
    acc = methods::round_cents_half_down(acc + amount);
    if (acc > basis - kCapMargin) acc = basis;
    const double next = 12.0 * (t.life_years - y - 1) + 24 + t.life_months - first_months;
    if (switched)
      last_s = next >= 1 ? methods::round_cents_half_down((basis - acc) / next * 12) : basis - acc;
    years.push_back(acc - before);
  }
  // Every year of the recovery period has its amount, 0 where nothing was
  // left: the caps hold what they held back until the period is over.
  while (years.size() < static_cast<std::size_t>(t.life_years + 1)) years.push_back(0);
  return years;
}

// A passenger automobile that takes the special allowance ("C"): the
// allowance and the regular amounts on what it leaves, held to the caps of
// its year the law's way (methods::capped_automobile_years); the current
// year's share through the as-of month as any car's.
// `taken`: what of the allowance the year-1 cap lets through.
FamilyResult automobile_with_allowance(const PreparedAsset& a, const Terms& t, double allowance,
                                       double& taken) {
  const std::vector<double> regular = regular_years(t, t.b - allowance);
  const std::vector<double> years =
      methods::capped_automobile_years(allowance, regular, t.b, t.section179, t.limits);
  taken = std::min(allowance, years.empty() ? 0.0 : years.front());
  const auto year_amount = [&](int y) {
    return y >= 1 && y <= static_cast<int>(years.size()) ? years[y - 1] : 0.0;
  };
  PendingAdjustment adjustment(a.adjustment_date != 0 && a.adjustment_year >= 0,
                               a.adjustment_amount, a.adjustment_month, a.adjustment_year);
  const int fye = a.fiscal.fye;
  const auto capped = [&](double acc, double ytd) {
    if (acc + ytd > t.b - kCapMargin) return answer(t, std::max(0.0, t.b - acc), t.b);
    return answer(t, ytd, acc + ytd);
  };

  if (a.acquired_in_current_year()) {
    // The allowance whole, the regular amount by the months held so far.
    const int acquired_index = month_index(a.acquired.year, a.acquired.month);
    const int m = a.fiscal.as_of_index - acquired_index + 1;
    const int n = a.fiscal.months_held_first_year;
    if (m <= 0) return nothing(t);
    const double regular_share =
        divide(m * (regular.empty() ? 0.0 : regular.front()), n).value_or(0);
    double amount = methods::round_cents_half_down(allowance + regular_share);
    amount = std::min(amount, year_amount(1));
    double acc = 0;
    const bool adjusted = adjustment.apply_if_due(t.label_base + 1, a.fiscal.as_of_month, acc);
    FamilyResult r = capped(acc, amount);
    r.bonus_in_ytd = allowance;
    if (adjusted) r.adjustment_in_ytd = a.adjustment_amount;
    return r;
  }

  double acc = 0;
  const int p = a.prior_years();
  for (int y = 1; y <= p; ++y) {
    acc = methods::round_cents_half_down(acc + year_amount(y));
    adjustment.apply_if_due(t.label_base + y, fye, acc);
    if (acc > t.b - kCapMargin) return answer(t, 0, t.b);
  }
  const int y = p + 1;
  const double amount = year_amount(y);
  double ytd = 0;
  if (a.disposed && t.mid_quarter) {
    const int quarter = fiscal_quarter(a.disposal.month, fye);
    ytd = methods::round_cents_half_down(amount * kDisposalQuarterFactor[quarter - 1]);
  } else {
    const double months = a.disposed ? kHalfYearMonths : a.fiscal.months_through_as_of;
    ytd = std::min(methods::round_cents_half_down(months / 12 * amount), amount);
  }
  adjustment.apply_if_due(t.label_base + y, a.fiscal.as_of_month, acc);
  if (a.disposed && a.last_closed_year_end() < a.run_last_closed_year_end) {
    const FamilyResult r = capped(acc, ytd);
    return answer(t, 0, r.total);
  }
  return capped(acc, ytd);
}

}  // namespace

FamilyResult compute_declining_balance(const PreparedAsset& a, char method, int db_percent) {
  const ComputationInput& in = a.input;
  Terms t;
  t.method = method;
  t.tax = method == 'U' || method == 'Z';
  t.internal = in.run.book_number == 2;
  t.book_digit_1 = in.book.book_digit == '1';
  t.automobile = in.book.listed_or_bonus == 'A';
  t.mid_quarter = t.tax && a.mid_quarter_flag == 'M';
  t.end_of_life = in.company.end_of_life_writeoff == 'Y';
  t.basis = family_basis(a, t, in.run.book_number);
  t.b = t.basis.amount;
  t.cost = a.cost;
  t.salvage = a.salvage;
  t.section179 = a.section179;
  t.life_years = a.life_years;
  t.life_months = a.life_months;
  t.prior = in.book.total_depreciation;
  t.quarter = fiscal_quarter(a.acquired.month, a.fiscal.fye);
  t.label_base = a.fiscal.fye < a.acquired.month ? a.acquired.year : a.acquired.year - 1;

  const double life = (12.0 * a.life_years + a.life_months) / 12;
  const std::optional<double> rate = divide(db_percent, life * 100);
  if (!rate) return skipped_family(SkipReason::kDivisionByZero);
  t.rate = *rate;

  if (in.book.listed_or_bonus == 'Y' && methods::run_takes_bonus(method)) {
    t.bonus = std::min(methods::round_cents_half_down(methods::kBonusRate * a.cost),
                       methods::kRunBonusCap);
  }
  // A car's caps are those of the year it was placed in service.
  const bool car_with_allowance = t.tax && in.book.listed_or_bonus == 'C' && method == 'Z';
  if (t.automobile || car_with_allowance) {
    t.limits = methods::automobile_caps(a.acquired_date_key, false);
  }
  SpecialAllowance allowance = t.tax ? special_allowance(a, t.b) : special_allowance(a, 0.0);

  FamilyResult r;
  if (car_with_allowance) {
    t.automobile = true;
    if (allowance.amount > 0) {
      t.limits = methods::automobile_caps(a.acquired_date_key, true);
      r = automobile_with_allowance(a, t, allowance.amount, allowance.amount);
    } else if (a.acquired_in_current_year()) {
      // No allowance to take (its date, or disposed of in its first year):
      // a car held to the caps of its year as any other.
      r = year_of_acquisition(a, t);
    } else {
      r = Schedule(a, t).run();
    }
  } else {
    t.bonus += allowance.amount;
    t.allowance = allowance.amount;
    r = a.acquired_in_current_year() ? year_of_acquisition(a, t) : Schedule(a, t).run();
  }
  note_allowance(r, allowance);
  return r;
}

}  // namespace veldar::deprun::compute
