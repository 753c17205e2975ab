/*
 * Answers three questions for a book: whether its flag asks for the special allowance, what rule
 * the law gives it, and what a percentage of its basis comes to. The flag's meaning and the rule
 * come from the shared methods library.
 */
#include "projection/compute/special_allowance.h"

#include "common/methods/rounding.h"

namespace veldar::projection::compute {

bool asks_special_allowance(char listed_or_bonus) {
  switch (methods::book_flag(listed_or_bonus).kind) {
    case methods::FlagKind::kAllowanceByDate:
    case methods::FlagKind::kAllowanceAtRate:
    case methods::FlagKind::kAutomobileWithAllowance:
      return true;
    // "Y" and "A" end here, as do flags without a meaning.
    default:
      return false;
  }
}

methods::AllowanceRule book_allowance_rule(const BookInput& book, char property_type,
                                           const AssetDates& dates) {
  return methods::special_allowance_rule(book.listed_or_bonus, book.method_code, book.life_years,
                                         book.life_months, property_type, dates.key);
}

double special_allowance_amount(int percent, double basis) {
  if (percent <= 0 || basis <= 0) return 0.0;
  // An exact half cent goes down: 50 per cent of 1234.57 is 617.285 and gives 617.28.
  return methods::round_cents_half_down(static_cast<double>(percent) / 100.0 * basis);
}

}  // namespace veldar::projection::compute
