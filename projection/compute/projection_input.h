// The plain inputs of VLLIFE's depreciation projection.
//
// The projection works on copies of the fields it needs, already decoded from
// the master records and the company record (record_adapter.h builds them),
// so that the arithmetic can be exercised without files. Field names follow
// the records; amounts are doubles, the acquisition date keeps the single
// precision it is stored in.
#pragma once

#include <array>

#include "common/records/years.h"

namespace veldar::projection::compute {

inline constexpr int kBookCount = 5;

// One of the five books of an asset.
struct BookInput {
  bool kept = false;             // the company record's `book_kept` flag is "Y"
  char method_code = ' ';        // blank or NUL counts as "N"
  int db_percent = 0;            // rate of "C" and "D"
  char listed_or_bonus = ' ';    // "Y" bonus, "A" listed automobile
  double sec179_or_salvage = 0;  // S: Section 179 amount or salvage value
  int life_years = 0;            // L, `life_years` read by value
  int life_months = 0;           // M, `life_months` read by value
  int adjustment_date = 0;       // MMYY of the one-off adjustment, 0 = none
  double adjustment_amount = 0;  // added once by the adjustment rule
  char book_digit = '0';         // "1": the declining balance never switches
  double book_cost = 0;
};

struct AssetInput {
  float acquisition_date = 0;  // MMDDYY
  char property_type = ' ';
  char itc_option = ' ';
  double itc_amount = 0;                      // IC
  std::array<BookInput, kBookCount> books{};  // books 1..5 at index 0..4
};

// What the company record and the dialogue give every asset of a diskette.
struct ProjectionSettings {
  int fiscal_year_end_month = 12;     // F
  bool end_of_life_writeoff = false;  // company record "Y"
  bool mid_quarter = false;           // the dialogue's answer "M"
  // How the two-digit years of the records are read (the installation's
  // century window).
  records::CenturyWindow years;
};

}  // namespace veldar::projection::compute
