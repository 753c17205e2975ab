// Fixed numbers of the depreciation rules: the month-rotation table, the
// passenger-automobile limits, the Section 179 warning limits of the report
// notes and the first-year bonus.
//
// Dates are YYYYMMDD numbers as in table_choice.h. Amounts are whole dollars
// held as doubles, ready to meet the computation's amounts.
#pragma once

#include <optional>

namespace veldar::methods {

// Month-rotation table: row r (1..11) lists, in fiscal order, the calendar
// months of a fiscal year ending in month 12 - r; row 1 is 12, 1, ..., 11 and
// row 11 is 2, 3, ..., 12, 1. Returns 0 outside rows 1..11 or positions 1..12.
int rotation_month(int row, int position);

// Position (1..12) of `calendar_month` in the fiscal year ending in
// `fiscal_year_end_month` (1..12), found through the rotation table; for a
// December year-end it is the calendar month itself. 0 for arguments out of
// range.
int fiscal_month_of(int calendar_month, int fiscal_year_end_month);

// Maximum depreciation plus Section 179 per recovery year of a passenger
// automobile.
struct AutomobileLimits {
  double year_1;
  double year_2;
  double year_3;
  double later_years;
  // What the end-of-recovery computation counts as covered by the limits of
  // the first years: year_1 + year_2 + year_3 for method "L", five years
  // (year_1 + year_2 + year_3 + 2 x later_years) for method "Z".
  double first_years_total;

  // The limit of recovery year `year` (1, 2, 3, later); 0 for year < 1.
  double limit(int year) const;
};

// Method "L": 19840619..19841231 -> 4000 / 6000; 19850101..19850402 -> 4100 / 6200;
// from 19850403 -> 3200 / 4800 (the later-year limit also in years 2 and 3).
// An automobile placed in service before 19 June 1984 has no limit.
std::optional<AutomobileLimits> luxury_automobile_limits(long acquired_date);

// Method "Z" with `listed_or_bonus` "A": 2560, 4100, 2450, then 1475.
AutomobileLimits modified_recovery_automobile_limits();

// The Section 179 amount above which the report carries a warning note, by
// the last closed fiscal year-end L (a full year): 5000 for L in 1982..1986,
// 10000 from 1987 on; before 1982 there is no note.
std::optional<double> section_179_warning_limit(int last_closed_year_end);

// First-year bonus on `listed_or_bonus` "Y": 20 per cent of `book_cost`,
// rounded to cents, at most the cap.
inline constexpr double kBonusRate = 0.2;
inline constexpr double kRunBonusCap = 2000.0;
inline constexpr double kProjectionBonusCap = 20000.0;

// Stored user rates are thousandths of a per cent: a stored 20000 is 20 %.
inline constexpr float kUserRateScale = 0.00001f;

}  // namespace veldar::methods
