// The fiscal year of the quarterly acquisitions report: the year the user
// types and the months at which its quarters end.
//
// The year is typed as two characters and read as VAL reads them ("8x" is 8,
// " 7" is 7); it goes through the installation's century window like every
// two-digit year of the suite, so "00" is a year (2000 under the usual
// window) and only a text that does not start with a digit, or a value below
// 1 written otherwise than with zeros ("-5", ".5"), is refused.
//
// The quarters of fiscal year Y with year-end month E end at the month
// indexes (12 x full year + month) E of Y - 1 (the previous fiscal year),
// then three, six, nine and twelve months later. An acquisition month A
// belongs to the first quarter k whose previous end lies below A and whose
// own end is at or above A.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/records/years.h"

namespace veldar::quarterly {

// The full fiscal year of the two typed characters, or nothing (message 201).
std::optional<int> typed_fiscal_year(std::string_view typed, const records::CenturyWindow& years);

struct QuarterEnds {
  int previous_year_end = 0;  // month index
  std::array<int, 4> end{};   // month index of the last month of quarters 1-4
  friend bool operator==(const QuarterEnds&, const QuarterEnds&) = default;
};

// `fiscal_year` is the full year in which the fiscal year ends.
QuarterEnds quarter_ends(int fiscal_year, int year_end_month);

// The quarter (1-4) holding the month index, or 0 outside the fiscal year.
int quarter_of(const QuarterEnds& ends, int month_index);

}  // namespace veldar::quarterly
