// VLLIFE's investment-credit basis reduction: the amount a book depreciates
// once the credit (or half of it) has been taken off the cost less S.
//
// Two tables: the general one (the cost-recovery and straight-line tables,
// the declining balance of "Z" and "U", the straight line of "M", "V" and
// "U") and the automobile family's own. Only books 1, 3, 4 and 5 take the
// credit; the internal book 2 never does. The first matching row decides; a
// row that deducts the credit never gives less than 0, while the last row,
// cost - S, is used as it stands.
#pragma once

namespace veldar::projection::compute {

struct ReducedAmount {
  double amount = 0;
  bool credit_deducted = false;  // a row other than the last one applied
};

// y is the full acquisition year, cost and S the book's, IC the asset's.
ReducedAmount reduced_amount(double cost, double s, double itc_amount, int year, char itc_option,
                             int book_number);

ReducedAmount automobile_reduced_amount(double cost, double s, double itc_amount, int year,
                                        char itc_option, int book_number);

}  // namespace veldar::projection::compute
