// The lines of the quarterly acquisitions report, as the result screen and
// the printout share them.
//
// A quarter or total line: 5 blanks, the label left-justified in 15
// characters, 11 blanks, the amount right-justified in 15 characters with
// comma thousands separators and two decimals, 15 blanks, the percentage
// right-justified in 5 characters with one decimal, 5 blanks.
//
// The printout: the company name indented 25 blanks, an empty line, the two
// title lines, an empty line, the column headings, an empty line, the four
// quarter lines (the first three each followed by an empty line), the rule,
// an empty line, the total line with 100.0 % (also for a year without
// acquisitions), two empty lines, the warning without a line end when the
// fourth quarter holds 40 % or more, and the page-eject sequence of the
// hand-off block with a line end. Each piece is one write to the printer;
// lines end in CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quarterly/percentages.h"
#include "quarterly/quarter_sums.h"

namespace veldar::quarterly {

// The amount in its 15 characters: "      1,234.50".
std::string amount_text(double amount);
// The percentage in its 5 characters: " 33.4".
std::string percent_text(double percent);
std::string report_line(std::string_view label, double amount, double percent);

// "For Fiscal Year End " + the month as stored + "-" + the year as typed.
std::string fiscal_year_title(std::string_view year_end_month, std::string_view year);

struct ReportHeading {
  std::string company_name;    // as stored, 30 characters
  std::string year_end_month;  // the two characters as stored
  std::string year;            // the two characters as typed
};

std::vector<std::string> printed_report(const ReportHeading& heading, const QuarterSums& sums,
                                        const QuarterPercentages& percentages,
                                        std::string_view page_eject);

}  // namespace veldar::quarterly
