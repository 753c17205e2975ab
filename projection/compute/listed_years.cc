/*
 * Walks the years across all five slots, filled or not, and stops once enough cells since the last
 * shown one are empty.
 */
#include "projection/compute/listed_years.h"

namespace veldar::projection::compute {
namespace {

constexpr int kSlots = 5;
constexpr double kShownFrom = 0.10;

}  // namespace

ListedYears listed_years(const std::vector<BookProjection>& slots) {
  const int books = slots.size() < kSlots ? static_cast<int>(slots.size()) : kSlots;
  auto total = [&](int slot, int year) {
    return slot <= books ? slots[slot - 1].total(year) : 0.0;
  };
  ListedYears out;
  int count = 1;
  for (int year = 1; year <= kMaxYears; ++year) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const bool shown = slot <= books && cell_shown(slots[slot - 1], year);
      if (shown) {
        count = 1;
        out.rows = year;
        out.last_shown[slot - 1] = year;
        continue;
      }
      // With a single book that ends in year 1, that year leaves the count at 4, year 2 raises it
      // to 5 at slot 1, and slot 2 returns with rows still 1.
      if (count >= 5) return out;
      if (slot == kSlots) break;
      if (total(slot + 1, year) < kShownFrom) ++count;
    }
  }
  return out;
}

}  // namespace veldar::projection::compute
