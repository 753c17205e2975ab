/*
 * Checks the columns, notes and page breaks of the printout by running assets through
 * SummaryBuilder and printed_summary, so the expected amounts also rest on the year's law and the
 * placement. The helpers settings and laptop supply the common input, find picks a line by how it
 * begins, and at cuts text out of it by column. The last test leaves the form aside and sends two
 * lines to a scripted printer.
 */
#include "deprun/form4562/printed_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/platform/scripted_machine.h"

namespace veldar::deprun::form4562 {
namespace {

// Leaves condensed_on empty, so a printout starts with the heading's first blank line. The company
// name is padded to the 30 characters it is stored with.
PageSettings settings(const char* cents_flag) {
  PageSettings p;
  p.company_name = "ACME CORP.                    ";
  p.date = platform::DateTime{2025, 1, 31, 9, 0, 0};
  p.as_of = "12/24";
  p.fiscal_month = "12";
  p.book_caption = " USING  I R S  FIGURES";
  p.cents_flag = cents_flag;
  p.page_eject = "\f";
  return p;
}

// The figures belong together: the cost of 10,000 less 2,000 of Section 179 leaves the basis of
// 8,000, and 1,600 is 20% of that. The date is MMDDYY as a number, so March 15, 2024 loses its
// leading zero and is 31524.
AssetEntry laptop() {
  AssetEntry e;
  e.asset_number = "00001";
  e.description = "LAPTOP COMPUTER";
  e.acquisition_date = 31524;
  e.facts = AssetFacts{'Z', ' ', 5, 0, 'P', 2024, true, false};
  e.cost = 10000;
  e.basis = 8000;
  e.ytd = 1600;
  e.section179 = 2000;
  return e;
}

// The text of `line` from column `column` (1-based), `width` characters.
std::string at(const std::string& line, int column, std::size_t width) {
  // substr throws when it starts beyond the end, so a line that is too short gives "" and the
  // expectation fails with a readable difference.
  if (line.size() < static_cast<std::size_t>(column - 1)) return "";
  return line.substr(static_cast<std::size_t>(column - 1), width);
}

// Returns the first match, or nullptr, as a pointer into `lines`, which must stay alive and
// unchanged. The leading blanks in `begins` count, so "  22  TOTAL" also checks that the number is
// at column 3 and the name at 7.
const std::string* find(const std::vector<std::string>& lines, std::string_view begins) {
  for (const std::string& l : lines) {
    if (l.rfind(begins, 0) == 0) return &l;
  }
  return nullptr;
}

TEST(PrintedPage, HeadingAsTheExpenseReportHeadsItsPages) {
  SummaryBuilder b(year_law(2024, 12));
  b.add(laptop());
  const std::vector<std::string> lines = printed_summary(b.finish(), settings("N"));
  // Stops the test before the fixed indexes below could read past the end. They hold for a
  // printout without a condensed-on line, which would move each of them by one.
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(at(lines[2], 51, 10), "ACME CORP.");
  EXPECT_EQ(at(lines[3], 1, 15), "DATE 01-31-2025");
  EXPECT_EQ(at(lines[3], 50, 17), "FORM 4562 SUMMARY");
  EXPECT_EQ(at(lines[3], 123, 7), "PAGE  1");
  EXPECT_EQ(at(lines[4], 57, 18), "AS OF 12/24  FY=12");
  EXPECT_EQ(at(lines[6], 45, 48), "TAX YEAR BEGINNING IN 2024 USING  I R S  FIGURES");
  EXPECT_EQ(lines.back(), "\f");
}

TEST(PrintedPage, AmountsUnderTheCurrentYtdColumn) {
  SummaryBuilder b(year_law(2024, 12));
  b.add(laptop());
  const std::vector<std::string> lines = printed_summary(b.finish(), settings("N"));
  // Line 22: 2,000 of Section 179 and 1,600 of 19b, in "#########.##" at 107.
  const std::string* total = find(lines, "  22  TOTAL");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(at(*total, 107, 12), "     3600.00");
  // 19b: the basis at 63, period, convention and method, the deduction at 107.
  const std::string* row = find(lines, " 19B  5-YEAR PROPERTY");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(at(*row, 63, 12), "     8000.00");
  EXPECT_EQ(at(*row, 77, 5), "5 YRS");
  EXPECT_EQ(at(*row, 86, 2), "HY");
  EXPECT_EQ(at(*row, 92, 5), "200DB");
  EXPECT_EQ(at(*row, 107, 12), "     1600.00");
  // Line 6 lists the laptop: its cost at 49 and what it elected at 93.
  const std::string* item = find(lines, "      00001 LAPTOP CO  03/15/24");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(at(*item, 49, 12), "    10000.00");
  EXPECT_EQ(at(*item, 93, 12), "     2000.00");
}

// The flag "Y" drops the cents, and the amount is then 10 characters wide instead of 12.
TEST(PrintedPage, WholeUnitsWithoutCents) {
  SummaryBuilder b(year_law(2024, 12));
  b.add(laptop());
  const std::vector<std::string> lines = printed_summary(b.finish(), settings("Y"));
  const std::string* total = find(lines, "  22  TOTAL");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(at(*total, 107, 10), "      3600");
}

TEST(PrintedPage, LinesTheLawDidNotHaveSaySo) {
  // No asset is added: the form's lines are printed even for an empty summary, so the notes depend
  // on the law alone.
  SummaryBuilder b(year_law(1988, 12));
  const std::vector<std::string> lines = printed_summary(b.finish(), settings("N"));
  const std::string* allowance = find(lines, "  14  SPECIAL DEPRECIATION ALLOWANCE");
  ASSERT_NE(allowance, nullptr);
  EXPECT_EQ(at(*allowance, 63, 26), "NOT IN THE LAW OF THE YEAR");
  const std::string* nonresidential = find(lines, " 19I  NONRESIDENTIAL REAL PROPERTY");
  ASSERT_NE(nonresidential, nullptr);
  EXPECT_EQ(at(*nonresidential, 63, 26), "NOT IN THE LAW OF THE YEAR");
  // 1988 had its limit.
  const std::string* limit = find(lines, "   1  MAXIMUM AMOUNT");
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(at(*limit, 107, 12), "    10000.00");

  SummaryBuilder before(year_law(1986, 12));
  const std::vector<std::string> early = printed_summary(before.finish(), settings("N"));
  const std::string* none = find(early, "   1  MAXIMUM AMOUNT");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(at(*none, 63, 14), "NO LIMIT KNOWN");
}

TEST(PrintedPage, ALongListGoesOnToANewPageWithItsHeading) {
  SummaryBuilder b(year_law(2024, 12));
  // Without assets the body has 42 lines and a page takes 52 under its 8-line heading, so 30 rows
  // more need a second page but not a third.
  for (int i = 1; i <= 30; ++i) {
    AssetEntry car = laptop();
    car.asset_number = std::to_string(10000 + i).substr(1);
    car.facts.flag = 'A';
    car.section179 = 0;
    b.add(car);
  }
  PageSettings p = settings("N");
  p.condensed_on = "\x1b\x0f";
  const std::vector<std::string> lines = printed_summary(b.finish(), p);
  const long pages = std::count(lines.begin(), lines.end(), "\f");
  EXPECT_EQ(pages, 2);
  // Each page: the condensed sequence, then the heading; at most 60 lines.
  std::size_t page_start = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "\f") continue;
    EXPECT_EQ(lines[page_start], "\x1b\x0f");
    // Takes off the condensed-on line, which heading() does not count: on a full first page the
    // eject is at index 61, and 61 - 0 - 1 is 60.
    EXPECT_LE(i - page_start - 1, 60u);
    page_start = i + 1;
  }
  // The first line after the first eject. The title is four further on, after the condensed-on
  // sequence, two blank lines and the company name.
  const auto second = std::find(lines.begin(), lines.end(), "\f") + 1;
  ASSERT_LT(second + 4, lines.end());
  EXPECT_EQ(at(*(second + 4), 123, 7), "PAGE  2");
}

TEST(PrintedPage, PrintedLineByLine) {
  platform::ScriptedMachine pc;
  print_lines(pc.printer(), "LPT1", {"ONE", "\f"});
  EXPECT_EQ(pc.printer_output(), "ONE\r\n\f\r\n");
  EXPECT_EQ(pc.printer_opens(), std::vector<std::string>{"LPT1"});
  EXPECT_FALSE(pc.printer().is_open());
}

}  // namespace
}  // namespace veldar::deprun::form4562
