// Dates, month indices and the fiscal values of one asset in one run.
//
// A date held as MMDDYY splits into month, day and a two-digit year, which
// the installation's century window turns into a full year; every year here
// is a full year (the as-of year, acquisition, disposal, last-run and
// adjustment years alike), so dates and months compare across the century.
// A date compares as the number YYYYMMDD; the month index of a date is
// 12 * year + month. FYE is the company's fiscal year-end month 1..12.
#pragma once

#include "common/records/years.h"

namespace veldar::deprun::compute {

struct CalendarDate {
  int month = 0;
  int day = 0;
  int year = 0;  // the full year
};

// month = INT(d / 10000), day = INT((d - month * 10000) / 100), the two-digit
// year = the rest, read through `years`.
CalendarDate split_mmddyy(double mmddyy, const records::CenturyWindow& years);
// YYYYMMDD, for the limit dates (23 June 1984 is 19840623).
long date_key(const CalendarDate& date);

inline int month_index(int year, int month) { return 12 * year + month; }

// MMYY of a run month as the files hold it: month * 100 + two-digit year.
int to_mmyy(int month, int year);

// L: the as-of year less 1 when the as-of month is at most FYE, else the
// as-of year.
int last_closed_year_end(int as_of_month, int as_of_year, int fye);

struct FiscalValues {
  int fye = 12;
  int as_of_month = 0;
  int as_of_year = 0;
  int as_of_index = 0;
  int last_closed_year_end = 0;  // L
  // The current fiscal year: month indices 12L + FYE + 1 .. 12(L + 1) + FYE.
  int current_first_index = 0;
  int current_last_index = 0;
  // Months of the current fiscal year through the as-of month (1..12).
  int months_through_as_of = 0;
  // Position of the acquisition month in its fiscal year (1..12).
  int fiscal_month_of_acquisition = 0;
  // Months held in the fiscal year of acquisition, both ends counted.
  int months_held_first_year = 0;
  // Whole fiscal years before the current one since acquisition (P).
  int prior_fiscal_years = 0;
  // The as-of year's fiscal year: 12 * as-of year + 1 .. + 12 for FYE 12,
  // else 12 * as-of year + FYE + 1 .. + FYE + 12.
  int as_of_year_first_index = 0;
  int as_of_year_last_index = 0;
};

// The fiscal values for an as-of month and full year and an acquisition
// date.
FiscalValues fiscal_values(int fye, int as_of_month, int as_of_year, const CalendarDate& acquired);

// Fiscal month of a calendar month: month - FYE when FYE is below it, else
// month - FYE + 12.
int fiscal_month(int calendar_month, int fye);

// Quarter of the fiscal year (1..4) of a calendar month: quarter 1 is the
// three months after FYE.
int fiscal_quarter(int calendar_month, int fye);

}  // namespace veldar::deprun::compute
