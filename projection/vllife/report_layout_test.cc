/*
 * Checks the text pieces that the screen and printed listings are made of: amounts, years, dates,
 * book titles, the selection title and the slots of a listing. Most tests run a small table of
 * inputs against the exact text, blanks included, since the width of a piece is part of what is
 * checked. The last test builds an asset and its projection separately and checks that
 * make_listing() joins them slot by slot.
 */
#include "projection/vllife/report_layout.h"

#include <gtest/gtest.h>

#include "projection/vllife/vllife_test_support.h"

namespace veldar::projection::vllife {
namespace {

using records::BookNumber;
using testing_support::BookFields;
using testing_support::office_desk;
using testing_support::straight_line_book;

TEST(ReportLayout, CumulativeTotalsThroughTheTwoMasks) {
  struct Case {
    double total;
    bool cents;
    std::string shown;
  };
  // The second mask makes 13 positions: two blanks, ten for the number and the comma. 12345.6
  // rounds up to 12346, and 0.4 still shows a 0 instead of a blank field.
  const Case cases[] = {
      // cents_flag "N": 14 positions, grouped, two decimals.
      {12345.6, true, "     12,345.60"},
      {0, true, "          0.00"},
      {1234567.891, true, "  1,234,567.89"},
      // Other cents_flag: two blanks, whole units in 10 positions without
      // separators, and the mask's final comma as it stands.
      {12345.6, false, "       12346,"},
      {0.4, false, "           0,"},
  };
  for (const Case& c : cases) EXPECT_EQ(cumulative_text(c.total, c.cents), c.shown) << c.total;
}

TEST(ReportLayout, AmountsRoundToTheCentsTheMaskShows) {
  // A sum of cents in binary floating point lands beside the decimal value.
  EXPECT_EQ(shown_cents(6262.9000000000005), 6262.9);
  EXPECT_EQ(shown_cents(1252.58 + 1252.58 + 1252.58), 3757.74);
  // Half a cent goes away from zero, as the mask rounds.
  EXPECT_EQ(shown_cents(0.125), 0.13);
  // 0.125 is exact in binary, so both signs test a true tie; rounding to the even digit would give
  // 0.12 instead.
  EXPECT_EQ(shown_cents(-0.125), -0.13);
  EXPECT_EQ(shown_cents(0.004), 0.0);
}

TEST(ReportLayout, YearsInTheirFourPositions) {
  // A year under four digits is filled with a blank in front; one that is too long keeps its
  // digits behind a "%".
  const std::pair<int, std::string> cases[] = {
      {1986, "1986"}, {2000, "2000"}, {2049, "2049"}, {999, " 999"}, {12345, "%12345"}};
  for (const auto& [year, shown] : cases) {
    // Starts from text already there, to show that the year is appended and does not replace it.
    std::string out = "x";
    append_year(out, year);
    EXPECT_EQ(out, "x" + shown) << year;
  }
}

TEST(ReportLayout, DatesInTheirTwoForms) {
  EXPECT_EQ(zero_filled_date(30586), "03/05/86");
  EXPECT_EQ(blank_filled_date(30586), " 3/05/86");
  // The year is blank-filled like the month, so 05 shows as " 5", while the day keeps its zero.
  EXPECT_EQ(blank_filled_date(123105), "12/31/ 5");
  EXPECT_EQ(disposal_text(0), "00/00/00");
  EXPECT_EQ(disposal_text(61589), " 6/15/89");
  // A disposal in 2000 is shown as the date it is, not as "no disposal".
  EXPECT_EQ(disposal_text(63000), " 6/30/ 0");
  EXPECT_EQ(adjustment_month_text(0), "00/00");
  // 389 is read as month 3 and year 89; the month gets its leading zero back.
  EXPECT_EQ(adjustment_month_text(389), "03/89");
  EXPECT_EQ(adjustment_month_text(1290), "12/90");
}

TEST(ReportLayout, BookTitlesOfScreenAndPrinter) {
  records::CompanyRecord company = records::CompanyRecord::blank();
  company.set_text(records::company_fields::book_4_name, "TAXBK");
  company.set_text(records::company_fields::book_5_name, "MGMT 5");
  struct Case {
    int book;
    std::string screen, screen_line, printer, printer_line;
  };
  // Screen titles of books 1 to 3 differ in width (13, 12 and 11 positions), while printer titles
  // take 8. A company name gets one blank in front and fills up to 8, so "TAXBK" becomes " TAXBK
  // ".
  const Case cases[] = {
      {1, "     IRS     ", "     ---     ", "    IRS ", "    --- "},
      {2, "  INTERNAL  ", "  --------  ", "INTERNAL", "--------"},
      {3, "   STATE   ", "   -----   ", "  STATE ", "  ----- "},
      {4, " TAXBK  ", "--------", " TAXBK  ", "--------"},
      {5, " MGMT 5 ", "--------", " MGMT 5 ", "--------"},
  };
  for (const Case& c : cases) {
    const BookTitles screen = screen_book_titles(c.book, company);
    const BookTitles printer = printer_book_titles(c.book, company);
    EXPECT_EQ(screen.title, c.screen) << c.book;
    EXPECT_EQ(screen.underline, c.screen_line) << c.book;
    EXPECT_EQ(printer.title, c.printer) << c.book;
    EXPECT_EQ(printer.underline, c.printer_line) << c.book;
  }
}

TEST(ReportLayout, TheTitleTakesTheMidQuarterSuffix) {
  Headings h;
  h.title = " FOR ALL VELDAR ASSET NUMBERS ";
  EXPECT_EQ(title_line(h), " FOR ALL VELDAR ASSET NUMBERS ");
  h.mid_quarter = true;
  // The title's own closing blank stays, so two blanks stand before the dash.
  EXPECT_EQ(title_line(h), " FOR ALL VELDAR ASSET NUMBERS  - USING MID QUARTER CONVENTION");
}

TEST(ReportLayout, SlotsHoldTheKeptBooksAndTheirStoredFields) {
  records::CompanyRecord company = records::CompanyRecord::blank();
  company.set_text(records::company_fields::fiscal_year_end_month, "12");
  company.set_text(records::company_fields::cents_flag, "N");
  // Cost, life and adjustment come from these stored books; basis and yearly totals come from the
  // projections below.
  const records::AssetRecords asset =
      office_desk()
          .acquired(31510)  // March 15, 2010
          .book(BookNumber::kIrs, BookFields().cost(1234.5).life_years(" 7").life_months("06"))
          .book(BookNumber::kState,
                straight_line_book().adjustment_date(1211).adjustment_amount(-250))
          .build();
  compute::BookProjection irs;
  irs.book = 1;
  irs.abbreviation = "S-Sln";
  irs.basis = 1000.4;
  irs.totals[1] = 100;
  compute::BookProjection state;
  // Book 2 is left out, so the state book takes the second slot. Its totals stay unset to test a
  // book without depreciation.
  state.book = 3;
  state.abbreviation = "None ";
  state.basis = 10000;
  compute::AssetProjection projected;
  projected.books = {irs, state};
  projected.first_year = 2010;
  const AssetListing listing = make_listing(asset, projected, company);
  ASSERT_EQ(listing.slots.size(), 2u);
  EXPECT_EQ(listing.slots[0].printer.title, "    IRS ");
  EXPECT_EQ(listing.slots[1].printer.title, "  STATE ");
  // 1234.5 rounds away from zero to 1235, while the basis of 1000.4 rounds down to 1000.
  EXPECT_EQ(listing.slots[0].cost, "    1235");
  EXPECT_EQ(listing.slots[0].basis, "    1000");
  EXPECT_EQ(listing.slots[0].life_years, " 7");
  EXPECT_EQ(listing.slots[0].life_months, "06");
  EXPECT_EQ(listing.slots[1].adjustment_month, "12/11");
  EXPECT_EQ(listing.slots[1].adjustment_amount, "    -250");
  // Year 1 is listed for every kept book; the state book's 0 shows as such.
  EXPECT_EQ(listing.rows, 1);
  EXPECT_TRUE(listing.slots[1].shown(1));
  EXPECT_EQ(listing.slots[1].cell(1, listing.cents), "          0.00");
  // The rows start with the fiscal year of acquisition.
  EXPECT_EQ(listing.year_of(1), 2010);
  // year_of() just counts on from the first year, 2010 + 3 - 1, even though one row is listed.
  EXPECT_EQ(listing.year_of(3), 2012);
}

}  // namespace
}  // namespace veldar::projection::vllife
