// The dates of an asset that every book's projection reads: the parts of the
// acquisition date, the fiscal year and month of acquisition, the YYYYMMDD
// key that the date limits compare, and the first-year months.
//
// They are derived once per asset from the stored date, the fiscal year-end
// month F and the installation's century window; no book changes them. The
// parts are cut from the MMDDYY single in single precision, as the date is
// stored; the two-digit year is then read through the window, so every year
// here (y, Y0, the adjustment years the rules compare with them, the years
// the report prints) is a full year.
#pragma once

#include "common/records/years.h"

namespace veldar::projection::compute {

struct AssetDates {
  int month = 0;  // m
  int day = 0;    // d
  int year = 0;   // y, the full year (2010 for a stored 10)
  // Y0: y + 1 when F < m, otherwise y. Projection year i is fiscal year
  // Y0 + i - 1, and the report shows it so.
  int fiscal_year = 0;
  // q: month of the fiscal year of acquisition (1..12 for a valid date and F),
  // the row of the monthly rate tables.
  int fiscal_month = 0;
  // k = 10000 y + 100 m + d with the full year (19850508 for 8 May 1985).
  long key = 0;
  // FM: months from the month of acquisition through the fiscal year end.
  float first_year_months = 0;
  // Quarter of the fiscal year of acquisition (1..4) by q.
  int quarter = 1;
  // True when the asset was acquired after the year-end month (F < m).
  bool after_year_end = false;
};

// Whether an acquisition date field holds a date at all: MMDDYY is a number
// from 0 up to 123199. A damaged field (negative, far too large, not a
// number) holds none, and the asset is left out of the projection, as the
// depreciation run skips such a record.
bool is_acquisition_date(float acquisition_date);

// `acquisition_date` must be one (is_acquisition_date).
AssetDates derive_asset_dates(float acquisition_date, int fiscal_year_end_month,
                              const records::CenturyWindow& years);

// The mid-quarter convention: fraction of the full-year amount taken in the
// first year, and the first-year months of the declining-balance family.
struct QuarterRule {
  double fraction;
  float months;
};
QuarterRule quarter_rule(int quarter);

// The projection year shown on the report for year i: Y0 + i - 1, a full
// year (2010, 2011, ... for an asset acquired in 2010).
inline int calendar_year_of(const AssetDates& dates, int projection_year) {
  return dates.fiscal_year + projection_year - 1;
}

}  // namespace veldar::projection::compute
