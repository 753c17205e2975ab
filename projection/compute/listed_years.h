// Which projection years of an asset the report lists.
//
// The report has up to five slots, the kept books in book order. Cells are
// visited row by row (years 1..99) and slot by slot; a cell is shown when its
// total is at least 0.10, or in year 1 when its slot holds a book. An
// empty-cell count (1 at the start, back to 1 at every shown cell) rises at
// each step from a cell that is not shown to a next slot whose total is below
// 0.10; at a cell that is not shown the listing ends once the count is 5 or
// more. In effect the rows run from year 1 up to, not including, the first
// later year where no book has a total of at least 0.10.
#pragma once

#include <array>
#include <vector>

#include "projection/compute/book_projection.h"

namespace veldar::projection::compute {

struct ListedYears {
  int rows = 0;                     // years 1..rows are listed
  std::array<int, 5> last_shown{};  // per slot: the last listed year with a shown cell
};

// Whether the cell of a kept book's year is shown: a total of at least
// 0.10, or year 1.
inline bool cell_shown(const BookProjection& book, int year) {
  return book.total(year) >= 0.10 || year == 1;
}

// `slots`: the asset's BookProjections in slot order (at most five are read).
ListedYears listed_years(const std::vector<BookProjection>& slots);

}  // namespace veldar::projection::compute
