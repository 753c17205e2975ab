// How long an asset was held before its disposal: day numbers of dates and
// the whole years between two of them.
//
// A day number counts 365 days to every year and the month lengths of the
// day table (no leap days) to the months before the date's month, plus its
// day: full year x 365 + days of the months before + day. The two-digit year
// of a stored date is read through the installation's century window, so
// that a disposal in 2001 of an asset bought in 1999 is two years on, not
// ninety-eight years back. A date of 0 (none) has the day number 0.
//
// Years held = INT((disposal day number - acquisition day number) / 365),
// INT being the floor. Days of 29 to 31 are accepted for every month when a
// date is typed, so a February 31 counts past March 1 and such a pair can
// give -1: it is returned as it falls.
#pragma once

#include <array>

#include "common/records/years.h"

namespace veldar::disposal::compute {

inline constexpr std::array<int, 12> kDayTable = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A stored date (MMDDYY held in a single) as the whole number it holds.
long date_number(double stored_date);

long day_number(long mmddyy, records::CenturyWindow years);

int years_held(long acquisition_date, long disposal_date, records::CenturyWindow years);

}  // namespace veldar::disposal::compute
