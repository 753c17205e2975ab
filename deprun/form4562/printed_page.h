// The printed Form 4562 summary, in the style of the depreciation expense
// report: 132 columns, capitals, the report's page heading (company name,
// date, title and page number, "AS OF MM/YY  FY=MM", the book's caption),
// its amount mask for the company's `cents_flag` and its condensed-print
// and page-eject sequences, each sequence a line of its own.
//
// The body follows the form's five headings. Each line of the form is its number
// (at column 2 to 4) and its name (column 7), its amount under the report's
// CURRENT YTD column (107); a line the law of the year did not have, or a
// limit the tax year has none of, says so at column 63 instead. Part III's
// class rows give the basis (63), the period (77), the convention (86) and
// the method (92) before the deduction. Line 6 lists each asset's elected
// cost (93) under its cost (49); line 26 each car with its cost (49), basis
// (63), period (77), method and convention (86), depreciation (107) and
// Section 179 (121). The assets without a line, and those the run did not
// compute, close the page with their reasons. A page holds lines 12 to 55
// as the report's pages do; the next line starts a new page with its
// heading. The printout ends with the page-eject sequence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/platform/machine.h"
#include "common/records/company_record.h"
#include "common/records/hand_off_block.h"
#include "deprun/form4562/summary.h"

namespace veldar::deprun::form4562 {

struct PageSettings {
  std::string company_name;  // as stored (30 characters)
  platform::DateTime date;   // the day it is printed
  std::string as_of;         // "12/25"
  std::string fiscal_month;  // the fiscal year-end month in two characters: " 6", "12"
  std::string book_caption;  // " USING  I R S  FIGURES"
  std::string cents_flag;    // the company's: "N" prints cents
  std::string condensed_on;  // the condensed-on sequence, "" when the switch is off
  std::string page_eject;
};

// The settings of the company's page: its name, fiscal year-end and cents
// flag, the IRS book's caption, and the printer's sequences in `block`.
PageSettings page_settings(const records::CompanyRecord& company,
                           const records::HandOffBlock& block, const platform::DateTime& date,
                           std::string as_of);

// The printout's lines, without their line ends.
std::vector<std::string> printed_summary(const Summary& summary, const PageSettings& settings);

// Sends the lines to the printer `device`, each with CR LF, waits until the
// printer took them and closes it. DosErrors of the printer reach the caller.
void print_lines(platform::Printer& printer, std::string_view device,
                 const std::vector<std::string>& lines);

}  // namespace veldar::deprun::form4562
