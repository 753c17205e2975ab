#include "quarterly/fiscal_year.h"

#include <cctype>
#include <cmath>

#include "common/records/fields.h"

namespace veldar::quarterly {

std::optional<int> typed_fiscal_year(std::string_view typed, const records::CenturyWindow& years) {
  const double value = records::basic_val(typed);
  if (value < 1) {
    // Below 1 only a year written with zeros stands: "00" is the year 2000
    // of the window; a blank, a sign or a letter is no year.
    const std::size_t first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos ||
        !std::isdigit(static_cast<unsigned char>(typed[first])) || value < 0) {
      return std::nullopt;
    }
  }
  return years.full_year(static_cast<int>(std::floor(value)));
}

QuarterEnds quarter_ends(int fiscal_year, int year_end_month) {
  // The end of quarter k is E - 9 + 3k of year Y, or E + 3k of Y - 1 while
  // that stays within the year: on month indexes simply three months apiece
  // after the previous year's end.
  QuarterEnds ends;
  ends.previous_year_end = 12 * (fiscal_year - 1) + year_end_month;
  for (int k = 0; k < 4; ++k) ends.end[k] = ends.previous_year_end + 3 * (k + 1);
  return ends;
}

int quarter_of(const QuarterEnds& ends, int month_index) {
  int before = ends.previous_year_end;
  for (int k = 0; k < 4; ++k) {
    if (before < month_index && month_index <= ends.end[k]) return k + 1;
    before = ends.end[k];
  }
  return 0;
}

}  // namespace veldar::quarterly
