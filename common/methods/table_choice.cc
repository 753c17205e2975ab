/*
 * Decides which rate table an asset reads from its method, property type, life and acquisition
 * date, in one way for the depreciation run and in another for projections. Both entry points
 * narrow the case step by step, with early returns, so the order of the tests is part of the
 * rules: a later branch relies on what earlier ones have taken away. They share the lookups for
 * personal property and the limit dates, but keep separate helpers for real property, where
 * fallbacks and date tests differ. Nothing is stored between calls.
 */
#include "common/methods/table_choice.h"

#include "common/methods/catalogue.h"

namespace veldar::methods {

namespace {

// Dates are plain YYYYMMDD numbers, so comparing them as integers puts them in calendar order.
// This works only with the full year in front.
constexpr long kLastLowIncome15 = 19850508;  // 8 May 1985: last day of the older tables
constexpr long kLastFullMonth18 = 19840622;  // 22 June 1984: last full-month 18-year day
constexpr long kFirstRecovery15Again = 19850509;
constexpr long kLastRecovery15Again = 19871231;

struct Date {
  int year;
  int month;
  int day;
};

// Takes the digits apart by division: 19840623 / 10000 is 1984, 198406 % 100 is 6 and 19840623 %
// 100 is 23. The parts are not checked against the calendar.
Date split(long date) {
  return {static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100),
          static_cast<int>(date % 100)};
}

// The programs test "before 23 June 1984" on the parts of the date: a 1984
// date in January to May, or in June before the 23rd. Dates of other years
// are not before it.
bool in_1984_before_23_june(long date) {
  Date d = split(date);
  return d.year == 1984 && (d.month < 6 || (d.month == 6 && d.day < 23));
}

// Rule 4 of the run, also reached by "H" with "T" of an unlisted life.
Table run_straight_line_real(int life_years, long acquired) {
  switch (life_years) {
    case 15:
      return Table::sl_real_15;
    case 18:
      return in_1984_before_23_june(acquired) ? Table::sl_real_18_fm : Table::sl_real_18_mm;
    case 19:
      return Table::sl_real_19_mm;
    case 35:
      return acquired <= kLastLowIncome15 ? Table::sl_real_35_early : Table::sl_real_35_mm;
    default:
      return acquired <= kLastLowIncome15 ? Table::sl_real_45_fm : Table::sl_real_45_mm;
  }
}

// Takes no date, so an 18-year asset gets the same table whenever it was acquired. An unlisted
// life falls back to 15 years here, not to 45 as in the run.
Table projection_full_month(int life_years) {
  switch (life_years) {
    case 18:
      return Table::sl_real_18_fm;
    case 19:
      return Table::sl_real_19_fm;
    case 35:
      return Table::sl_real_35_fm;
    case 45:
      return Table::sl_real_45_fm;
    default:
      return Table::sl_real_15;
  }
}

Table projection_straight_line_real(int life_years, long acquired) {
  switch (life_years) {
    case 15:
      return Table::sl_real_15;
    case 18:
      // Compares whole dates, unlike the run's test on the parts. For 31 December 1983 this gives
      // sl_real_18_fm, while the run gives sl_real_18_mm.
      return acquired > kLastFullMonth18 ? Table::sl_real_18_mm : Table::sl_real_18_fm;
    case 19:
      return Table::sl_real_19_mm;
    case 35:
      return acquired > kLastLowIncome15 ? Table::sl_real_35_mm : Table::sl_real_35_early;
    default:
      return Table::sl_real_45_mm;
  }
}

Table projection_recovery_real(int life_years, long acquired) {
  bool eighteen_in_15_year_span =
      life_years == 18 && acquired >= kFirstRecovery15Again && acquired <= kLastRecovery15Again;
  // Has to come before the date tests, which do not look at the life: a 15-year asset of March
  // 1984 would otherwise get an 18-year table. Life 19 is outside the special span and goes on by
  // date.
  if (eighteen_in_15_year_span || (life_years != 18 && life_years != 19)) {
    return Table::acrs_real_15;
  }
  Date d = split(acquired);
  if (in_1984_before_23_june(acquired)) return Table::acrs_real_18_fm;
  bool from_23_june_1984 = d.year == 1984 && (d.month > 6 || (d.month == 6 && d.day >= 23));
  bool in_1985_before_9_may = d.year == 1985 && (d.month < 5 || (d.month == 5 && d.day < 9));
  if (from_23_june_1984 || in_1985_before_9_may) return Table::acrs_real_18_mm;
  // Reached by life 18 or 19 with a date before 1984 or after 8 May 1985; for life 18 the span
  // above has already taken the dates up to the end of 1987.
  return Table::acrs_real_19;
}

}  // namespace

