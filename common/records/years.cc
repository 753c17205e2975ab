/*
 * Accepts a typed year by its digit count; full_year alone would wrap 100 to 0.
 */
#include "common/records/years.h"

namespace veldar::records {

std::optional<int> CenturyWindow::typed_year(int value, int digits) const {
  if (digits == 2 && value >= 0 && value <= 99) return full_year(value);
  if (digits == 4 && covers(value)) return value;
  return std::nullopt;
}

}  // namespace veldar::records
