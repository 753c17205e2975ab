// The run parameters of VLDEPREC, taken once at start from the shared
// variables VLPREC hands over, and the company values the run reads from the
// company record.
//
// The two MMYY variables are only read here: the program's other parts work
// from these copies, never from the variables themselves.
#pragma once

#include <string>

#include "common/records/company_record.h"
#include "common/records/hand_off_block.h"
#include "common/records/shared_variables.h"

namespace veldar::deprun::vldeprec {

struct RunParameters {
  records::HandOffBlock block;
  char mid_quarter_code = 'N';  // "M" = mid-quarter convention
  char output_code = 'P';       // "D" screen, "P" printer, "B" both
  bool trial = true;            // run_type "T"; any other value is a final run
  int book = 1;                 // book_code 1..5
  int selection_method = 1;     // 1..5
  std::string selection_title;
  std::string select_class = " ";
  std::string select_location = std::string(6, ' ');
  std::string select_ten_field = std::string(10, ' ');
  std::string select_asset_number = std::string(5, ' ');
  std::string select_twenty_field = std::string(20, ' ');
  std::string ending_date_text;  // MM/YY
  bool short_year = false;
  int short_year_begin_mmyy = 0;

  bool prints() const { return output_code == 'P' || output_code == 'B'; }
  bool shows() const { return output_code == 'D' || output_code == 'B'; }
  // Characters 1-2 and 4-5 of ending_date_text, by value (read once).
  int as_of_month() const { return as_of_month_number; }
  int as_of_year() const { return as_of_year_number; }
  int as_of_month_number = 0;
  int as_of_year_number = 0;

  static RunParameters from_shared(const records::SharedVariables& shared);
};

// The run as the register's journal names it: a JSON object of the book,
// the as-of month, the selection, the mid-quarter and short-year choices.
std::string run_operation_parameters(const RunParameters& run);

// The fiscal year-end month as the headings print it: a number right-aligned
// in two characters (" 6", "12").
std::string fiscal_month_text(const records::CompanyRecord& company);

}  // namespace veldar::deprun::vldeprec
