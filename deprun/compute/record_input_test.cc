/*
 * Checks the step from records to computation input on one sample asset and a company with a June
 * year-end. The sample sets fields through the record layouts, and the tests read them back
 * through computation_input, book_digit and run_skip. Tests that need another state change their
 * own copy of the sample. parse_ending_date is tested on plain text.
 */
#include "deprun/compute/record_input.h"

#include <gtest/gtest.h>

namespace veldar::deprun::compute {
namespace {

using records::BookNumber;
namespace m1 = records::layout::master1;
namespace m2 = records::layout::master2;
namespace co = records::layout::company;

// Dates follow the records' number forms: 70184 is 1 July 1984 and 1285 is December 1985. Book 1
// is the one filled in; the other books stay blank apart from their digits.
records::AssetRecords sample() {
  records::AssetRecords a = records::AssetRecords::blank();
  a.first.set_asset_number("00012");
  a.first.set_status("A");
  a.first.set_property_type("P");
  a.first.set_acquisition_date(70184);
  a.first.set_disposal_date(50186);
  a.first.set_text(m1::itc_option, "C");
  a.first.set_real(m1::itc_amount, 1000);
  a.first.set_integer(m1::book_digits_123, 10);  // "010": internal book digit "1"
  a.second.set_integer(m2::book_digits_45, 1);   // "01": book 5 digit "1"
  a.second.set_text(m2::mid_quarter_flag, "M");
  records::AssetBook irs = a.book(BookNumber::kIrs);
  irs.set_book_cost(20000);
  // Stored as text with a leading blank, which must still read as 6.
  irs.set_life_months_text(" 6");
  irs.set_adjustment_date(1285);
  auto block = irs.block();
  block.set_method_code("L");
  block.set_db_percent(150);
  block.set_listed_or_bonus("A");
  block.set_sec179_or_salvage(1000);
  block.set_life_years_text(" 3");
  block.set_ytd_depreciation(3000);
  block.set_total_depreciation(7000);
  block.set_adjustment_amount(-12.5);
  block.set_last_dep_date(1285);
  return a;
}

records::CompanyRecord company() {
  records::CompanyRecord c = records::CompanyRecord::blank();
  c.set_text(co::fiscal_year_end_month, " 6");
  c.set_text(co::end_of_life_writeoff, "Y");
  // One letter per book in order: 1, 2 and 5 are kept, 3 and 4 are not.
  c.set_text(co::book_kept, "YYNNY");
  return c;
}

TEST(ComputationInputFromRecords, TakesTheBookAndAssetFields) {
  RunInput run;
  run.as_of_month = 12;
  run.as_of_year = 86;
  run.book_number = 1;
  const ComputationInput in = computation_input(sample(), company(), run);
  EXPECT_EQ(in.book.cost, 20000);
  EXPECT_EQ(in.book.method_code, 'L');
  EXPECT_EQ(in.book.db_percent, 150);
  EXPECT_EQ(in.book.listed_or_bonus, 'A');
  EXPECT_EQ(in.book.sec179_or_salvage, 1000.0f);
  EXPECT_EQ(in.book.life_years, 3);
  EXPECT_EQ(in.book.life_months, 6);
  EXPECT_EQ(in.book.ytd_depreciation, 3000);
  EXPECT_EQ(in.book.total_depreciation, 7000);
  EXPECT_EQ(in.book.adjustment_amount, -12.5);
  EXPECT_EQ(in.book.adjustment_date, 1285);
  EXPECT_EQ(in.book.last_dep_date, 1285);
  // The digits of books 1 to 3 are "010", so book 1 gets the first one.
  EXPECT_EQ(in.book.book_digit, '0');
  EXPECT_EQ(in.asset.acquisition_date, 70184);
  EXPECT_EQ(in.asset.disposal_date, 50186);
  EXPECT_EQ(in.asset.property_type, 'P');
  EXPECT_EQ(in.asset.itc_option, 'C');
  EXPECT_EQ(in.asset.itc_amount, 1000);
  EXPECT_EQ(in.asset.mid_quarter_flag, 'M');
  EXPECT_EQ(in.company.fiscal_year_end_month, 6);
  EXPECT_EQ(in.company.end_of_life_writeoff, 'Y');
  EXPECT_EQ(in.run.as_of_year, 86);
}

TEST(BookDigit, OneDigitPerBookWithLeadingZeros) {
  const records::AssetRecords a = sample();
  EXPECT_EQ(book_digit(a, 1), '0');
  EXPECT_EQ(book_digit(a, 2), '1');
  EXPECT_EQ(book_digit(a, 3), '0');
  EXPECT_EQ(book_digit(a, 4), '0');
  EXPECT_EQ(book_digit(a, 5), '1');
  records::AssetRecords b = records::AssetRecords::blank();
  b.first.set_integer(m1::book_digits_123, 101);
  EXPECT_EQ(book_digit(b, 1), '1');
  EXPECT_EQ(book_digit(b, 2), '0');
  EXPECT_EQ(book_digit(b, 3), '1');
  EXPECT_EQ(book_digit(b, 4), '0');  // 0 is "00"
}

// The type goes back to "P" before the status is tested, because run_skip looks at the type first
// and a "T" left in place would hide the inactive status. The status is put back to "A" before the
// method for the same reason.
TEST(RunSkip, TheRunsOwnSkips) {
  records::AssetRecords a = sample();
  const records::CompanyRecord c = company();
  EXPECT_EQ(run_skip(a, c, 1), SkipReason::kNone);
  a.first.set_property_type("L");
  EXPECT_EQ(run_skip(a, c, 1), SkipReason::kNotDepreciated);
  a.first.set_property_type("T");
  EXPECT_EQ(run_skip(a, c, 1), SkipReason::kNotDepreciated);
  a.first.set_property_type("P");
  a.first.set_status("I");
  EXPECT_EQ(run_skip(a, c, 1), SkipReason::kInactive);
  a.first.set_status("A");
  a.book(BookNumber::kIrs).block().set_method_code("N");
  EXPECT_EQ(run_skip(a, c, 1), SkipReason::kNoDepreciation);  // book 1 kept
  a.book(BookNumber::kState).block().set_method_code("N");
  EXPECT_EQ(run_skip(a, c, 3), SkipReason::kNone);  // book 3 not kept: the computation decides
}

// 13 and 00 are just outside the months. "1/86" fails because the positions are fixed and it has
// four characters, so a month needs its leading zero. The year stays as typed, so "06/05" gives 5
// and not 2005.
TEST(ParseEndingDate, MonthAndYearOfMmYy) {
  EXPECT_EQ(parse_ending_date("12/86")->month, 12);
  EXPECT_EQ(parse_ending_date("12/86")->year, 86);
  EXPECT_EQ(parse_ending_date("06/05")->year, 5);
  EXPECT_FALSE(parse_ending_date("13/86"));
  EXPECT_FALSE(parse_ending_date("00/86"));
  EXPECT_FALSE(parse_ending_date("1/86"));
  EXPECT_FALSE(parse_ending_date("ab/cd"));
}

}  // namespace
}  // namespace veldar::deprun::compute
