/*
 * Checks the printed report by queueing made-up assets, sending them to a scripted or recording
 * printer and comparing the lines that arrive. Most of the page tests work by row count: with the
 * page heading and block at 21 lines, the number of rows decides whether an asset shares a page,
 * runs over it or ends just past its last row line. Further tests compare the two ways of sending
 * byte for byte and check the control sequences at the start and end of a run.
 */
#include "projection/vllife/printed_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "common/platform/scripted_machine.h"
#include "projection/vllife/vllife_test_support.h"

namespace veldar::projection::vllife {
namespace {

using testing_support::hand_off_text;
using testing_support::line_of;

// One IRS book of cost 10,000 by straight line over `rows` years from 1988:
// 10,000 / rows a year, cumulative.
AssetListing straight_line(int rows, const std::string& number = "00001") {
  AssetListing a;
  a.asset_number = number;
  a.class_code = "A";
  a.location_code = "NYC   ";
  a.description = "OFFICE DESK              ";
  a.custom_text_1 = "ADMIN     ";
  a.custom_text_3 = "ACME SUPPL";
  // MMDDYY held as a number, so January loses its leading zero: 10188 prints as " 1/01/88".
  a.acquisition_date = 10188;
  a.first_year = 1988;
  // Set directly, not worked out from the totals, so a test picks its page position by the row
  // count alone.
  a.rows = rows;
  // The slots point at their projections: these stay for the whole test run.
  static std::deque<compute::BookProjection> projections;
  // A deque keeps references to its elements valid when more are added at the end; in a vector, a
  // later call could move the projections that earlier slots point at.
  compute::BookProjection& irs = projections.emplace_back();
  irs.book = 1;
  irs.basis = 10000;
  // Totals are indexed by projection year from 1. With 5 rows they run 2000, 4000, up to 10000.
  for (int year = 1; year <= rows; ++year) irs.totals[year] = 10000.0 * year / rows;
  Slot s;
  s.projection = &irs;
  s.printer = {"    IRS ", "    --- "};
  s.cost = "   10000";
  s.basis = "   10000";
  s.method = "S-Sln";
  s.life_years = " 5";
  s.life_months = "00";
  s.adjustment_month = "00/00";
  s.adjustment_amount = "       0";
  a.slots.push_back(s);
  return a;
}

Headings headings() {
  // mid_quarter keeps its default of false, so the title prints without a suffix at its usual
  // column.
  Headings h;
  h.company_name = "ACME CORP.                    ";
  h.caption_1 = "DEPARTMENT";
  h.caption_3 = "VENDOR    ";
  h.title = " FOR ALL VELDAR ASSET NUMBERS ";
  h.date = "01-02-1990";
  return h;
}

class PrintedReportTest : public testing::Test {
 protected:
  // The printer is opened here so that a test can queue and send at once.
  PrintedReportTest() : report(records::HandOffBlock(hand_off_text())) {
    pc.printer().open("LPT1:");
  }
  std::vector<std::string> send() {
    report.send(pc.printer());
    return pc.printer_lines();
  }
  static std::size_t find(const std::vector<std::string>& lines, const std::string& text,
                          std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i) {
      if (lines[i].find(text) != std::string::npos) return i;
    }
    // No match gives lines.size(), which is not a valid index; a caller that goes on to index the
    // result relies on the text being there.
    return lines.size();
  }
  static std::size_t count(const std::vector<std::string>& lines, const std::string& text) {
    // Counts lines that hold the text, not occurrences: two in one line count once.
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
      return l.find(text) != std::string::npos;
    }));
  }

  platform::ScriptedMachine pc;
  PrintedReport report;
};

