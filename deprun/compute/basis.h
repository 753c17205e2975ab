// The depreciable basis with the investment-credit reduction, shared by the
// families that deduct the credit.
//
// The basis is cost - Section 179, at least 0. Outside the internal book
// (book 2) the credit then reduces it, by the first of these that applies:
//  - `itc_option` "H" or "G", acquired after 1986: cost - the full credit
//    (the cost alone, or cost - Section 179 where a family says so);
//  - "C" or "A", after 1985: cost - Section 179 - the full credit;
//  - one of "ONMLKJIHCAG", after 1982: cost - Section 179 - half the credit;
//  - "F" or "E", after 1981: cost - Section 179 - the full credit.
// The credit or its half is the reduction the run stores.
//
// The marker "#" beside a basis means one thing in every family: the basis
// is below the cost because something was deducted (Section 179, salvage,
// the credit or its half). A credit option whose credit is 0, or a
// deduction of 0, leaves the basis at the cost and unmarked.
#pragma once

#include <optional>

namespace veldar::deprun::compute {

struct Basis {
  double amount = 0;
  char marker = ' ';
  std::optional<double> itc_reduction;
};

struct CreditBasisInput {
  double cost = 0;
  double section179 = 0;
  char itc_option = ' ';
  double itc_amount = 0;
  int acquisition_year = 0;  // the full year
  int book_number = 1;
  // The first case deducts Section 179 too (declining-balance family).
  bool first_case_deducts_section179 = false;
};

Basis credit_reduced_basis(const CreditBasisInput& in);

// Cost - deduction, at least 0.
Basis reduced_basis(double cost, double deduction);

// "#" when the basis is below the cost, else a blank.
char basis_marker(double cost, double basis);

}  // namespace veldar::deprun::compute
