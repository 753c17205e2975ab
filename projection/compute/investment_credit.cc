/*
 * Works out cost less S, less all, half or none of the credit, testing the full-credit years
 * before the half-credit ones because options such as 'A' appear in both.
 */
#include "projection/compute/investment_credit.h"

#include <string_view>

namespace veldar::projection::compute {
namespace {

bool one_of(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

ReducedAmount deduct(double cost, double s, double credit) {
  const double amount = cost - s - credit;
  // The flag stays true even when the floor of 0 cuts the amount.
  return {amount < 0 ? 0.0 : amount, true};
}

}  // namespace

ReducedAmount reduced_amount(double cost, double s, double itc_amount, int year, char itc_option,
                             int book_number) {
  if (book_number != 2) {
    if (year > 1986 && one_of(itc_option, "GH")) return deduct(cost, s, itc_amount);
    if (year > 1985 && one_of(itc_option, "AC")) return deduct(cost, s, itc_amount);
    if (year > 1981 && one_of(itc_option, "EF")) return deduct(cost, s, itc_amount);
    // Reached by 'G' only up to 1986 and by 'A' only up to 1985: 10000 less 500 less half of 1000
    // gives 9000.
    if (year > 1982 && one_of(itc_option, "ACGHIJKLMNO")) return deduct(cost, s, itc_amount / 2);
  }
  return {cost - s, false};
}

ReducedAmount automobile_reduced_amount(double cost, double s, double itc_amount, int year,
                                        char itc_option, int book_number) {
  if (book_number != 2) {
    if (year > 1985 && one_of(itc_option, "AC")) return deduct(cost, s, itc_amount);
    if (year > 1982 && one_of(itc_option, "EFG")) return deduct(cost, s, itc_amount);
    // Book 3 gets no half credit here, so 'A' in 1984 leaves it cost - S.
    if (year > 1982 && book_number != 3 && one_of(itc_option, "ACHIJKLM")) {
      return deduct(cost, s, itc_amount / 2);
    }
  }
  return {cost - s, false};
}

}  // namespace veldar::projection::compute
