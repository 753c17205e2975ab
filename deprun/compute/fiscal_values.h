// Dates, month indices and the fiscal values of one asset in one run.
//
// A date held as MMDDYY splits into month, day and a two-digit year; it also
// compares as the six-digit YYMMDD. The month index of a date is
// 12 * year + month. The run's own as-of year counts a two-digit year below
// 20 as 100 + year (2000-2019); acquisition and disposal years stay as
// stored. FYE is the company's fiscal year-end month 1..12.
#pragma once

namespace veldar::deprun::compute {

struct CalendarDate {
  int month = 0;
  int day = 0;
  int year = 0;  // two digits as stored
};

// month = INT(d / 10000), day = INT((d - month * 10000) / 100), year = the rest.
CalendarDate split_mmddyy(double mmddyy);
int yymmdd(const CalendarDate& date);

// A run year (the as-of year, a last-run or adjustment year) below 20 is
// 100 + year.
int widen_run_year(int two_digit_year);

inline int month_index(int year, int month) { return 12 * year + month; }

// MMYY of a run month: month * 100 + year, a year above 99 less 100.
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

// The fiscal values for an as-of month and year (year already widened for a
// run date) and an acquisition date.
FiscalValues fiscal_values(int fye, int as_of_month, int as_of_year, const CalendarDate& acquired);

// Fiscal month of a calendar month: month - FYE when FYE is below it, else
// month - FYE + 12.
int fiscal_month(int calendar_month, int fye);

// Quarter of the fiscal year (1..4) of a calendar month: quarter 1 is the
// three months after FYE.
int fiscal_quarter(int calendar_month, int fye);

}  // namespace veldar::deprun::compute
