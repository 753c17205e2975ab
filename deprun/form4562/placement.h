// Which line of Form 4562 an asset's depreciation of the year belongs to,
// from its IRS book's method, life and flag, whether it was placed in
// service in the fiscal year, and the law of that year.
//
//  - Listed property (Part V, one row per car): a book under "Z" or "L"
//    whose flag is "A" or "C" (a passenger automobile), and every "L" book
//    placed in service before 1987, which the cost-recovery tables hold to
//    the automobile limits of 1984-1986; whatever the year it was placed in
//    service.
//  - MACRS: "Z", "V" (ADS) and "L" placed in service after 1986 (computed
//    as "Z" at 200 %). Placed in service in an earlier fiscal year: line 17,
//    whatever the class (a 31.5-year building too). Placed in service in the
//    year: "Z" by its recovery class on lines 19a-19i (3, 5, 7, 10, 15, 20,
//    25 years; 27 years 6 months residential rental; 39 years 0 months
//    nonresidential real property), "L" on 19a-19d by its life (it is
//    200 % declining balance whatever the life, so only the lives of the
//    200 % classes have a line); "V" on line 20 by its life: 12 years 0
//    months 20b, 30 years 0 months 20c (from 2018; before, the class life
//    line 20a), 40 years 0 months 20d, any other life 20a.
//  - Line 16, depreciation outside MACRS: "A", "I", "T", "H", "S", "M",
//    "C", "D", "X", "Y", "U" and the user tables.
//  - No line (with the reason): "O", the user's own amounts; a 31.5-year
//    building of the year (the form has no 31.5-year line); a class or
//    MACRS itself that the law of the year did not have; an "L" of the year
//    whose life is no 200 % class.
// The special allowance of the year is no placement of its own: it goes to
// line 25 for listed property, to line 14 for every other asset.
#pragma once

#include <string>
#include <string_view>

#include "deprun/form4562/form4562_texts.h"
#include "deprun/form4562/year_law.h"

namespace veldar::deprun::form4562 {

// What the placement reads of an asset's IRS book.
struct AssetFacts {
  char method = ' ';  // method_code
  char flag = ' ';    // listed_or_bonus
  int life_years = 0;
  int life_months = 0;
  char property_type = ' ';
  int acquired_year = 0;     // the full year
  bool in_year = false;      // placed in service in the fiscal year
  bool mid_quarter = false;  // computed under the mid-quarter convention
};

enum class Where {
  kLine16,
  kLine17,
  kLine19,  // Placement::row indexes texts::kLine19
  kLine20,  // Placement::row indexes texts::kLine20
  kListed,  // Part V, line 26
  kUnplaced,
};

struct Placement {
  Where where = Where::kUnplaced;
  int row = 0;
  std::string_view reason;  // kUnplaced: why (texts)
};

Placement place(const AssetFacts& asset, const YearLaw& law);

// The line's name as the JSON lists it: "16", "17", "19c", "20a", "26" or
// "none".
std::string_view line_name(const Placement& placement);

// The convention of an asset on a line of Part III or in Part V: "MM" on the
// real-property lines (and for ADS real property), "MQ" for personal
// property under the mid-quarter convention, "HY" otherwise; "" for a car
// under the cost-recovery tables.
std::string_view convention(const AssetFacts& asset, const Placement& placement);

// A recovery period as the form writes it: "5 YRS", "27.5 YRS".
std::string period_text(int life_years, int life_months);

// A car's recovery period and method with its convention ("200DB-HY",
// "ACRS").
std::string car_method(const AssetFacts& asset);

}  // namespace veldar::deprun::form4562
