/*
 * Checks the byte positions of the record fields and that setters leave neighbouring bytes alone.
 * Write tests fill a record with a counting pattern, keep a copy, call a setter and compare the
 * bytes outside the expected range. Read tests go the other way, placing raw bytes in a blank pair
 * and reading them through the accessors. Offsets are written as plain numbers rather than taken
 * from the layout, so a mistaken change to the layout makes a test fail instead of moving the
 * expectation with it.
 */
#include "common/records/master_records.h"

#include <gtest/gtest.h>

#include <numeric>

#include "common/records/company_record.h"

namespace veldar::records {
namespace {

// A record whose every byte differs from its neighbours, so any write that
// strays outside its field shows.
template <typename R>
R patterned() {
  R r;
  // Byte i holds (i + 1) mod 256: the count wraps from 255 to 0 at index 255 and goes on, so
  // neighbours still differ in records longer than 256 bytes.
  std::iota(r.bytes().begin(), r.bytes().end(), std::uint8_t{1});
  return r;
}

template <typename R>
void expect_only_changed(const R& before, const R& after, std::size_t offset, std::size_t width) {
  for (std::size_t i = 0; i < R::kSize; ++i) {
    // The field itself is skipped, not checked for change, so a setter that wrote nothing would
    // pass; pair this with a check of the value where that matters.
    if (i >= offset && i < offset + width) continue;
    EXPECT_EQ(before.bytes()[i], after.bytes()[i]) << "byte " << i << " changed";
  }
}

TEST(MasterRecords, SettersChangeOnlyTheirOwnBytes) {
  AssetRecords a{patterned<MasterRecord1>(), patterned<MasterRecord2>()};
  const AssetRecords before = a;
  a.second.book_block(BookNumber::kBook4).set_total_depreciation(1234.56);
  // The block of book 4 starts at 28 and its total is at +23 in the long form, so bytes 51 to 58
  // may change.
  expect_only_changed(before.second, a.second, 28 + 23, 8);
  EXPECT_EQ(a.first, before.first);
  // Restoring the pattern keeps each comparison limited to one setter.
  a = before;
  a.book(BookNumber::kState).set_book_cost(5000);
  // The state cost fills bytes 312 to 319, the last eight of the record, so this also covers its
  // end.
  expect_only_changed(before.first, a.first, 312, 8);
  a = before;
  a.book(BookNumber::kBook5).set_adjustment_date(1290);
  expect_only_changed(before.second, a.second, 230, 2);
  a = before;
  a.first.set_status("I");
  expect_only_changed(before.first, a.first, 281, 1);
  EXPECT_EQ(a.first.status(), "I");
}

TEST(MasterRecords, LongBookBlockKeepsItsReservedGaps) {
  MasterRecord2 r = patterned<MasterRecord2>();
  const MasterRecord2 before = r;
  // The block is a view, so the setters below write into `r`, while `before` keeps the pattern.
  auto block = r.book_block(BookNumber::kBook5);
  block.set_method_code("D");
  block.set_db_percent(200);
  block.set_listed_or_bonus("Y");
  block.set_sec179_or_salvage(100);
  // One character for a two-byte field, to check the padding read back below as "5 ".
  block.set_life_years_text("5");
  block.set_ytd_depreciation(1);
  block.set_total_depreciation(2);
  block.set_adjustment_amount(3);
  block.set_last_dep_date(1287);
  // Book 5 starts at 69: its gaps at +4 (1 byte) and +9 (4 bytes) are untouched.
  EXPECT_EQ(r.bytes()[69 + 4], before.bytes()[69 + 4]);
  for (int i = 9; i < 13; ++i) EXPECT_EQ(r.bytes()[69 + i], before.bytes()[69 + i]);
  // The block covers 69 to 109, so 110 is the first byte that does not belong to it.
  EXPECT_EQ(r.bytes()[69 + 41], before.bytes()[69 + 41]);  // the byte after the block
  EXPECT_EQ(block.method_code(), "D");
  EXPECT_EQ(block.db_percent(), 200);
  EXPECT_EQ(block.sec179_or_salvage(), 100);
  EXPECT_EQ(block.life_years_text(), "5 ");
  EXPECT_EQ(block.life_years(), 5);
  EXPECT_EQ(block.last_dep_date(), 1287);
}

TEST(MasterRecords, BooksFindTheirFieldsInEitherRecord) {
  AssetRecords a = AssetRecords::blank();
  // Hand-placed bytes: IRS cost 1.0 at 61, book 4 cost 0.5 at 212, book 2 life
  // months "06" at 160, IRS prior total 10.0 at 233, state adjustment month 1290 at 310.
  a.first.bytes()[61 + 7] = 0x81;
  // In MBF the last byte is the exponent: 0x80 is 128, giving 2^(128 - 129) = 0.5, and the 0x81
  // above gives 2^0 = 1.0.
  a.second.bytes()[212 + 7] = 0x80;
  a.second.bytes()[160] = '0';
  a.second.bytes()[161] = '6';
  a.second.bytes()[233 + 6] = 0x20;
  // Exponent 0x84 gives 2^3, and 0x20 in the byte before adds a fraction of 0.25: 1.25 * 8 = 10.
  a.second.bytes()[233 + 7] = 0x84;
  a.first.bytes()[310] = 1290 & 0xFF;
  // Low byte first: 1290 = 5 * 256 + 10, so 310 holds 10 and 311 holds 5.
  a.first.bytes()[311] = 1290 >> 8;
  a.first.bytes()[113 + 8] = '1';  // internal life_years "1 "
  EXPECT_EQ(a.book(BookNumber::kIrs).book_cost(), 1.0);
  EXPECT_EQ(a.first.lease_fee(), 1.0);
  EXPECT_EQ(a.book(BookNumber::kBook4).book_cost(), 0.5);
  EXPECT_EQ(a.book(BookNumber::kInternal).life_months(), 6);
  // One year from the block in the first record and six months from the second: 1 * 12 + 6.
  EXPECT_EQ(a.book(BookNumber::kInternal).life_in_months(), 18);
  EXPECT_EQ(a.book(BookNumber::kIrs).prior_total_depreciation(), 10.0);
  EXPECT_EQ(a.book(BookNumber::kState).adjustment_date(), 1290);
}

TEST(MasterRecords, BlankRecordsHaveBlankTextAndZeroNumbers) {
  AssetRecords a = AssetRecords::blank();
  EXPECT_EQ(a.first.asset_number(), "     ");
  EXPECT_EQ(a.first.description(), std::string(25, ' '));
  EXPECT_EQ(a.first.book_block(BookNumber::kIrs).method_code(), " ");
  EXPECT_EQ(a.first.acquisition_date(), 0);
  EXPECT_EQ(a.second.bytes()[0], 0);  // reserved: zero
  EXPECT_EQ(a.book(BookNumber::kBook5).life_months_text(), "  ");
  EXPECT_EQ(a.second.book_block(BookNumber::kBook4).life_years_text(), "  ");
}

TEST(CompanyRecord, ReadsRangeMonthAndBooks) {
  CompanyRecord c = CompanyRecord::blank();
  c.set_text(layout::company::high_asset_number, "00250");
  // Leading spaces must read as well as the leading zeros above.
  c.set_text(layout::company::low_asset_number, "  101");
  c.set_text(layout::company::fiscal_year_end_month, "06");
  c.set_text(layout::company::converted_flag, "Y");
  // One character per book in book order: the third, N, is the state book and the fifth, Y, is
  // book 5.
  c.set_text(layout::company::book_kept, "YYNNY");
  EXPECT_EQ(c.high_asset_number(), 250);
  EXPECT_EQ(c.low_asset_number(), 101);
  EXPECT_EQ(c.fiscal_year_end_month(), 6);
  EXPECT_TRUE(c.converted());
  EXPECT_TRUE(c.book_kept(BookNumber::kIrs));
  EXPECT_FALSE(c.book_kept(BookNumber::kState));
  EXPECT_TRUE(c.book_kept(BookNumber::kBook5));
  CompanyRecord before = patterned<CompanyRecord>();
  CompanyRecord after = before;
  after.set_adjust_first_record(0);
  after.set_adjust_last_record(0);
  // The two fields lie side by side, so both writes together must stay within bytes 124 to 127.
  expect_only_changed(before, after, 124, 4);
}

}  // namespace
}  // namespace veldar::records
