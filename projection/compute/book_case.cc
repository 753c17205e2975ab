/*
 * Takes the first-year bonus from a book's full cost, then limits it by the basis the caller
 * passes.
 */
#include "projection/compute/book_case.h"

#include <algorithm>

#include "common/methods/limits.h"
#include "common/methods/rounding.h"

namespace veldar::projection::compute {

double projection_bonus(const BookInput& book, double basis) {
  if (book.listed_or_bonus != 'Y') return 0.0;
  const double bonus =
      std::min(methods::round_cents_half_down(methods::kBonusRate * book.book_cost),
               methods::kProjectionBonusCap);
  // With a bonus of 2000, a basis of 1500 gives 1500 and a basis of -500 gives 0.
  return bonus > basis ? std::max(basis, 0.0) : bonus;
}

}  // namespace veldar::projection::compute
