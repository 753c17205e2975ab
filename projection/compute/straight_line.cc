/*
 * Builds the accumulated straight-line depreciation of one book, year by year. The basis is
 * settled first, since the bonus, the special allowance and the annual amount all derive from it.
 * Year 1 is then worked out from a month count or a quarter fraction, and a loop adds the same
 * annual amount to the running total. In that loop a total within 0.10 of the basis is replaced by
 * the basis and ends the book.
 */
#include "projection/compute/straight_line.h"

#include <string_view>

#include "common/methods/rounding.h"
#include "projection/compute/adjustment.h"
#include "projection/compute/investment_credit.h"
#include "projection/compute/special_allowance.h"

namespace veldar::projection::compute {
namespace {

bool one_of(char c, std::string_view letters) {
  return c != '\0' && letters.find(c) != std::string_view::npos;
}

double straight_line_basis(const BookCase& c) {
  const BookInput& book = c.book;
  const char method = c.plan.method;
  if (one_of(method, "MVU")) {
    const ReducedAmount reduced =
        reduced_amount(book.book_cost, book.sec179_or_salvage, c.asset.itc_amount, c.dates.year,
                       c.asset.itc_option, c.book_number);
    // Without a deducted credit, "U" goes on to the rounded branch below, while "M" and "V" reach
    // the unrounded difference at the end.
    if (reduced.credit_deducted) return methods::round_cents_half_down(reduced.amount);
  }
  if (method == 'Z' || method == 'U') {
    return c.book_number == 2
               ? methods::round_cents_half_down(book.book_cost)
               : methods::round_cents_half_down(book.book_cost - book.sec179_or_salvage);
  }
  return book.book_cost - book.sec179_or_salvage;
}

}  // namespace

FamilyResult project_straight_line(const BookCase& c) {
  const char method = c.plan.method;
  const char p = c.asset.property_type;
  const int l = c.plan.life_years;
  const int m = c.plan.life_months;
  const int f = c.settings.fiscal_year_end_month;

  BookProjection out;
  out.basis = straight_line_basis(c);
  const double basis = out.basis;
  const double bonus = projection_bonus(c.book, basis);
  // Only the elections "H", "S" and "M" ever have an allowance here.
  const double allowance = special_allowance_amount(c.allowance.percent, basis);
  out.special_allowance = allowance;
  double total = bonus + allowance;
  const float life = static_cast<float>(12 * l + m) / 12.0f;
  double annual =
      life == 0.0f
          ? 0.0
          : methods::round_cents_half_down((basis - bonus - allowance) / static_cast<double>(life));
  PendingAdjustment adjustment(c.book.adjustment_date, c.book.adjustment_amount,
                               AdjustmentStart::always, c.settings.years);

  // Year 1.
  float fm = c.dates.first_year_months;
  bool first_year_done = false;
  if (method == 'H') {
    fm = 6.0f;
  } else if (method == 'V' && c.settings.mid_quarter) {
    // Assigned, not added, so what total held is lost and the allowance has to be put back on the
    // next line.
    total = methods::round_cents_half_down(annual * quarter_rule(c.dates.quarter).fraction);
    if (allowance > 0) total = methods::round_cents_half_down(allowance + total);
    out.totals[1] = total;
    first_year_done = true;
  } else if (method == 'S') {
    if (c.dates.day >= 16) fm -= 1.0f;
  } else if (method == 'V' && p == 'P') {
    fm = 6.0f;
  } else if (method == 'M' && one_of(p, "PXYZ")) {
    fm = 6.0f;
  } else if (one_of(method, "ZUV")) {
    // "V" arrives here only when neither the mid-quarter answer nor property type "P" has claimed
    // it, so the order of the branches matters.
    fm -= 0.5f;
  }
  if (!first_year_done) {
    if (fm == 0.0f) {
      if (life == 0.0f) return std::nullopt;  // no annual amount over a zero life
      // The bonus goes with the first year; the allowance stays whole.
      annual = methods::round_cents_half_down((basis - allowance) / static_cast<double>(life));
      total = allowance;
      out.totals[1] = allowance;
    } else {
      total = methods::round_cents_half_down(static_cast<double>(fm / 12.0f) * annual + total);
      adjustment.apply(total, c.fiscal_year(1), f);
      out.totals[1] = total;
    }
  }

  // The 0.10 margin counts only with an allowance. Without one, a first year equal to the basis
  // goes on to the loop, which shows the basis again in year 2.
  if (out.totals[1] > basis || (allowance > 0 && basis - 0.1 <= out.totals[1])) {
    // A life under one year would take more than the basis in the first year;
    // an allowance of 100 per cent takes it all, and the book ends there.
    out.totals[1] = basis;
    return out;
  }

  // Years 2..99.
  for (int i = 2; i <= kMaxYears; ++i) {
    // Tested before the annual amount is added, so year L + 1 takes whatever is left. With extra
    // months only the margin below ends the book early.
    if (i == l + 1 && m == 0) {
      out.totals[i] = basis;
      return out;
    }
    total += annual;
    adjustment.apply(total, c.fiscal_year(i), f);
    if (basis - 0.1 <= total) {
      out.totals[i] = basis;
      return out;
    }
    out.totals[i] = total;
  }
  return out;
}

}  // namespace veldar::projection::compute
