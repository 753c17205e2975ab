/*
 * Answers questions about fiscal months, automobile limits and Section 179 warnings from
 * constants, without any changing state. Month lookups go through one rotation table, while the
 * date and year lookups compare against period boundaries from the newest to the oldest. Bad month
 * arguments give 0, and periods without a limit give nullopt.
 */
#include "common/methods/limits.h"

#include <array>

namespace veldar::methods {

namespace {

// Row r starts with calendar month 13 - r and runs through the calendar.
constexpr std::array<std::array<int, 12>, 11> kMonthRotation = {{
    {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8},
    {8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7},
    {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6},
    {6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5},
    {5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4},
    {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3},
    {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2},
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1},
}};

// Values follow the field order of the struct, the last being the total: 4000 + 6000 + 6000 =
// 16000.
constexpr AutomobileLimits kLimitsLate1984{4000, 6000, 6000, 6000, 16000};
constexpr AutomobileLimits kLimitsEarly1985{4100, 6200, 6200, 6200, 16500};
constexpr AutomobileLimits kLimitsFromApril1985{3200, 4800, 4800, 4800, 12800};
// This total spans five years: 2560 + 4100 + 2450 + 2 x 1475 = 12060.
constexpr AutomobileLimits kLimitsModified{2560, 4100, 2450, 1475, 12060};

}  // namespace

int rotation_month(int row, int position) {
  if (row < 1 || row > 11 || position < 1 || position > 12) return 0;
  return kMonthRotation[row - 1][position - 1];
}

int fiscal_month_of(int calendar_month, int fiscal_year_end_month) {
  if (calendar_month < 1 || calendar_month > 12) return 0;
  if (fiscal_year_end_month < 1 || fiscal_year_end_month > 12) return 0;
  // Must come before the table lookup: December has no row, and its index would be 11 - 12 = -1.
  if (fiscal_year_end_month == 12) return calendar_month;
  // A year-end in month m uses row 12 - m, which is index 11 - m. For June the index is 5, the row
  // starts with 7, and August is found at position 2.
  const std::array<int, 12>& row = kMonthRotation[11 - fiscal_year_end_month];
  for (int position = 1; position <= 12; ++position) {
    if (row[position - 1] == calendar_month) return position;
  }
  return 0;
}

double AutomobileLimits::limit(int year) const {
  switch (year) {
    case 1:
      return year_1;
    case 2:
      return year_2;
    case 3:
      return year_3;
    default:
      return year < 1 ? 0.0 : later_years;
  }
}

std::optional<AutomobileLimits> luxury_automobile_limits(long acquired_date) {
  // Each test names the last day of the period before it, and the order matters. 19850402 fails
  // this one and falls to the early 1985 limits; 19850403 passes.
  if (acquired_date > 19850402) return kLimitsFromApril1985;
  if (acquired_date > 19841231) return kLimitsEarly1985;
  if (acquired_date > 19840618) return kLimitsLate1984;
  return std::nullopt;
}

AutomobileLimits modified_recovery_automobile_limits() { return kLimitsModified; }

std::optional<double> section_179_warning_limit(int last_closed_year_end) {
  if (last_closed_year_end >= 1987) return 10000.0;
  if (last_closed_year_end >= 1982) return 5000.0;
  return std::nullopt;
}

}  // namespace veldar::methods
