// The depreciable basis with the investment-credit reduction, shared by the
// families that deduct the credit.
//
// The basis is cost - Section 179 (at least 0, marker "#" when Section 179
// is above 0). Outside the internal book (book 2) the credit then reduces
// it, by the first of these that applies:
//  - `itc_option` "H" or "G", acquired after 86: cost - the full credit
//    (the cost alone, or cost - Section 179 where a family says so);
//  - "C" or "A", after 85: cost - Section 179 - the full credit;
//  - one of "ONMLKJIHCAG", after 82: cost - Section 179 - half the credit;
//  - "F" or "E", after 81: cost - Section 179 - the full credit.
// The credit or its half is the reduction the run stores.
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
  int acquisition_year = 0;
  int book_number = 1;
  // The first case deducts Section 179 too (declining-balance family).
  bool first_case_deducts_section179 = false;
};

Basis credit_reduced_basis(const CreditBasisInput& in);

// Cost - deduction, at least 0, marker "#" when the deduction is not 0.
Basis reduced_basis(double cost, double deduction);

}  // namespace veldar::deprun::compute
