/*
 * Turns packed dates and calendar months into the month indices and fiscal positions that date
 * comparisons are made with. fiscal_values takes L from last_closed_year_end first, because the
 * bounds of the current year and the count of prior years are both built on it. Months are taken
 * to be 1..12.
 */
#include "deprun/compute/fiscal_values.h"

#include <cmath>

namespace veldar::deprun::compute {

CalendarDate split_mmddyy(double mmddyy, const records::CenturyWindow& years) {
  CalendarDate d;
  d.month = static_cast<int>(std::floor(mmddyy / 10000.0));
  // For 70184 the month is 7, the rest 184, the day 1 and the two-digit year 84.
  const double rest = mmddyy - d.month * 10000.0;
  d.day = static_cast<int>(std::floor(rest / 100.0));
  d.year = years.full_year(static_cast<int>(std::floor(rest - d.day * 100.0)));
  return d;
}

long date_key(const CalendarDate& date) {
  return (static_cast<long>(date.year) * 100 + date.month) * 100 + date.day;
}

int to_mmyy(int month, int year) {
  return month * 100 + records::CenturyWindow::two_digit_year(year);
}

int last_closed_year_end(int as_of_month, int as_of_year, int fye) {
  return as_of_month <= fye ? as_of_year - 1 : as_of_year;
}

int fiscal_month(int calendar_month, int fye) {
  return fye < calendar_month ? calendar_month - fye : calendar_month - fye + 12;
}

int fiscal_quarter(int calendar_month, int fye) {
  // Going to zero-based months before the integer division keeps fiscal month 3 in quarter 1 and
  // month 12 in quarter 4.
  return (fiscal_month(calendar_month, fye) - 1) / 3 + 1;
}

FiscalValues fiscal_values(int fye, int as_of_month, int as_of_year, const CalendarDate& acquired) {
  FiscalValues v;
  v.fye = fye;
  v.as_of_month = as_of_month;
  v.as_of_year = as_of_year;
  v.as_of_index = month_index(as_of_year, as_of_month);
  const int l = last_closed_year_end(as_of_month, as_of_year, fye);
  v.last_closed_year_end = l;
  v.current_first_index = 12 * l + fye + 1;
  v.current_last_index = 12 * (l + 1) + fye;
  // An as-of month equal to FYE closes the year and must count 12, so a difference of zero takes
  // the second branch.
  v.months_through_as_of = as_of_month - fye > 0 ? as_of_month - fye : as_of_month + 12 - fye;
  v.fiscal_month_of_acquisition = fiscal_month(acquired.month, fye);
  v.months_held_first_year =
      fye < acquired.month ? fye - acquired.month + 13 : fye - acquired.month + 1;
  // An acquisition after the year-end month falls in the fiscal year that ends a calendar year
  // later, so one year fewer is complete.
  v.prior_fiscal_years = l - acquired.year + 1 - (fye < acquired.month ? 1 : 0);
  // With FYE 12 the fiscal year is the calendar year itself; the general formula would start it a
  // year late.
  if (fye == 12) {
    v.as_of_year_first_index = 12 * as_of_year + 1;
    v.as_of_year_last_index = 12 * as_of_year + 12;
  } else {
    v.as_of_year_first_index = 12 * as_of_year + fye + 1;
    v.as_of_year_last_index = 12 * as_of_year + fye + 12;
  }
  return v;
}

}  // namespace veldar::deprun::compute