TEST_F(PrintedReportTest, TheFirstPageOfARun) {
  report.queue_asset(straight_line(5), headings());
  // The leading empty string is the heading's own first line end, with no eject before it. The
  // asset has no ITC and no disposal, hence 0.00 and 00/00/00. After the last row come two empty
  // lines, the separator and one more empty line.
  const std::vector<std::string> expected = {
      "",
      line_of({{51, "ACME CORP.                    "}}),
      line_of({{7, "DATE 01-02-1990"}, {51, "DEPRECIATION PROJECTION REPORT"}, {117, "PAGE  1 "}}),
      line_of({{51, " FOR ALL VELDAR ASSET NUMBERS "}}),
      "",
      line_of({{1, "VELDAR"}, {113, "ITC"}, {123, "DISPOSAL"}}),
      line_of({{1, "NUMBER     CLASS     LOCATION           ASSET DESCRIPTION"},
               {67, "DEPARTMENT"},
               {81, "VENDOR    "},
               {97, "ACQ DATE"},
               {112, "AMOUNT"},
               {125, "DATE"}}),
      "",
      line_of({{1, "00001"},
               {14, "A"},
               {23, "NYC   "},
               {37, "OFFICE DESK              "},
               {66, "ADMIN     "},
               {82, "ACME SUPPL"},
               {97, " 1/01/88"},
               {107, "          0.00"},
               {124, "00/00/00"}}),
      "",
      "",
      line_of({{15, "    IRS "}}),
      line_of({{15, "    --- "}}),
      line_of({{15, "ACQ    10000"}}),
      line_of({{15, "C/B    10000"}}),
      line_of({{15, "METHOD S-Sln"}}),
      line_of({{15, "EL  5 YR 00 MO"}}),
      line_of({{15, "ADJ DT 00/00"}}),
      line_of({{15, "ADJ        0"}}),
      "",
      "",
      line_of({{2, "Year"}, {15, "Total Dep."}}),
      line_of({{2, "1988"}, {15, "      2,000.00"}}),
      line_of({{2, "1989"}, {15, "      4,000.00"}}),
      line_of({{2, "1990"}, {15, "      6,000.00"}}),
      line_of({{2, "1991"}, {15, "      8,000.00"}}),
      line_of({{2, "1992"}, {15, "     10,000.00"}}),
      "",
      "",
      std::string(132, '*'),
      "",
  };
  EXPECT_EQ(send(), expected);
  // Page heading 8, the block 13, five rows, the end 4.
  EXPECT_EQ(report.line_counter(), 30);
  EXPECT_EQ(report.page(), 1);
}

TEST_F(PrintedReportTest, AssetsShareAPageBelowLine35AndLaterPagesBeginWithTheEject) {
  // 30 after the first asset: the second shares the page under its own
  // column headings and ends at 56, above 50: the third starts page 2.
  for (const char* number : {"00001", "00002", "00003"}) {
    // The second asset goes from 30 to 34 with its column headings, 47 with the block, 52 with its
    // rows and 56 with the end.
    report.queue_asset(straight_line(5, number), headings());
  }
  const auto lines = send();
  // The first page begins with its heading's empty line, no eject.
  EXPECT_EQ(lines.front(), "");
  EXPECT_EQ(count(lines, "\f"), 1u);
  EXPECT_EQ(count(lines, "NUMBER     CLASS"), 3u);
  const std::size_t second = find(lines, line_of({{1, "00002"}, {14, "A"}}));
  const std::size_t page_2 = find(lines, "PAGE  2 ");
  const std::size_t third = find(lines, line_of({{1, "00003"}, {14, "A"}}));
  EXPECT_LT(second, page_2);
  EXPECT_LT(find(lines, "PAGE  1 "), second);
  // The second asset ended on a fresh line, so the eject stands alone here. The heading's empty
  // line and the company line follow it, which puts the page number three lines further on.
  EXPECT_EQ(lines[page_2 - 3], "\f  ");
  EXPECT_EQ(lines[page_2 - 2], "");
  EXPECT_LT(page_2, third);
  EXPECT_EQ(count(lines, std::string(132, '*')), 3u);
}

