// The inputs of one asset's depreciation computation for one book, as plain
// values: what the record pair, the company record and the run parameters
// hold, already decoded (texts are single characters, numbers are numbers).
//
// The computation never reads a record itself; record_input.h fills these
// from a record pair. Every field defaults to "nothing": zero amounts, blank
// codes, no dates.
#pragma once

#include "common/records/years.h"

namespace veldar::deprun::compute {

// The selected book's values (its BookBlock and the per-book fields of the
// pair).
struct BookInput {
  double cost = 0;                 // book_cost
  char method_code = ' ';          // method_code
  int db_percent = 0;              // declining-balance per cent
  char listed_or_bonus = ' ';      // "Y" 20 % bonus, "A" passenger automobile
  float sec179_or_salvage = 0;     // Section 179 amount or salvage value (single)
  int life_years = 0;              // life_years, read as a number
  int life_months = 0;             // life_months, read as a number
  double ytd_depreciation = 0;     // stored year-to-date
  double total_depreciation = 0;   // stored total
  double adjustment_amount = 0;    // manual adjustment (double)
  int adjustment_date = 0;         // MMYY, 0 = none
  int last_dep_date = 0;           // MMYY, 0 = never run
  char book_digit = '0';           // the book's digit of book_digits_123 / book_digits_45
};

// The asset's own fields that the rules test.
struct AssetInput {
  double acquisition_date = 0;  // MMDDYY as held in the single
  double disposal_date = 0;     // MMDDYY, below 1 = not disposed
  char property_type = ' ';
  char itc_option = ' ';
  double itc_amount = 0;
  char mid_quarter_flag = ' ';
};

struct CompanyInput {
  int fiscal_year_end_month = 12;   // 1..12
  char end_of_life_writeoff = 'N';  // company record byte 128
};

struct RunInput {
  int as_of_month = 0;           // characters 1-2 of ending_date_text
  int as_of_year = 0;            // characters 4-5, two digits as typed
  // How every two-digit year of the run and of the records is read (the
  // installation's century window).
  records::CenturyWindow years;
  char mid_quarter_code = ' ';   // "M" = mid-quarter convention for this run
  bool short_year = false;       // short_year_flag "Y"
  int short_year_begin_mmyy = 0;  // the short year's first month (MMYY)
  int book_number = 1;           // book_code 1..5
  bool adjustment_pass = false;  // the pending-adjustment recomputation
};

struct ComputationInput {
  BookInput book;
  AssetInput asset;
  CompanyInput company;
  RunInput run;
};

}  // namespace veldar::deprun::compute
