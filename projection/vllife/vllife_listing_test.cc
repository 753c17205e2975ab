// VLLIFE's listings as the program produces them from a data diskette:
// the slots of the kept books on screen and printer, the rows listed, the
// screens of a long projection, the masks and the years.
#include <gtest/gtest.h>

#include "projection/vllife/vllife.h"
#include "projection/vllife/vllife_test_support.h"

namespace veldar::projection::vllife {
namespace {

using platform::make_attribute;
using records::BookNumber;
using testing_support::BookFields;
using testing_support::expect_at;
using testing_support::line_of;
using testing_support::office_desk;
using testing_support::straight_line_book;
using testing_support::VllifeTest;

// Row text is expected in kNormal, while the company name, the labels in front of values and the
// prompts are expected in kHighlight. Both share the second argument, 1, and differ in the first,
// 7 against 15.
constexpr platform::Attribute kNormal = make_attribute(7, 1);
constexpr platform::Attribute kHighlight = make_attribute(15, 1);

// Finds the first line that contains the text anywhere in it. A miss gives lines.size(), so a test
// asserts a hit with "less than size" before it indexes, and an absence with "equal to size".
std::size_t index_of(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return lines.size();
}

class VllifeListingTest : public VllifeTest {};

// Slots are filled by kept books in order, not by book number: with "YNYNN" the third book moves
// up into slot 2. The screen and the printer are checked in the same run, since each has its own
// columns (6 and 21 against 15 and 39).
TEST_F(VllifeListingTest, BooksOneAndThreeTakeTheFirstTwoSlots) {
  // IRS: 10,000 straight line over 5 years from 01/01/88, 2,000 a year.
  // State: 5,000 the same way, 1,000 a year.
  company.set_text(records::company_fields::book_kept, "YNYNN");
  assets.push_back(office_desk().book(BookNumber::kState, straight_line_book().cost(5000)).build());
  // Output "B" is neither "D" nor "P", so both prints() and shows() hold and the one asset reaches
  // both listings.
  write_sequence(1, "", "B");
  pc.keys("N");
  // Queued between the keys: the N before it answers the mid-quarter question, and the x after it
  // leaves this screen, so the check sees the finished heading and rows.
  on_screen([this] {
    expect_at(pc, 1, 1, "01-02-1990");
    expect_at(pc, 1, 26, "ACME CORP.");
    EXPECT_EQ(pc.attribute_at(1, 26), kHighlight);
    expect_at(pc, 2, 26, "DEPRECIATION PROJECTION REPORT");
    expect_at(pc, 3, 26, " FOR ALL VELDAR ASSET NUMBERS ");
    expect_at(pc, 5, 1,
              line_of({{1, "Vld #  Cls  Locatn    Desc.      "},
                       {35, "DEPARTMENT"},
                       {47, "VENDOR    "},
                       {59, "Acq Date   Disp. Date"}}));
    expect_at(pc, 6, 1,
              line_of({{1, "00001   A   NYC     OFFICE DESK   ADMIN       ACME SUPPL  01/01/88  "},
                       {70, "00/00/00"}}));
    EXPECT_EQ(pc.attribute_at(6, 1), kNormal);
    // Slot 1 at column 6, slot 2 at column 21; slots 3-5 stay empty.
    expect_at(pc, 8, 1, line_of({{6, "     IRS     "}, {21, "   STATE   "}}));
    expect_at(pc, 9, 1, line_of({{6, "     ---     "}, {21, "   -----   "}}));
    expect_at(pc, 10, 1, line_of({{6, "C/B    10000"}, {21, "C/B     5000"}}));
    EXPECT_EQ(pc.attribute_at(10, 6), kHighlight);
    EXPECT_EQ(pc.attribute_at(10, 10), kNormal);
    expect_at(pc, 11, 1, line_of({{6, "METHOD S-Sln"}, {21, "METHOD S-Sln"}}));
    expect_at(pc, 12, 1, line_of({{6, "EL  5 YR 00 MO"}, {21, "EL  5 YR 00 MO"}}));
    expect_at(pc, 13, 1, line_of({{6, "ADJ DT 00/00"}, {21, "ADJ DT 00/00"}}));
    expect_at(pc, 14, 1, line_of({{6, "ADJ        0"}, {21, "ADJ        0"}}));
    // Slots lie 15 columns apart, so slot 3 would start at column 36. The 44 blanks cover columns
    // 36 to 79.
    expect_at(pc, 8, 36, std::string(44, ' '));
    expect_at(pc, 16, 1, line_of({{1, "YEAR"}, {9, "TOTAL DEP."}, {24, "TOTAL DEP."}}));
    expect_at(pc, 17, 1, line_of({{1, "1988"}, {5, "      2,000.00"}, {20, "      1,000.00"}}));
    // The values run up from year to year: 1992 is the fifth row, 17 + 4 = 21, with 5 x 2,000 =
    // 10,000 and 5 x 1,000 = 5,000.
    expect_at(pc, 21, 1, line_of({{1, "1992"}, {5, "     10,000.00"}, {20, "      5,000.00"}}));
    expect_at(pc, 22, 1, std::string(40, ' '));
    expect_at(pc, 25, 1,
              line_of({{1, "F1 -Pause"}, {15, "F10-Abort"}, {27, "Press Any Key to Continue"}}));
    EXPECT_EQ(pc.attribute_at(25, 27), kHighlight);
  });
  // The x ends the asset's screen; the N declines a further data diskette.
  pc.keys("xN");
  run();
  const auto lines = printed();
  // The printed lines are counted from the line of book titles, so the test doesn't depend on how
  // many lines stand above it. The first year is at +11, hence 1992 at +11 + 4 = +15.
  const std::size_t titles = index_of(lines, "    IRS ");
  ASSERT_LT(titles, lines.size());
  EXPECT_EQ(lines[titles], line_of({{15, "    IRS "}, {39, "  STATE "}}));
  EXPECT_EQ(lines[titles + 1], line_of({{15, "    --- "}, {39, "  ----- "}}));
  EXPECT_EQ(lines[titles + 2], line_of({{15, "ACQ    10000"}, {39, "ACQ     5000"}}));
  EXPECT_EQ(lines[titles + 10], line_of({{2, "Year"}, {15, "Total Dep."}, {39, "Total Dep."}}));
  EXPECT_EQ(lines[titles + 11],
            line_of({{2, "1988"}, {15, "      2,000.00"}, {39, "      1,000.00"}}));
  EXPECT_EQ(lines[titles + 15],
            line_of({{2, "1992"}, {15, "     10,000.00"}, {39, "      5,000.00"}}));
}

TEST_F(VllifeListingTest, BooksEndingInYearThreeListThreeRows) {
  // Cost recovery, personal property, 3 years, from the published table:
  // 25 %, 38 %, 37 %. 10,000 gives 2,500, 6,300, 10,000; 5,000 half of it.
  company.set_text(records::company_fields::book_kept, "YYNNN");
  assets.push_back(
      office_desk()
          .acquired(61587)
          .book(BookNumber::kIrs, BookFields().method("A").life_years(" 3"))
          .book(BookNumber::kInternal, straight_line_book().cost(5000).method("A").life_years(" 3"))
          .build());
  write_sequence(1, "", "P");
  // With the printer alone no screen waits for a key, so only the mid-quarter and further-diskette
  // questions take one.
  pc.keys("NN");
  run();
  const auto lines = printed();
  const std::size_t first = index_of(lines, " 1987 ");
  ASSERT_LT(first + 3, lines.size());
  // Running totals for 10,000: 2,500, then 2,500 + 3,800 = 6,300, then 6,300 + 3,700 = 10,000.
  EXPECT_EQ(lines[first], line_of({{2, "1987"}, {15, "      2,500.00"}, {39, "      1,250.00"}}));
  EXPECT_EQ(lines[first + 1],
            line_of({{2, "1988"}, {15, "      6,300.00"}, {39, "      3,150.00"}}));
  EXPECT_EQ(lines[first + 2],
            line_of({{2, "1989"}, {15, "     10,000.00"}, {39, "      5,000.00"}}));
  EXPECT_EQ(lines[first + 3], "");
  EXPECT_EQ(index_of(lines, " 1990 "), lines.size());
}

// Rows 17 to 23 hold seven years, so twenty years split into 7 + 7 + 6: 1980-1986, 1987-1993 and
// 1994-1999.
TEST_F(VllifeListingTest, TwentyYearsOnScreenTakeThreeScreens) {
  // 20,000 over 20 years from 1980: 1,000 a year, 1980-1999.
  assets.push_back(office_desk()
                       .acquired(10180)
                       .book(BookNumber::kIrs, BookFields().cost(20000).life_years("20"))
                       .build());
  write_sequence(1, "", "D");
  pc.keys("N");
  on_screen([this] {
    // Eleven blanks, the length of "(Continued)": the first screen of an asset must not carry that
    // mark.
    expect_at(pc, 7, 30, "           ");
    expect_at(pc, 17, 1, line_of({{1, "1980"}, {5, "      1,000.00"}}));
    expect_at(pc, 23, 1, line_of({{1, "1986"}, {5, "      7,000.00"}}));
    expect_at(pc, 24, 30, "Another Screen...");
    EXPECT_EQ(pc.attribute_at(24, 30), kHighlight);
    expect_at(pc, 25, 27, "Press Any Key to Continue" + std::string(22, ' '));
  });
  pc.keys("x");
  on_screen([this] {
    expect_at(pc, 7, 30, "(Continued)");
    expect_at(pc, 6, 1, "00001");
    expect_at(pc, 17, 1, line_of({{1, "1987"}, {5, "      8,000.00"}}));
    expect_at(pc, 23, 1, line_of({{1, "1993"}, {5, "     14,000.00"}}));
    expect_at(pc, 24, 30, "Another Screen...");
  });
  pc.keys("x");
  on_screen([this] {
    expect_at(pc, 7, 30, "(Continued)");
    expect_at(pc, 17, 1, line_of({{1, "1994"}, {5, "     15,000.00"}}));
    expect_at(pc, 22, 1, line_of({{1, "1999"}, {5, "     20,000.00"}}));
    // Six years end on row 22, so row 23 must be blank and not keep 1993 from the screen before.
    expect_at(pc, 23, 1, "    ");
    expect_at(pc, 24, 30, "                 ");
    expect_at(pc, 25, 27, "Press Any Key to Continue");
  });
  pc.keys("xN");
  run();
  // Two questions and three screens take exactly the five keys queued; a screen that did not wait
  // would leave one over.
  EXPECT_EQ(pc.keys_left(), 0u);
}

TEST_F(VllifeListingTest, WholeUnitsAndTheYearsOfTheCentury) {
  // Bought 03/15/10 under a December year end: 10 months in 2010 of 2,000
  // a year, 1,666.67; then 2,000 a year until 10,000 in 2015. In whole
  // units (cents_flag "Y") through the mask "  ##########,".
  company.set_text(records::company_fields::cents_flag, "Y");
  assets.push_back(office_desk().acquired(31510).build());
  write_sequence(1, "", "P");
  pc.keys("NN");
  run();
  const auto lines = printed();
  const std::size_t first = index_of(lines, " 2010 ");
  ASSERT_LT(first + 6, lines.size());
  // March to December is 10/12 of 2,000 = 1,666.67, shown as 1667. Adding 2,000 a year gives
  // 9,666.67 in 2014, and 2015 takes only the remaining 333.33. Each text is 13 characters wide,
  // like the mask.
  const char* expected[][2] = {{"2010", "        1667,"}, {"2011", "        3667,"},
                               {"2012", "        5667,"}, {"2013", "        7667,"},
                               {"2014", "        9667,"}, {"2015", "       10000,"}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(lines[first + i], line_of({{2, expected[i][0]}, {15, expected[i][1]}})) << i;
  }
  EXPECT_EQ(lines[first + 6], "");
  // The acquisition date keeps its two digits, blank-filled.
  EXPECT_NE(lines[index_of(lines, "00001")].find(" 3/15/10"), std::string::npos);
}

TEST_F(VllifeListingTest, AnAssetLeftOutByTheArithmeticIsNotListed) {
  // Method "Q" is no method: the whole asset is left out, the next listed.
  assets.push_back(office_desk().book(BookNumber::kIrs, BookFields().method("Q")).build());
  // A sound asset after the rejected one shows that the walk goes on, and that an empty printout
  // isn't what makes the first check pass.
  assets.push_back(office_desk().number("00002").build());
  write_sequence(1, "", "P");
  pc.keys("NN");
  run();
  const auto lines = printed();
  // Number and class are matched together at their printed columns, 1 and 14, so the search aims
  // at the asset's own line.
  EXPECT_EQ(index_of(lines, line_of({{1, "00001"}, {14, "A"}})), lines.size());
  EXPECT_LT(index_of(lines, line_of({{1, "00002"}, {14, "A"}})), lines.size());
}

}  // namespace
}  // namespace veldar::projection::vllife