TEST_F(PrintedReportTest, ARowPastLine59GoesToANewPageUnderTheHeadingAndTheBlockAgain) {
  // 21 after the block: rows 1-39 take lines 22-60; row 40 would be the
  // 61st line, so it opens page 2 under the heading and the block.
  report.queue_asset(straight_line(45), headings());
  const auto lines = send();
  // Row n shows the year 1987 + n, so row 39 is 2026 and row 40 is 2027.
  const std::size_t row_39 = find(lines, " 2026 ");
  const std::size_t row_40 = find(lines, " 2027 ");
  ASSERT_LT(row_40, lines.size());
  // The eject ends the line of the last row of page 1.
  EXPECT_EQ(lines[row_39].substr(lines[row_39].size() - 3), "\f  ");
  EXPECT_EQ(lines[row_39 + 1], "");
  EXPECT_NE(lines[row_39 + 3].find("PAGE  2 "), std::string::npos);
  // The row's first step closes the block's open last line, so the block's "Year" caption comes
  // directly before row 40.
  EXPECT_EQ(lines[row_40 - 1], line_of({{2, "Year"}, {15, "Total Dep."}}));
  EXPECT_EQ(count(lines, line_of({{1, "00001"}, {14, "A"}})), 2u);
  EXPECT_EQ(report.page(), 2);
  // Page 2: heading 8, block 21, six rows 27, the end 31.
  EXPECT_EQ(report.line_counter(), 31);
}

TEST_F(PrintedReportTest, AnAssetEndingPastLine59LeavesTheNextPageToTheNextAsset) {
  // 39 rows end at line 60: no separator; the next asset opens page 2 with
  // the page heading alone, its column headings once.
  report.queue_asset(straight_line(39, "00001"), headings());
  // 21 + 39 rows gives 60, which is past 59, so the count jumps to 70 and the separator is left
  // out.
  EXPECT_EQ(report.line_counter(), PrintedReport::kNewPage);
  report.queue_asset(straight_line(5, "00002"), headings());
  const auto lines = send();
  const std::size_t last_row = find(lines, " 2026 ");
  EXPECT_EQ(lines[last_row + 1], "");
  EXPECT_EQ(lines[last_row + 2], "");
  // The last row was already closed by the end of its asset, so the eject gets a line of its own
  // instead of ending the row's line as it does when an asset is split.
  EXPECT_EQ(lines[last_row + 3], "\f  ");
  EXPECT_NE(lines[last_row + 6].find("PAGE  2 "), std::string::npos);
  EXPECT_EQ(count(lines, "NUMBER     CLASS"), 2u);
  EXPECT_EQ(count(lines, std::string(132, '*')), 1u);
}

