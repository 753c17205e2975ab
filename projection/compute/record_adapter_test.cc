/*
 * Writes known values into blank records, decodes them and compares each result with what was
 * written, so that a field read from the wrong place or book shows up. Books 1 and 5 are filled
 * because they lie at the two ends and take their digits from different records. The skip rules
 * are tried by changing one field at a time on a record that is otherwise projected.
 */
#include "projection/compute/record_adapter.h"

#include <gtest/gtest.h>

#include "common/records/layout.h"

namespace veldar::projection::compute {
namespace {

using records::BookNumber;
namespace m1 = records::layout::master1;
namespace m2 = records::layout::master2;
namespace co = records::layout::company;

// `kept` holds one character per book, book 1 first. The month is stored as text with a leading
// blank, so " 6" has to come back as 6.
records::CompanyRecord company_keeping(const char* kept) {
  records::CompanyRecord company = records::CompanyRecord::blank();
  company.set_text(co::book_kept, kept);
  company.set_text(co::fiscal_year_end_month, " 6");
  company.set_text(co::end_of_life_writeoff, "Y");
  return company;
}

TEST(RecordAdapter, AssetAndBookFields) {
  records::AssetRecords asset = records::AssetRecords::blank();
  asset.first.set_acquisition_date(81586);
  asset.first.set_property_type("R");
  asset.first.set_text(m1::itc_option, "G");
  asset.first.set_real(m1::itc_amount, 750);
  asset.first.set_integer(m1::book_digits_123, 10);  // "010": internal book digit 1
  asset.second.set_integer(m2::book_digits_45, 1);   // "01": book 5 digit 1

  records::AssetBook irs = asset.book(BookNumber::kIrs);
  irs.set_book_cost(12345.5);
  irs.set_life_months_text(" 6");
  irs.set_adjustment_date(687);
  records::BookBlock block = irs.block();
  block.set_method_code("Z");
  block.set_db_percent(150);
  block.set_listed_or_bonus("A");
  block.set_sec179_or_salvage(250);
  block.set_life_years_text("27");
  block.set_adjustment_amount(-40.25);

  records::AssetBook book5 = asset.book(BookNumber::kBook5);
  book5.set_book_cost(800);
  book5.set_adjustment_date(1288);
  // A lower-case letter, to show that the code is handed on as stored and not turned into a
  // capital.
  book5.block().set_method_code("a");
  // The blank stands after the digit here, and the life must still read as 5.
  book5.block().set_life_years_text("5 ");

  const AssetInput in = asset_input(asset, company_keeping("YNY Y"));
  // An exact comparison is sound: single precision holds every whole number of this size, so 81586
  // loses nothing.
  EXPECT_EQ(in.acquisition_date, 81586.0f);
  EXPECT_EQ(in.property_type, 'R');
  EXPECT_EQ(in.itc_option, 'G');
  EXPECT_DOUBLE_EQ(in.itc_amount, 750);

  const BookInput& b1 = in.books[0];
  EXPECT_TRUE(b1.kept);
  EXPECT_EQ(b1.method_code, 'Z');
  EXPECT_EQ(b1.db_percent, 150);
  EXPECT_EQ(b1.listed_or_bonus, 'A');
  EXPECT_DOUBLE_EQ(b1.sec179_or_salvage, 250);
  EXPECT_EQ(b1.life_years, 27);
  EXPECT_EQ(b1.life_months, 6);
  EXPECT_EQ(b1.adjustment_date, 687);
  EXPECT_DOUBLE_EQ(b1.adjustment_amount, -40.25);
  // The joined digits are "01001": "0" for book 1, and "1" for books 2 and 5 as checked below.
  EXPECT_EQ(b1.book_digit, '0');
  EXPECT_DOUBLE_EQ(b1.book_cost, 12345.5);

  EXPECT_FALSE(in.books[1].kept);
  // The digit is decoded even though book 2 is not kept; `kept` does not blank the other fields.
  EXPECT_EQ(in.books[1].book_digit, '1');
  EXPECT_TRUE(in.books[2].kept);
  EXPECT_FALSE(in.books[3].kept);  // blank is not "Y"
  const BookInput& b5 = in.books[4];
  EXPECT_TRUE(b5.kept);
  EXPECT_EQ(b5.method_code, 'a');
  EXPECT_EQ(b5.life_years, 5);
  EXPECT_EQ(b5.adjustment_date, 1288);
  EXPECT_DOUBLE_EQ(b5.book_cost, 800);
  EXPECT_EQ(b5.book_digit, '1');
}

TEST(RecordAdapter, Settings) {
  const ProjectionSettings s =
      projection_settings(company_keeping("YYYYY"), true, records::CenturyWindow(30));
  EXPECT_EQ(s.years.pivot(), 30);
  EXPECT_EQ(s.fiscal_year_end_month, 6);
  EXPECT_TRUE(s.end_of_life_writeoff);
  EXPECT_TRUE(s.mid_quarter);
}

TEST(RecordAdapter, WalkSkips) {
  records::MasterRecord1 first = records::MasterRecord1::blank();
  first.set_asset_number("00101");
  first.set_status("A");
  first.set_property_type("P");
  EXPECT_FALSE(walk_skips(first));
  first.set_property_type("L");
  EXPECT_TRUE(walk_skips(first));
  first.set_property_type("T");
  EXPECT_TRUE(walk_skips(first));
  // Back to a type that is projected, so that the status "I" alone must cause the skip.
  first.set_property_type("R");
  first.set_status("I");
  EXPECT_TRUE(walk_skips(first));
}

// A never-used number of the range: a record whose asset number is blank
// (blanks, or the zero bytes of a record never written) is no asset.
TEST(RecordAdapter, WalkSkipsARecordWithoutAnAssetNumber) {
  records::MasterRecord1 first = records::MasterRecord1::blank();
  first.set_status("A");
  first.set_property_type("P");
  // Status and type are both acceptable here, which leaves the blank number as the only reason.
  EXPECT_TRUE(walk_skips(first));
  EXPECT_TRUE(walk_skips(records::MasterRecord1{}));
  // Giving the same record a number is enough to make it an asset again.
  first.set_asset_number("00101");
  EXPECT_FALSE(walk_skips(first));
}

}  // namespace
}  // namespace veldar::projection::compute
