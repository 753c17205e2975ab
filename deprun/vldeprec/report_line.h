// One computed asset's line of the depreciation expense report: its values
// taken from the record pair and the computation, and the printer line
// (132 columns) and screen line (80 columns) made from them.
#pragma once

#include <string>
#include <string_view>

#include "common/records/master_records.h"
#include "deprun/compute/computation_result.h"
#include "deprun/vldeprec/report_format.h"
#include "deprun/vldeprec/totals.h"

namespace veldar::deprun::vldeprec {

// make_report_line() sets every field (a line is made again over the last).
struct ReportLine {
  std::string asset_number;  // 5 characters
  std::string class_code;
  std::string description;
  double acquisition_date = 0;  // MMDDYY
  std::string report_name;      // the method's report name
  std::string switch_marker = "  ";
  std::string life_years;   // 2 characters as stored
  std::string life_months;  // "00" when its value is 0
  std::string listed_or_bonus;
  double sec179_or_salvage = 0;
  char basis_marker = ' ';
  int last_dep_date = 0;  // as stored before the run
  char disposal_marker = ' ';
  char end_of_recovery_marker = ' ';
  char under_depreciation_marker = ' ';
  std::string category;  // the subtotal category (the field the run selects by)
  AssetAmounts amounts;
};

// The line of `book` (1..5) for a computed asset; `current_year` is the
// current-year test of its acquisition.
ReportLine make_report_line(const records::AssetRecords& asset, int book,
                            const compute::ComputationResult& result, bool current_year);
// The same into `line`, whose texts keep their capacity (a run makes one line per asset).
void make_report_line(const records::AssetRecords& asset, int book,
                      const compute::ComputationResult& result, bool current_year,
                      ReportLine& line);

// The asset's subtotal category for selection method 1, 2, 3 or 5 (class,
// location, ten-position or twenty-position user field); "" for the others.
// The text is the record's own, valid while the record is.
std::string_view category_field(const records::AssetRecords& asset, int selection_method);

// The printer line into `out` (what it held replaced, its capacity reused).
void printer_asset_line(const ReportLine& line, const AmountMasks& masks, std::string& out);
std::string printer_asset_line(const ReportLine& line, const AmountMasks& masks);
std::string screen_asset_line(const ReportLine& line, const AmountMasks& masks);

// A printer line made ahead of its turn (on another thread) and the amounts
// it shows. It stands for printer_asset_line() as long as the line's amounts
// are still those: the totals make the run whole units in a company that
// keeps no cents, and then the line is made again.
struct MadePrinterLine {
  bool made = false;
  std::string text;  // with its CR LF, as it goes to the printer
  AssetAmounts amounts;
};
void make_printer_line(const ReportLine& line, const AmountMasks& masks, MadePrinterLine& out);
bool still_shows(const MadePrinterLine& made, const ReportLine& line);

}  // namespace veldar::deprun::vldeprec
