/*
 * Cuts a stored date into its parts, places it in the fiscal year and looks up the mid-quarter
 * figures; the functions keep no state.
 */
#include "projection/compute/asset_dates.h"

#include <cmath>

namespace veldar::projection::compute {

// The finite test turns away NaN and infinities; the upper bound keeps the month part at 12 or
// below.
bool is_acquisition_date(float acquisition_date) {
  return std::isfinite(acquisition_date) && acquisition_date >= 0 && acquisition_date < 130000;
}

AssetDates derive_asset_dates(float acquisition_date, int fiscal_year_end_month,
                              const records::CenturyWindow& years) {
  const float v = acquisition_date;
  const int f = fiscal_year_end_month;
  AssetDates out;
  // For 81586: 8.1586 gives month 8, the remaining 1586 gives day 15, and 86 is left as the year.
  const float month = std::floor(v / 10000.0f);
  const float day = std::floor((v - 10000.0f * month) / 100.0f);
  const float year = v - 10000.0f * month - 100.0f * day;
  out.month = static_cast<int>(month);
  out.day = static_cast<int>(day);
  out.year = years.full_year(static_cast<int>(std::floor(year)));
  out.after_year_end = f < out.month;
  // With a June year end, August gives fiscal month 2 and 6 - 8 + 13 = 11 months; June itself
  // gives fiscal month 12 and 1 month.
  if (out.after_year_end) {
    out.fiscal_year = out.year + 1;
    out.fiscal_month = out.month - f;
    out.first_year_months = static_cast<float>(f - out.month + 13);
  } else {
    out.fiscal_year = out.year;
    out.fiscal_month = out.month - f + 12;
    out.first_year_months = static_cast<float>(f - out.month + 1);
  }
  out.key = 10000L * out.year + 100 * out.month + out.day;
  // A fiscal month outside 1..12 (a damaged date or year-end month) counts
  // with the nearest quarter, so the mid-quarter rule always has a row.
  const int q = out.fiscal_month < 1 ? 1 : (out.fiscal_month > 12 ? 12 : out.fiscal_month);
  out.quarter = (q - 1) / 3 + 1;
  return out;
}

// The months are twelve times the fraction, as 0.875 * 12 = 10.5; anything but 1 to 3 gets the
// fourth quarter's row.
QuarterRule quarter_rule(int quarter) {
  switch (quarter) {
    case 1:
      return {0.875, 10.5f};
    case 2:
      return {0.625, 7.5f};
    case 3:
      return {0.375, 4.5f};
    default:
      return {0.125, 1.5f};
  }
}

}  // namespace veldar::projection::compute
