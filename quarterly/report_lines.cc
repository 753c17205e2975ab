/*
 * Builds the report's text without touching screen or printer. The picture masks fix the width of
 * each number, report_line sets a label and two such numbers into fixed columns, and
 * printed_report puts the lines together in print order as separate pieces. Percentages and the
 * warning flag are taken as given; the total amount comes from sums.total().
 */
#include "quarterly/report_lines.h"

#include <algorithm>

#include "common/ui/picture_mask.h"
#include "quarterly/vlprqtr_texts.h"

namespace veldar::quarterly {
namespace {

constexpr std::string_view kAmountMask = "###########,.##";
constexpr std::string_view kPercentMask = "###.#";
constexpr std::size_t kLabelWidth = 15;
constexpr std::string_view kLineEnd = "\r\n";
constexpr double kPrintedTotalPercent = 100;

std::string line(std::string_view text) { return std::string(text) + std::string(kLineEnd); }

}  // namespace

std::string amount_text(double amount) { return ui::format_number(kAmountMask, amount); }

std::string percent_text(double percent) { return ui::format_number(kPercentMask, percent); }

std::string report_line(std::string_view label, double amount, double percent) {
  std::string out(5, ' ');
  out += label.substr(0, kLabelWidth);
  // min stops the unsigned subtraction from wrapping round when the label is longer than 15
  // characters; such a label is cut and gets no padding. FIRST QUARTER has 13 characters and gets
  // 2 blanks.
  out.append(kLabelWidth - std::min(label.size(), kLabelWidth), ' ');
  out.append(11, ' ');
  out += amount_text(amount);
  out.append(15, ' ');
  out += percent_text(percent);
  out.append(5, ' ');
  return out;
}

std::string fiscal_year_title(std::string_view year_end_month, std::string_view year) {
  return std::string(texts::kForFiscalYearEnd) + std::string(year_end_month) + "-" +
         std::string(year);
}

std::vector<std::string> printed_report(const ReportHeading& heading, const QuarterSums& sums,
                                        const QuarterPercentages& percentages,
                                        std::string_view page_eject) {
  std::vector<std::string> out;
  out.push_back(line(std::string(texts::kPrintedNameIndent, ' ') + heading.company_name));
  out.push_back(line(""));
  out.push_back(line(texts::kPrintedTitle));
  out.push_back(
      line(std::string(texts::kPrintedYearLead) + heading.year_end_month + "-" + heading.year));
  out.push_back(line(""));
  out.push_back(line(texts::kPrintedHeadings));
  out.push_back(line(""));
  for (int k = 0; k < 4; ++k) {
    out.push_back(
        line(report_line(texts::kQuarterLabels[k], sums.cost[k], percentages.quarter[k])));
    // No empty line after the fourth quarter, because the rule stands directly below it.
    if (k < 3) out.push_back(line(""));
  }
  out.push_back(line(texts::kPrintedRule));
  out.push_back(line(""));
  out.push_back(line(report_line(texts::kTotalYear, sums.total(), kPrintedTotalPercent)));
  out.push_back(line(""));
  out.push_back(line(""));
  if (percentages.warning) out.emplace_back(texts::kPrintedWarning);
  out.push_back(line(page_eject));
  return out;
}

}  // namespace veldar::quarterly
