/*
 * Plain arithmetic on the values passed in, with no state kept: both basis functions hold the
 * amount at 0 or above, then mark it against the full cost.
 */
#include "deprun/compute/basis.h"

#include <string_view>

namespace veldar::deprun::compute {

namespace {

bool one_of(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

}  // namespace

Basis credit_reduced_basis(const CreditBasisInput& in) {
  Basis b;
  b.amount = in.cost - in.section179;
  if (in.book_number != 2) {
    const char opt = in.itc_option;
    const int year = in.acquisition_year;
    std::optional<double> reduction;
    double from = in.cost - in.section179;
    // Order matters, because the third list repeats letters of the first two: option "H" of 1987
    // takes the full credit here, but "H" of 1985 falls through to half.
    if (one_of(opt, "HG") && year > 1986) {
      reduction = in.itc_amount;
      if (!in.first_case_deducts_section179) from = in.cost;
    } else if (one_of(opt, "CA") && year > 1985) {
      reduction = in.itc_amount;
    } else if (one_of(opt, "ONMLKJIHCAG") && year > 1982) {
      reduction = in.itc_amount / 2;
    } else if (one_of(opt, "FE") && year > 1981) {
      reduction = in.itc_amount;
    }
    if (reduction) {
      b.amount = from - *reduction;
      b.itc_reduction = reduction;
    }
  }
  // Only the amount is floored: a cost of 100 with a credit of 150 gives basis 0 and still reports
  // a reduction of 150.
  if (b.amount < 0) b.amount = 0;
  b.marker = basis_marker(in.cost, b.amount);
  return b;
}

Basis reduced_basis(double cost, double deduction) {
  Basis b;
  b.amount = cost - deduction;
  if (b.amount < 0) b.amount = 0;
  b.marker = basis_marker(cost, b.amount);
  return b;
}

char basis_marker(double cost, double basis) { return basis < cost ? '#' : ' '; }

}  // namespace veldar::deprun::compute