TEST_F(PrintedReportTest, ADisposedAssetTakesTwoMoreEmptyLines) {
  AssetListing disposed = straight_line(5);
  disposed.disposal_date = 61589;
  disposed.disposed = true;
  disposed.itc_amount = 1234.5;
  report.queue_asset(disposed, headings());
  const auto lines = send();
  const std::size_t block = find(lines, line_of({{1, "00001"}, {14, "A"}}));
  // Offset 106 is column 107. The amount fills 14 positions up to column 120, and the date starts
  // at column 124 with a blank in place of its leading zero.
  EXPECT_EQ(lines[block].substr(106), "      1,234.50    6/15/89");
  // Four empty lines stand between the asset line and the book titles, against two for an asset
  // that is not disposed.
  for (std::size_t i = block + 1; i <= block + 4; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(lines[block + 5], line_of({{15, "    IRS "}}));
  // The counter counts the block as 13 lines all the same.
  EXPECT_EQ(report.line_counter(), 30);
}

TEST_F(PrintedReportTest, TheMidQuarterTitleMovesToColumn38) {
  Headings h = headings();
  h.mid_quarter = true;
  report.queue_asset(straight_line(1), h);
  // Index 3 is the title line, after the empty, company and date lines; the title starts at column
  // 38 instead of 51.
  EXPECT_EQ(send()[3],
            line_of({{38, " FOR ALL VELDAR ASSET NUMBERS  - USING MID QUARTER CONVENTION"}}));
}

// A printer that keeps its writes.
class KeepingPrinter : public platform::Printer {
 public:
  void open(std::string_view) override {}
  // Copies the bytes, because the view points into the report's buffer, which send() erases from
  // afterwards. One entry per call lets a test count the writes.
  void write(std::string_view bytes) override { writes.emplace_back(bytes); }
  void close() override {}
  bool is_open() const override { return true; }
  std::vector<std::string> writes;
};

TEST(PrintedReportSending, LinesSentTogetherAreTheSameBytesInOneWrite) {
  std::string bytes[2];
  std::size_t writes[2];
  // The flag doubles as the array index: 0 for line by line, 1 for together. Each pass builds a
  // new report, so both start from the same count and page number.
  for (const bool together : {false, true}) {
    KeepingPrinter printer;
    PrintedReport report{records::HandOffBlock(hand_off_text())};
    // Two assets, the second running over a page.
    report.queue_asset(straight_line(5, "00001"), headings());
    report.queue_asset(straight_line(45, "00002"), headings());
    report.send(printer, together);
    for (const std::string& w : printer.writes) bytes[together] += w;
    writes[together] = printer.writes.size();
    EXPECT_FALSE(report.pending());
  }
  EXPECT_EQ(bytes[1], bytes[0]);
  // One line (CR LF) a write, against a single write.
  std::size_t line_ends = 0;
  for (std::size_t at = bytes[0].find("\r\n"); at != std::string::npos;
       at = bytes[0].find("\r\n", at + 2)) {
    ++line_ends;
  }
  // The eject between the pages shares a line with a row and is not a piece of its own, so pieces
  // and line ends match in number.
  EXPECT_EQ(writes[0], line_ends);
  EXPECT_EQ(writes[1], 1u);
}

TEST(PrintedReportSequences, StartAndEndByPrinterKind) {
  struct Case {
    const char* name;
    char condensed;
    std::string kind;
    std::string start, end;
  };
  // The literal is split because a hex escape takes in every hex digit that follows: written in
  // one piece, the "15" would become part of the escape. The same holds for long_off.
  const std::string long_on =
      "\x1b"
      "15       ";  // positions 163-172
  const std::string long_off =
      "\x1b"
      "80       ";  // positions 153-162
  // Only kind "12" with condensed print on gets a sequence after the eject; with condensed print
  // off nothing is sent at the start, yet the eject still goes out.
  const Case cases[] = {
      // Each sequence a line of its own.
      {"kind 12", 'Y', "12", long_on + "\r\n", "\f  \r\n" + long_off + "\r\n"},
      {"other kind", 'Y', "  ", "\x0f  \r\n", "\f  \r\n"},
      {"condensed off", 'N', "12", "", "\f  \r\n"},
  };
  for (const Case& c : cases) {
    std::string block = hand_off_text();
    // String offsets count from 0, so offset 9 is position 10. Every replacement below is as long
    // as what it replaces; a shorter one would shift the fields behind it.
    block[9] = c.condensed;
    block.replace(10, 3, "\x0f  ");
    block.replace(152, 10, long_off);
    block.replace(162, 10, long_on);
    block.replace(187, 2, c.kind);
    platform::ScriptedMachine pc;
    pc.printer().open("LPT1:");
    PrintedReport report{records::HandOffBlock(block)};
    report.queue_start();
    report.send(pc.printer());
    EXPECT_EQ(pc.printer_output(), c.start) << c.name;
    report.queue_end();
    report.send(pc.printer());
    // The output builds up over both sends, so the start is expected again in front of the end.
    EXPECT_EQ(pc.printer_output(), c.start + c.end) << c.name;
  }
}

}  // namespace
}  // namespace veldar::projection::vllife
