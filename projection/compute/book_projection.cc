/*
 * Finds the year a projection ends.
 */
#include "projection/compute/book_projection.h"

namespace veldar::projection::compute {

int BookProjection::last_year() const {
  // Runs backwards so that a zero first year is not taken for the end.
  for (int year = static_cast<int>(totals.size()) - 1; year >= 1; --year) {
    if (totals[year] != 0.0) return year;
  }
  return 0;
}

}  // namespace veldar::projection::compute
