// The tables of the tax law after 1990 (tax_law.h reads them): kept as data,
// one table per rule, ordered by date or year.
#pragma once

#include <span>

namespace veldar::methods::tax_law_tables {

struct AllowancePeriod {
  long first;  // YYYYMMDD placed in service, both ends included
  long last;
  int percent;
};

struct AutomobileYear {
  int year;  // placed in service
  double year_1;
  double year_1_with_allowance;  // 0: the year has no allowance
  double year_2;
  double year_3;
  double later_years;
};

struct Section179Year {
  int year;  // the tax year begins in it
  double limit;
  double threshold;
};

// Ordered by date, covering every date from 1 January 1900 on.
std::span<const AllowancePeriod> special_allowance_periods();
// 1987 to the last year whose figures are known, one row a year.
std::span<const AutomobileYear> automobile_years();
std::span<const Section179Year> section_179_years();

// 2003: a car acquired before 6 May 2003 took the 30 per cent allowance; its
// year-1 cap with it is 7,660 (confirmed).
inline constexpr long kFiftyPercentFrom2003 = 20030506;
inline constexpr double kAutomobileYear1With30Percent2003 = 7660;

}  // namespace veldar::methods::tax_law_tables
