/*
 * Pins the report's text character by character, since the columns depend on exact blanks. The
 * first tests check single numbers and lines; the later ones compare whole printouts piece by
 * piece, taking the common part from expected_printout and adding the ending each case needs.
 */
#include "quarterly/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veldar::quarterly {
namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(ReportLines, AmountsWithThousandsSeparatorsAndPercentagesWithOneDecimal) {
  EXPECT_EQ(amount_text(1234.5), "       1,234.50");
  EXPECT_EQ(amount_text(1234567.891), "   1,234,567.89");
  EXPECT_EQ(amount_text(0), "           0.00");
  EXPECT_EQ(amount_text(-2500), "      -2,500.00");
  EXPECT_EQ(percent_text(33.4), " 33.4");
  // The sum need not be the same binary value as the literal 33.4; rounding to one decimal must
  // hide such a difference.
  EXPECT_EQ(percent_text(33.3 + 0.1), " 33.4");
  EXPECT_EQ(percent_text(100), "100.0");
  EXPECT_EQ(percent_text(0), "  0.0");
}

TEST(ReportLines, TheLineFormOfEveryQuarterAndTheTotal) {
  const std::string line = report_line("FIRST QUARTER", 12500.5, 27.2);
  EXPECT_EQ(line, blanks(5) + "FIRST QUARTER  " + blanks(11) + "      12,500.50" + blanks(15) +
                      " 27.2" + blanks(5));
  // 5 + 15 + 11 + 15 + 15 + 5 + 5 = 71.
  EXPECT_EQ(line.size(), 71u);
  EXPECT_EQ(report_line("   TOTAL YEAR", 46000.5, 100), blanks(5) + "   TOTAL YEAR  " + blanks(11) +
                                                            "      46,000.50" + blanks(15) +
                                                            "100.0" + blanks(5));
}

// The second and third quarters are fixed at zero, so a case can vary only the first, the fourth
// and the total. The list stops before the warning and the page eject, which the tests append
// themselves.
std::vector<std::string> expected_printout(const std::string& q1, const std::string& q4,
                                           const std::string& total) {
  return {
      blanks(25) + "ACME TOOL COMPANY             \r\n",
      "\r\n",
      blanks(26) + "Quarterly Acquisition Report\r\n",
      blanks(27) + "For Fiscal Year End 06-00\r\n",
      "\r\n",
      blanks(32) + "COST BASIS          PERCENTAGE\r\n",
      "\r\n",
      q1 + "\r\n",
      "\r\n",
      report_line("SECOND QUARTER", 0, 0) + "\r\n",
      "\r\n",
      report_line("THIRD QUARTER", 0, 0) + "\r\n",
      "\r\n",
      q4 + "\r\n",
      blanks(29) + "---------------------         ----------       \r\n",
      "\r\n",
      total + "\r\n",
      "\r\n",
      "\r\n",
  };
}

const ReportHeading kHeading{"ACME TOOL COMPANY             ", "06", "00"};

TEST(ReportLines, PrintoutWithTheWarningBeforeThePageEject) {
  QuarterSums sums;
  sums.cost = {3000, 0, 0, 2000};
  // Set by hand to match the sums: 2000 of 5000 is 40 %. printed_report looks at the flag and does
  // not test the 40 itself.
  const QuarterPercentages p{{60, 0, 0, 40}, 100, true};
  std::vector<std::string> expected = expected_printout(report_line("FIRST QUARTER", 3000, 60),
                                                        report_line("FOURTH QUARTER", 2000, 40),
                                                        report_line("   TOTAL YEAR", 5000, 100));
  expected.push_back(blanks(6) + "* * * WARNING - 4th QUARTER ACQUISITION GREATER THAN 40% * * *");
  expected.push_back("\x0c  \r\n");
  EXPECT_EQ(printed_report(kHeading, sums, p, "\x0c  "), expected);
}

TEST(ReportLines, APrintoutWithoutAcquisitionsStillShowsAHundredPercent) {
  // The total is spelled out instead of coming from report_line, so the 100.0 beside a zero amount
  // is checked independently.
  std::vector<std::string> expected =
      expected_printout(report_line("FIRST QUARTER", 0, 0), report_line("FOURTH QUARTER", 0, 0),
                        blanks(5) + "   TOTAL YEAR  " + blanks(11) + "           0.00" +
                            blanks(15) + "100.0" + blanks(5));
  // The literal is split because E is a hexadecimal digit: written in one piece, the escape would
  // take it in and mean another character.
  expected.push_back(
      "\x1b"
      "E\r\n");
  EXPECT_EQ(printed_report(kHeading, QuarterSums{}, QuarterPercentages{},
                           "\x1b"
                           "E"),
            expected);
}

}  // namespace
}  // namespace veldar::quarterly
