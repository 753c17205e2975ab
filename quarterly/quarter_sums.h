// The quarter sums of the quarterly acquisitions report: the IRS acquisition
// value of every counted asset added to the quarter of its acquisition month.
//
// Assets of property types "H", "R", "A", "I", "T" and "L" are not counted;
// no other field is examined, so inactive and disposed assets count like the
// others. The acquisition date MMDDYY is split into month and two-digit year
// and compared as a month index on the full year of the century window. A
// date of 0 (none) lies in no fiscal year, nor does one of more than six
// digits (a damaged record); an asset outside the fiscal year adds nothing.
// The sums keep accumulating over further data diskettes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/records/master_records.h"
#include "common/records/years.h"
#include "quarterly/fiscal_year.h"

namespace veldar::quarterly {

bool counted_property_type(std::string_view property_type);

// 12 x full year + month of an acquisition date MMDDYY; nothing for no date
// or a value of more than six digits.
std::optional<int> acquisition_month_index(double mmddyy, const records::CenturyWindow& years);

struct QuarterSums {
  std::array<double, 4> cost{};  // Q1 to Q4

  // T = Q1 + Q2 + Q3 + Q4.
  double total() const { return cost[0] + cost[1] + cost[2] + cost[3]; }
  // Adds the asset's IRS `book_cost` to its quarter; the quarter (1-4), or 0
  // when the asset adds nothing.
  int add(const records::MasterRecord1& asset, const QuarterEnds& ends,
          const records::CenturyWindow& years);
};

}  // namespace veldar::quarterly
