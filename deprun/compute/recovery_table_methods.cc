/*
 * Replays a depreciation schedule from a table of yearly rates and reports the year's amount and
 * the accumulated total. The three compute functions follow the same path: fix the basis, rebuild
 * the closed recovery years from year 1, then add the current year's share. The stored total never
 * seeds that replay; it is carried into the result as the prior total, so a rerun gives the same
 * amounts. Adjustments enter the running total during the replay, which is why their order against
 * the basis test matters.
 */
#include "deprun/compute/recovery_table_methods.h"

#include <algorithm>
#include <string_view>

#include "common/methods/limits.h"
#include "common/methods/rounding.h"
#include "common/methods/table_choice.h"
#include "deprun/compute/basis.h"
#include "deprun/compute/rounding.h"

namespace veldar::deprun::compute {

namespace {

bool one_of(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

constexpr double kCapMargin = 0.1;

PendingAdjustment adjustment_of(const PreparedAsset& a) {
  return PendingAdjustment(a.adjustment_date != 0, a.adjustment_amount, a.adjustment_month,
                           a.adjustment_year);
}

// Leaves the run amount, disposal state and end-of-recovery marker at their defaults; callers that
// need them set them on the returned result.
FamilyResult finish(const Basis& basis, double prior, double ytd, double accumulated) {
  FamilyResult r;
  r.basis = basis.amount;
  r.basis_marker = basis.marker;
  r.itc_basis_reduction = basis.itc_reduction;
  r.prior_total = prior;
  r.ytd = ytd;
  r.total = accumulated;
  return r;
}

// The current-year amount of real property ("R") and low-income housing
// ("H") disposed in its year of acquisition: the share of the year between
// acquisition and disposal, mid-month for "R", full month for "H". No share
// when acquired and disposed in the same month; that asset goes the usual
// way.
struct DisposalShare {
  bool applies = false;
  std::optional<double> amount;  // nothing: the divisor was 0
};

DisposalShare year_of_acquisition_disposal(const PreparedAsset& a, double annual) {
  const double acq = a.acquired.month;
  const double dis = a.disposal.month;
  const double fye = a.fiscal.fye;
  const bool full_month = a.property_type == 'H';
  // After the year-end month the fiscal year closes in the next calendar year, hence the extra 12
  // months. With a June year-end and a September acquisition, "R" has 6 - 9 + 12.5 = 9.5 months.
  const double late = full_month ? 13 : 12.5;  // acquired after the year-end month
  const double early = full_month ? 1 : 0.5;
  double months = 0;
  double held = 0;
  if (acq > fye && acq < dis) {
    months = dis - acq;
    held = fye - acq + late;
  } else if (acq < dis) {
    months = dis - acq;
    held = fye - acq + early;
  } else if (acq > fye && acq > dis) {
    months = dis - acq + 13;
    held = fye - acq + late;
  } else if (acq > dis) {
    months = dis - acq;
    held = fye - acq + early;
  } else {
    return {};
  }
  DisposalShare share;
  share.applies = true;
  if (const auto fraction = divide(months, held)) share.amount = *fraction * annual;
  return share;
}

// Months of the year of disposal that a real-property table counts.
double months_in_year_of_disposal(const PreparedAsset& a, double months) {
  const int life = a.life_years;
  const char type = a.property_type;
  if (type == 'H') {
    return (life == 15 || life == 18 || life == 19) ? months - 1 : months;
  }
  if (!one_of(type, "RUVW")) return months;
  const bool long_life = life == 18 || life == 35 || life == 45;
  // The date splits lives 18, 35 and 45: through 22 June 1984 a full month is dropped, afterwards
  // half a month. An 18-year asset disposed in March counts 2 months if acquired in May 1984, but
  // 2.5 if acquired that July.
  if (life == 15 || (long_life && a.acquired_date_key < 19840623)) return months - 1;
  if (life == 19 || life == 27 || life == 31 || (long_life && a.acquired_date_key > 19840622)) {
    return months - 0.5;
  }
  return months;
}

}  // namespace

FamilyResult compute_recovery_table(const PreparedAsset& a, const methods::RateTables& tables) {
  const ComputationInput& in = a.input;
  const Basis basis = credit_reduced_basis({.cost = a.cost,
                                            .section179 = a.section179,
                                            .itc_option = in.asset.itc_option,
                                            .itc_amount = in.asset.itc_amount,
                                            .acquisition_year = a.acquired.year,
                                            .book_number = in.run.book_number});
  const double b = basis.amount;
  const double prior = in.book.total_depreciation;
  double acc = 0;

  const methods::RateRow row = tables.work_row(
      methods::choose_run_table(a.method, a.property_type, a.life_years, a.acquired_date_key),
      a.fiscal.fiscal_month_of_acquisition);
  PendingAdjustment adjustment = adjustment_of(a);
  const int l = a.last_closed_year_end();
  const int fye = a.fiscal.fye;
  const int p = a.prior_years();

  for (int y = 1; y <= p; ++y) {
    // A closed year past the table means recovery ended earlier, so the total is the whole basis
    // with no year-to-date, even if the yearly amounts add up to less.
    if (y == a.life_years + 1) return finish(basis, prior, 0, b);
    const double amount = methods::round_cents_half_down(row.rate(y) * b);
    // The label counts from the last closed year-end, not from the acquisition year. With l = 88
    // the first label is 89, so an adjustment of 12/85 is already due in loop year 1. It must
    // precede the basis test, which has to see the adjusted total.
    adjustment.apply_if_due(l + y, fye, acc);
    if (acc + amount >= b - kCapMargin) return finish(basis, prior, 0, b);
    acc += amount;
  }

  const int y = p + 1;
  double months = a.fiscal.months_through_as_of;
  // Kept unrounded so that cents are rounded once, after the month share is taken.
  const double annual = row.rate(y) * b;
  double amount = 0;
  bool straight_to_final = false;

  if (a.disposed && l < a.acquired.year && (a.property_type == 'R' || a.property_type == 'H')) {
    const DisposalShare share = year_of_acquisition_disposal(a, annual);
    if (share.applies) {
      if (!share.amount) return skipped_family(SkipReason::kDivisionByZero);
      amount = *share.amount;
      // Bypasses the adjustment, the month count and disposal state 2, leaving just the basis test
      // below.
      straight_to_final = true;
    }
  }

  if (!straight_to_final) {
    // End of the table: what the table left is written off with the marker.
    const bool real_end = one_of(a.property_type, "RUVW") && y == a.life_years + 2;
    // Reached when the replay fell short of the basis, for example through a negative adjustment:
    // 9000 after five years leaves a year-to-date of 1000.
    const bool personal_end = one_of(a.property_type, "PXYZ") && y == a.life_years + 1;
    if (!a.disposed && (real_end || personal_end)) {
      FamilyResult r = finish(basis, prior, b - acc, b);
      r.end_of_recovery_marker = '*';
      return r;
    }
    if (a.disposed) months = months_in_year_of_disposal(a, months);
    amount = methods::round_cents_half_down(months / 12 * annual);
    adjustment.apply_if_due(l + y, fye, acc);

    if (a.disposed) {
      // These assets get nothing for the disposal year, so the total stays at the closed years.
      // Types "X", "Y" and "Z" under "T" fall outside this group and continue to the final test
      // with their amount.
      const bool personal_no_disposal_year =
          (a.method != 'T' && one_of(a.property_type, "XYZ")) || a.property_type == 'P';
      if (personal_no_disposal_year) {
        FamilyResult r = finish(basis, prior, 0, acc);
        r.disposal_state = 2;
        return r;
      }
      if (a.method == 'I' || one_of(a.property_type, "RUVW")) {
        acc += amount;
        // The disposal-year amount stays in the total even when a later fiscal year is run; the
        // year-to-date is then 0.
        FamilyResult r = finish(basis, prior, a.disposal_in_run_year() ? amount : 0, acc);
        r.disposal_state = 2;
        return r;
      }
    }
  }

  // A short year may pass the basis here: 6800 + 3700 returns 10500 instead of being held to
  // 10000.
  if (acc + amount > b - kCapMargin && !in.run.short_year) {
    return finish(basis, prior, b - acc, b);
  }
  return finish(basis, prior, amount, acc + amount);
}

FamilyResult compute_automobile(const PreparedAsset& a, const methods::RateTables& tables) {
  const ComputationInput& in = a.input;
  const std::optional<methods::AutomobileLimits> limits =
      methods::luxury_automobile_limits(a.acquired_date_key);

  Basis basis;
  basis.amount = a.cost - a.section179;
  const char opt = in.asset.itc_option;
  // This test must come first, because "C" and "A" are in both lists: they take the full credit
  // after 1985 and half of it for 1983 to 1985.
  if (one_of(opt, "ONMLKJICA") && a.acquired.year > 1985) {
    basis.itc_reduction = in.asset.itc_amount;
  } else if (one_of(opt, "CA") && a.acquired.year > 1982) {
    basis.itc_reduction = in.asset.itc_amount / 2;
  }
  if (basis.itc_reduction) basis.amount -= *basis.itc_reduction;
  if (basis.amount < 0) basis.amount = 0;
  basis.marker = basis_marker(a.cost, basis.amount);

  const double b = basis.amount;
  const double s179 = a.section179;
  const double prior = in.book.total_depreciation;
  const methods::RateRow row =
      tables.work_row(methods::personal_recovery_table(a.life_years), 1);
  PendingAdjustment adjustment = adjustment_of(a);
  const int l = a.last_closed_year_end();
  const int fye = a.fiscal.fye;
  const int p = a.prior_years();
  const double later_limit = limits ? limits->later_years : 0;

  // The table's amount of a recovery year within the life, held to the
  // year's limit; year 1 shares its limit with the Section 179 amount. A
  // Section 179 amount above the first-year limit leaves nothing, not less.
  auto table_amount = [&](int y) {
    double amount = methods::round_cents_half_down(row.rate(y) * b);
    if (!limits) return amount;
    if (y == 1) {
      amount = std::min(amount, limits->year_1);
      // With a limit of 4000 and Section 179 of 1000, a table amount of 4750 drops to 4000, then
      // to 3000.
      if (s179 + amount > limits->year_1) amount = std::max(0.0, limits->year_1 - s179);
    } else {
      amount = std::min(amount, limits->limit(y));
    }
    return amount;
  };

  double acc = 0;
  double amount = 0;
  for (int y = 1; y <= p; ++y) {
    amount = y > a.life_years ? later_limit : table_amount(y);
    adjustment.apply_if_due(l + y, fye, acc);
    if (acc + amount >= b - kCapMargin) return finish(basis, prior, 0, b);
    acc += amount;
  }

  const int y = p + 1;
  if (y > a.life_years) {
    // Past the life, the amount still holds the last replayed year's value. A previous 6000 with
    // 4000 of basis left gives 4000.
    if (limits) amount = std::min(amount, later_limit);
    amount = std::min(amount, b - acc);
  } else {
    amount = table_amount(y);
  }
  // The limits are for whole years, so the month share comes after them: 6/12 of a limited 6000 is
  // 3000.
  amount = methods::round_cents_half_down(a.fiscal.months_through_as_of / 12.0 * amount);

  if (a.disposed) {
    FamilyResult r = finish(basis, prior, 0, acc);
    // The run amount is set here from the replayed total, since the disposal year adds nothing.
    r.run = acc - prior;
    r.disposal_state = 2;
    return r;
  }
  adjustment.apply_if_due(l + y, fye, acc);
  if (acc + amount > b - kCapMargin) return finish(basis, prior, b - acc, b);
  return finish(basis, prior, amount, acc + amount);
}

FamilyResult compute_user_table(const PreparedAsset& a, int table,
                                const methods::UserRateTables& user_tables) {
  const int life = user_tables.length(table);
  if (life == 0) return skipped_family(SkipReason::kUserTableNotDefined);
  const ComputationInput& in = a.input;
  const methods::RateRow row = user_tables.work_row(table);

  const Basis basis = reduced_basis(a.cost, a.salvage);
  const double b = basis.amount;
  double bonus = 0;
  if (in.book.listed_or_bonus == 'Y') {
    bonus = std::min(methods::round_cents_half_down(methods::kBonusRate * a.cost),
                     methods::kRunBonusCap);
  }
  double ytd = bonus;
  double acc = bonus;
  // Rates apply to the basis less the bonus, while the total starts at the bonus and is tested
  // against the full basis. Basis 9000 and bonus 2000 at rate .5 give 2000 + 3500 = 5500.
  const double base = b - bonus;
  const double prior = in.book.total_depreciation;
  PendingAdjustment adjustment(a.adjustment_date != 0 && a.adjustment_year >= 1,
                               a.adjustment_amount, a.adjustment_month, a.adjustment_year);
  const int l = a.last_closed_year_end();
  const int fye = a.fiscal.fye;
  const int p = a.prior_years();

  for (int y = 1; y <= p; ++y) {
    // The bonus belongs to the first year's year-to-date, so any closed year clears it.
    ytd = 0;
    if (y == life + 1) return finish(basis, prior, ytd, b);
    const double amount = methods::round_cents_half_down(row.rate(y) * base);
    adjustment.apply_if_due(l + y, fye, acc);
    if (acc + amount >= b - kCapMargin) return finish(basis, prior, 0, b);
    acc += amount;
  }

  const int y = p + 1;
  if (y == life + 1) return finish(basis, prior, 0, b);
  // Must run before the amount is computed, because the last table year takes whatever the
  // adjusted total leaves.
  adjustment.apply_if_due(l + y, fye, acc);
  const int months = a.fiscal.months_through_as_of;
  // A complete last year ignores its rate and takes the remainder; a partial one uses the rate. No
  // basis test follows, so rates above 100 percent can pass the basis in the current year: 5000 +
  // 6000 = 11000.
  const double amount = (months == 12 && y == life)
                            ? b - acc
                            : methods::round_cents_half_down(months / 12.0 * row.rate(y) * base);
  // In the first year the year-to-date starts at the bonus.
  FamilyResult r = finish(basis, prior, ytd + amount, acc + amount);
  r.bonus_in_ytd = ytd;
  return r;
}

}  // namespace veldar::deprun::compute
