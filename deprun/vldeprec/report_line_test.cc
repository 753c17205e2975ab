/*
 * Pins the column layout of the printer and screen lines by cutting ranges out of lines made from
 * one small sample asset. Offsets given to substr() count from 0, so each is one less than the
 * report column it checks.
 */
#include "deprun/vldeprec/report_line.h"

#include <gtest/gtest.h>

namespace veldar::deprun::vldeprec {
namespace {

// The date is a number, so 07/04/88 is 70488 without its leading zero. Amounts not set here keep
// their defaults until a test fills them.
ReportLine line_with(const std::string& name, const std::string& marker) {
  ReportLine l;
  l.asset_number = "00042";
  l.class_code = "A";
  l.description = "TRUCK";
  l.acquisition_date = 70488;
  l.report_name = name;
  l.switch_marker = marker;
  l.life_years = " 5";
  l.life_months = "00";
  l.listed_or_bonus = "Y";
  l.amounts.cost = 1000;
  l.amounts.basis = 1000;
  return l;
}

// Each cut covers columns 39-46: the name, the marker and the two characters of life years.
TEST(ReportLineTest, SwitchMarkerPlaces) {
  const AmountMasks m = AmountMasks::for_cents_flag("N");
  // A four-character name: the marker at 43-44.
  EXPECT_EQ(printer_asset_line(line_with("D200", "*N"), m).substr(38, 8), "D200*N 5");
  // mACRS, TxPrf, Luxry: one "*" at 44.
  EXPECT_EQ(printer_asset_line(line_with("mACRS", "*R"), m).substr(38, 8), "mACRS* 5");
  // Two blanks print nothing.
  EXPECT_EQ(printer_asset_line(line_with("D200", "  "), m).substr(38, 8), "D200   5");
}

TEST(ReportLineTest, PrinterColumns) {
  ReportLine l = line_with("S-SLn", "  ");
  l.disposal_marker = '*';
  l.basis_marker = '#';
  l.last_dep_date = 1288;
  l.under_depreciation_marker = '*';
  l.amounts.total = 75.5;
  const std::string p = printer_asset_line(l, AmountMasks::for_cents_flag("N"));
  EXPECT_EQ(p.substr(0, 6), "00042*");
  EXPECT_EQ(p.substr(6, 9), "TRUCK    ");
  EXPECT_EQ(p.substr(16, 8), "07/04/88");
  EXPECT_EQ(p.substr(50, 1), "Y");
  EXPECT_EQ(p.substr(74, 6), "#12/88");
  EXPECT_EQ(p.substr(119, 12), "*      75.50");
  // The 120 prepared columns plus the 11 of "########.##" for the total.
  EXPECT_EQ(p.size(), 131U);
}

TEST(ReportLineTest, ScreenLineFillsEightyColumnsWithCents) {
  ReportLine l = line_with("D200", "  ");
  l.end_of_recovery_marker = '*';
  l.amounts.run = 12.5;
  l.amounts.ytd = 12.5;
  l.amounts.total = 512.5;
  const std::string s = screen_asset_line(l, AmountMasks::for_cents_flag("N"));
  // The pieces add up as 24 + 11 + 13 + 8 + 4 + 8 + 4 + 8; the checks below cut at these borders.
  EXPECT_EQ(s.size(), 80U);
  EXPECT_EQ(s.substr(0, 24), "00042 A TRUCK    070488 ");
  EXPECT_EQ(s.substr(24, 11), "    1000.00");
  EXPECT_EQ(s.substr(35, 13), " D200   5 00 ");
  // Run and year-to-date through "########": 13 (half away from zero).
  EXPECT_EQ(s.substr(48, 8), "      13");
  EXPECT_EQ(s.substr(68, 4), "*   ");
  EXPECT_EQ(s.substr(72, 8), "     513");
}

}  // namespace
}  // namespace veldar::deprun::vldeprec
