/*
 * Checks the rules behind the depreciation run choices as plain function calls, with no screen or
 * keyboard involved. Tables of cases run through loops, and most expectations there print the
 * case's input so that a failing row can be found. Company-dependent texts are read from the
 * record that make_company builds, whose captions and names carry trailing blanks that the
 * expected strings must repeat exactly. The last test goes one step further and writes a
 * RunChoices into a block of 19 shared variables to see which values leave the program.
 */
#include "deprun/vlprec/vlprec_choices.h"

#include <gtest/gtest.h>

#include "deprun/vlprec/vlprec_test_support.h"

namespace veldar::deprun::vlprec {
namespace {

using testing::make_company;
using testing::fields::book_kept;

TEST(OfferedBooks, KeepsTheKeptBooksInTheirOrder) {
  struct Case {
    const char* flags;
    const char* offered;
  };
  // Only a capital Y marks a kept book: "yN N " offers nothing, since neither the small y nor a
  // blank counts. The result holds book codes by position, so flags "NYYNY" give "235".
  for (const Case& c : {Case{"YYYYY", "12345"}, Case{"YNYNN", "13"}, Case{"NNYNN", "3"},
                        Case{"NYYNY", "235"}, Case{"NNNNN", ""}, Case{"yN N ", ""}}) {
    records::CompanyRecord company = make_company();
    company.set_text(book_kept, c.flags);
    EXPECT_EQ(offered_books(company), c.offered) << c.flags;
  }
}

TEST(OfferedBooks, AnOptionBeyondTheListStandsForNoBook) {
  EXPECT_EQ(book_for_option("3", 1), "3");
  // The option is a position in the offered list and not a book code: in "235" the third entry is
  // book 5. Past the end, as with option 3 of "23", the answer is "0".
  EXPECT_EQ(book_for_option("235", 3), "5");
  EXPECT_EQ(book_for_option("", 1), "0");
  EXPECT_EQ(book_for_option("23", 3), "0");
}

TEST(BookTexts, FirstScreenAndSecondScreen) {
  const records::CompanyRecord company = make_company();  // book 4 "BOOK 4 ", book 5 "LEASE  "
  // Text widths differ and matter to the screen: the IRS text is 27 characters plus 17 blanks, 44
  // in all, the internal text 40, and a named book 16 + 7 + 8 characters plus 8 blanks, 39.
  EXPECT_EQ(book_text('1', company), "Calculate Using IRS Figures" + std::string(17, ' '));
  EXPECT_EQ(book_text('2', company), "Calculate Using Internal Company Figures");
  EXPECT_EQ(book_text('3', company), "Calculate Using State Figures");
  // The stored name is seven characters, "BOOK 4 ", so its own trailing blank and the blank before
  // "Figures" show as two.
  EXPECT_EQ(book_text('4', company), "Calculate Using BOOK 4  Figures        ");
  EXPECT_EQ(book_text('5', company), "Calculate Using LEASE   Figures        ");
  EXPECT_EQ(figures_text('1', company), "IRS Figures");
  EXPECT_EQ(figures_text('2', company), "Internal Figures");
  EXPECT_EQ(figures_text('3', company), "State Figures");
  EXPECT_EQ(figures_text('4', company), "BOOK 4  Figures");
  EXPECT_EQ(figures_text('5', company), "LEASE   Figures");
}

TEST(EndingDates, OnlyTheMonthIsChecked) {
  struct Case {
    const char* mmyy;
    bool valid;
  };
  // The year part plays no role: "1200" passes with year 00, while "9999" fails because its month
  // reads 99. Four blanks read as month 0 and fail too.
  for (const Case& c :
       {Case{"1387", false}, Case{"0087", false}, Case{"1200", true}, Case{"0187", true},
        Case{"1299", true}, Case{"    ", false}, Case{"9999", false}}) {
    EXPECT_EQ(month_valid(c.mmyy), c.valid) << c.mmyy;
  }
  EXPECT_EQ(date_text("1287"), "12/87");
  EXPECT_EQ(month_index_of("0687", records::CenturyWindow()), 12 * 1987 + 6);
  EXPECT_EQ(month_index_of("1200", records::CenturyWindow()), 12 * 2000 + 12);
  // The window decides the century of a two-digit year: by default 00 becomes 2000, but with a
  // window of 0 it becomes 1900, so the same "1200" moves by 1200 months.
  EXPECT_EQ(month_index_of("1200", records::CenturyWindow(0)), 12 * 1900 + 12);
}

TEST(ShortYears, EndingMustFollowWithinAYear) {
  struct Case {
    const char* begin;
    const char* end;
    ShortYearCheck check;
  };
  for (const Case& c : {
           // The check rests on the distance between month indexes. 06/87 is 12 x 1987 + 6 = 23850
           // and 06/88 is 23862, twelve apart and still accepted; 07/88 is thirteen apart and too
           // long. The same month twice gives zero, which counts as not after the beginning.
           Case{"0687", "0687", ShortYearCheck::kEndNotAfterBeginning},
           Case{"0687", "1286", ShortYearCheck::kEndNotAfterBeginning},
           Case{"0687", "0788", ShortYearCheck::kLongerThanAYear},
           Case{"0687", "0688", ShortYearCheck::kAccepted},
           Case{"0187", "1287", ShortYearCheck::kAccepted},         // 11 months on
           Case{"1287", "1188", ShortYearCheck::kAccepted},         // 11
           Case{"1287", "0189", ShortYearCheck::kLongerThanAYear},  // 13
           // Across the century: 12/99 to 06/00 is six months on; 06/00 to
           // 12/99 runs backwards; 12/99 to 01/01 is thirteen months on.
           Case{"1299", "0600", ShortYearCheck::kAccepted},
           Case{"0600", "1299", ShortYearCheck::kEndNotAfterBeginning},
           Case{"1299", "1200", ShortYearCheck::kAccepted},
           Case{"1299", "0101", ShortYearCheck::kLongerThanAYear},
       }) {
    EXPECT_EQ(check_short_year(c.begin, c.end, records::CenturyWindow()), c.check)
        << c.begin << " " << c.end;
  }
}

TEST(TwentyPositionValues, CutAtTheFirstPairOfBlanks) {
  EXPECT_EQ(trimmed_twenty("NEW YORK            "), "NEW YORK");
  EXPECT_EQ(trimmed_twenty("A B C D  E           "), "A B C D");
  EXPECT_EQ(trimmed_twenty("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOPQRST");
  // A single trailing blank is no pair, so it stays and the value keeps all twenty positions.
  EXPECT_EQ(trimmed_twenty("ABCDEFGHIJKLMNOPQRS "), "ABCDEFGHIJKLMNOPQRS ");
  // A pair at the very start leaves nothing, even though letters follow.
  EXPECT_EQ(trimmed_twenty("  LEADING           "), "");
}

TEST(SelectionTitles, BlankValuesSelectAll) {
  const records::CompanyRecord company = make_company();
  struct Case {
    int method;
    std::string value;
    std::string title;
  };
  const std::string dept = "DEPARTMENT";
  // Methods 1 to 4 put the value into the title with its blanks, as in "DAL   ". Method 5 cuts it
  // at the first pair of blanks, so "BIG IRON  CO" loses "CO".
  const Case cases[] = {
      {1, " ", "FOR ALL CLASSIFICATIONS"},
      {1, "A", "FOR CLASSIFICATION A"},
      {2, "      ", "FOR ALL LOCATIONS"},
      {2, "DAL   ", "FOR LOCATION DAL   "},
      {3, std::string(10, ' '), "FOR ALL DEPARTMENT"},
      {3, "SALES     ", "FOR DEPARTMENT SALES     "},
      {4, "     ", "FOR ALL VELDAR ASSET NUMBERS"},
      {4, "120  ", "FOR VELDAR ASSET NUMBER 120  "},
      {5, std::string(20, ' '), "FOR ALL SUPPLIER "},
      {5, "BIG IRON  CO        ", "FOR SUPPLIER BIG IRON"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(selection_title(c.method, c.value, company), c.title) << c.method << c.value;
  }
}

TEST(SelectionTitles, NineLetterCaptionMeetsTheTwentyPositionValueWithoutBlank) {
  records::CompanyRecord company = make_company();
  // The method 5 title adds no blank of its own between caption and value. "SUPPLIER " brings one
  // in its ninth position, but "WAREHOUSE" fills all nine.
  company.set_text(testing::fields::caption_custom_text_2, "WAREHOUSE");
  EXPECT_EQ(selection_title(5, "EAST WING           ", company), "FOR WAREHOUSEEAST WING");
}

TEST(SelectionValuePrompts, FieldsAndCaptions) {
  const records::CompanyRecord company = make_company();
  const SelectionValuePrompt three = selection_value_prompt(3, company);
  EXPECT_EQ(three.words, "Enter a Ten Position ");
  EXPECT_EQ(three.caption, "DEPARTMENT");
  EXPECT_EQ(three.plural, " DEPARTMENT");
  EXPECT_EQ(three.all_text, "ALL DEPARTMENT");
  // Grouping the numbers in arrays compares the whole layout at once; the order of members must be
  // the same on both sides.
  EXPECT_EQ((std::array{three.prompt_column, three.field_column, three.width, three.kind,
                        three.all_column}),
            (std::array{24, 35, 10, 0, 33}));
  EXPECT_TRUE(three.num_lock_off);
  const SelectionValuePrompt four = selection_value_prompt(4, company);
  EXPECT_EQ(
      (std::array{four.prompt_column, four.field_column, four.width, four.kind, four.all_column}),
      (std::array{22, 37, 5, 1, 28}));
  EXPECT_FALSE(four.num_lock_off);
  const SelectionValuePrompt five = selection_value_prompt(5, company);
  EXPECT_EQ(five.words, "Enter A Twenty Position ");
  EXPECT_EQ(five.all_text, "ALL SUPPLIER ");
  EXPECT_EQ((std::array{five.field_column, five.width, five.all_column}), (std::array{30, 20, 30}));
}

TEST(AssetNumbers, TheDisketteRangeIncludesItsEnds) {
  const records::CompanyRecord company = make_company();  // 100 to 250
  // The comparison is numeric and not by text: "00250" equals the upper end, and "99   " falls
  // below 100 although it would sort after it as text.
  EXPECT_TRUE(asset_number_on_diskette("100  ", company));
  EXPECT_TRUE(asset_number_on_diskette("00250", company));
  EXPECT_FALSE(asset_number_on_diskette("99   ", company));
  EXPECT_FALSE(asset_number_on_diskette("251  ", company));
}

TEST(RunChoices, OnlyTheChosenMethodsValueGoesOut) {
  // All five selection values are filled, so a value that leaked out for a method other than 2
  // would show up below. Variable 16 gets a marker beforehand because store must leave it alone.
  RunChoices c;
  c.selection_method = "2";
  c.select_class = "A";
  c.select_location = "DAL   ";
  c.select_asset_number = "120  ";
  c.select_ten_field = "SALES     ";
  c.select_twenty_field = "BIG IRON            ";
  records::SharedVariables shared(19, testing::make_block());
  shared.set(16, "kept");
  c.store(shared);
  EXPECT_EQ(shared.get(11), " ");
  EXPECT_EQ(shared.get(12), "DAL   ");
  EXPECT_EQ(shared.get(13), std::string(5, ' '));
  EXPECT_EQ(shared.get(14), std::string(10, ' '));
  EXPECT_EQ(shared.get(15), std::string(20, ' '));
  EXPECT_EQ(shared.get(16), "kept");
}

}  // namespace
}  // namespace veldar::deprun::vlprec
