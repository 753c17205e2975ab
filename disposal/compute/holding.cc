/*
 * Turns stored MMDDYY dates into whole numbers, then into day counts, whose difference gives the
 * years held.
 */
#include "disposal/compute/holding.h"

#include <cmath>

namespace veldar::disposal::compute {

long date_number(double stored_date) {
  return stored_date < 1 ? 0 : static_cast<long>(std::floor(stored_date));
}

long day_number(long mmddyy, records::CenturyWindow years) {
  if (mmddyy <= 0) return 0;
  // 31584 splits into month 3, day 15 and year 84.
  const long month = mmddyy / 10000;
  const long day = mmddyy / 100 % 100;
  const int year = years.full_year(static_cast<int>(mmddyy % 100));
  long before = 0;
  // A damaged month beyond 12 counts the whole year before its day.
  for (long m = 1; m < month && m <= 12; ++m) before += kDayTable[static_cast<std::size_t>(m - 1)];
  return static_cast<long>(year) * 365 + before + day;
}

int years_held(long acquisition_date, long disposal_date, records::CenturyWindow years) {
  const long days = day_number(disposal_date, years) - day_number(acquisition_date, years);
  // Integer division would turn -2 days into 0 years; the floor gives -1.
  return static_cast<int>(std::floor(static_cast<double>(days) / 365.0));
}

}  // namespace veldar::disposal::compute
