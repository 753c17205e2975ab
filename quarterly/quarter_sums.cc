/*
 * Sorts assets one at a time into running quarter sums: the property type is tested first, then
 * the date becomes a month index that is placed among the quarter ends, and failing any step
 * leaves the sums untouched.
 */
#include "quarterly/quarter_sums.h"

#include <cmath>

#include "common/records/fields.h"
#include "common/records/layout.h"

namespace veldar::quarterly {

bool counted_property_type(std::string_view property_type) {
  // The length test comes first, so an empty type counts and is never indexed.
  return property_type.size() != 1 ||
         std::string_view("HRAITL").find(property_type[0]) == std::string_view::npos;
}

namespace {
// The largest date MMDDYY has six digits; a larger value (a damaged record)
// has no month, and its parts would not even fit an integer.
constexpr double kBeyondDates = 1000000;
}  // namespace

std::optional<int> acquisition_month_index(double mmddyy, const records::CenturyWindow& years) {
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
  if (!(mmddyy > 0 && mmddyy < kBeyondDates)) return std::nullopt;
  // 70186 gives month 7, day 1, year 86.
  const double month = std::floor(mmddyy / 10000);
  const double day = std::floor((mmddyy - month * 10000) / 100);
  const double year = mmddyy - month * 10000 - day * 100;
  return years.month_index(static_cast<int>(std::floor(year)), static_cast<int>(month));
}

int QuarterSums::add(const records::MasterRecord1& asset, const QuarterEnds& ends,
                     const records::CenturyWindow& years) {
  if (!counted_property_type(asset.property_type())) return 0;
  const std::optional<int> month = acquisition_month_index(asset.acquisition_date(), years);
  if (!month) return 0;
  const int quarter = quarter_of(ends, *month);
  if (quarter == 0) return 0;
  const auto& irs_cost = records::layout::book_place(records::BookNumber::kIrs).cost;
  // Quarter 0 has already returned, so the index stays within 0 to 3.
  cost[quarter - 1] += records::get_double(asset.bytes(), irs_cost.offset);
  return quarter;
}

}  // namespace veldar::quarterly
