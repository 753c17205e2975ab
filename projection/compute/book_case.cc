/*
 * Works out a book's first-year bonus, limited by cost and cap, then by basis.
 */
#include "projection/compute/book_case.h"

#include <algorithm>

#include "common/methods/limits.h"
#include "projection/compute/rounding.h"

namespace veldar::projection::compute {

double projection_bonus(const BookInput& book, double basis) {
  if (book.listed_or_bonus != 'Y') return 0.0;
  const double bonus = std::min(round_cents(methods::kBonusRate * book.book_cost),
                                methods::kProjectionBonusCap);
  // Cost 10,000 gives 2,000; a basis of 1,500 lowers it to 1,500, a negative one to 0.
  return bonus > basis ? std::max(basis, 0.0) : bonus;
}

}  // namespace veldar::projection::compute