std::optional<Table> personal_recovery_table(int life_years) {
  switch (life_years) {
    case 3:
      return Table::acrs_3;
    case 5:
      return Table::acrs_5;
    case 10:
      return Table::acrs_10;
    case 15:
      return Table::acrs_15_utility;
    default:
      return std::nullopt;
  }
}

Table half_year_table(int life_years) {
  switch (life_years) {
    case 3:
      return Table::sl_hy_3;
    case 5:
      return Table::sl_hy_5;
    case 10:
      return Table::sl_hy_10;
    case 12:
      return Table::sl_hy_12;
    case 15:
      return Table::sl_hy_15;
    case 25:
      return Table::sl_hy_25;
    case 35:
      return Table::sl_hy_35;
    default:
      return Table::sl_hy_45;
  }
}

std::optional<Table> choose_run_table(char method_code, char property_type, int life_years,
                                      long acquired_date) {
  if (method_code != 'A' && method_code != 'I' && method_code != 'T') return std::nullopt;
  bool personal = is_personal_property(property_type);

  // Must stand before the general "T" branch below, which would give type "H" the ordinary real
  // property tables.
  if (property_type == 'H' && method_code == 'T') {
    switch (life_years) {
      case 15:
        return Table::sl_real_15_h;
      case 18:
        return Table::sl_real_18_fm_h;
      case 19:
        return Table::sl_real_19_fm;
      case 35:
        return acquired_date <= kLastLowIncome15 ? Table::sl_real_35_early_h : Table::sl_real_35_fm;
      case 45:
        return Table::sl_real_45_fm;
      default:
        // Only lives without a case above arrive here, so the helper always ends in its 45-year
        // default and the date alone decides.
        return run_straight_line_real(life_years, acquired_date);
    }
  }
  if (personal) {
    if (method_code == 'T') return half_year_table(life_years);
    return personal_recovery_table(life_years);
  }
  if (method_code == 'T') return run_straight_line_real(life_years, acquired_date);
  if (method_code == 'I') {
    return acquired_date <= kLastLowIncome15 ? Table::acrs_lowinc_15 : Table::acrs_lowinc_15_200;
  }
  // Only method "A" on property that is not personal is left at this point.
  switch (life_years) {
    case 18:
      return in_1984_before_23_june(acquired_date) ? Table::acrs_real_18_fm
                                                   : Table::acrs_real_18_mm;
    case 19:
      return Table::acrs_real_19;
    default:
      return Table::acrs_real_15;
  }
}

std::optional<Table> choose_projection_table(char method_code, char property_type, int life_years,
                                             long acquired_date) {
  bool personal = is_personal_property(property_type);
  // Once this branch has returned, "T" can only mean type "R", which is why the lines below need
  // no further test of the type.
  if (method_code == 'T' && property_type != 'R') {
    if (personal) return half_year_table(life_years);
    return projection_full_month(life_years);
  }
  if (method_code != 'A' && method_code != 'I' && method_code != 'T' && method_code != 'M') {
    return std::nullopt;
  }
  if (personal) return personal_recovery_table(life_years);
  if (method_code == 'I') {
    return acquired_date <= kLastLowIncome15 ? Table::acrs_lowinc_15 : Table::acrs_lowinc_15_200;
  }
  if (method_code == 'A') return projection_recovery_real(life_years, acquired_date);
  // Left for "M", and for "T" on type "R".
  return projection_straight_line_real(life_years, acquired_date);
}

}  // namespace veldar::methods
