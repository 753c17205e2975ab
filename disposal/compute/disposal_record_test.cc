/*
 * Checks the traffic between asset records and disposal values in both directions. Writing is
 * tested on records filled with a byte pattern, so that a stray write is noticed; reading is
 * tested on blank records in which only the needed fields are set. The company record comes from
 * one helper that fixes the asset range and varies the books kept.
 */
#include "disposal/compute/disposal_record.h"

#include <gtest/gtest.h>

#include <set>

namespace veldar::disposal::compute {
namespace {

using records::AssetRecords;
using records::BookNumber;
using records::CompanyRecord;

namespace company_fields = records::layout::company;

// `books` holds one Y or N per book in the order IRS, internal, state, book 4, book 5, which is
// not the order in which recovery_months asks them. The asset range is 100 to 250.
CompanyRecord company_keeping(const char* books) {
  CompanyRecord c = CompanyRecord::blank();
  c.set_text(company_fields::low_asset_number, "00100");
  c.set_text(company_fields::high_asset_number, "00250");
  c.set_text(company_fields::book_kept, books);
  return c;
}

// Every byte of both records set, so that a byte written by mistake shows.
AssetRecords patterned_asset() {
  AssetRecords a;
  for (std::size_t i = 0; i < a.first.bytes().size(); ++i) a.first.bytes()[i] = (i * 7 + 3) & 0xFF;
  // Byte 275, the disposal flag, starts as (275 * 5 + 1) & 0xFF = 96, neither "Y" nor a blank, so
  // a flag found there later was really written.
  for (std::size_t i = 0; i < a.second.bytes().size(); ++i)
    a.second.bytes()[i] = (i * 5 + 1) & 0xFF;
  return a;
}

TEST(RecordDisposal, WritesTheFiveFieldsAndNothingElse) {
  const AssetRecords before = patterned_asset();
  AssetRecords after = before;
  record_disposal(after, DisposalValues{63089, "S", 1500.25, 120.5});
  // Both amounts are exact binary fractions, so the exact comparison of doubles is not upset by
  // decimal rounding.
  EXPECT_EQ(recorded_disposal(after), (DisposalValues{63089, "S", 1500.25, 120.5}));
  EXPECT_EQ(after.second.disposal_flag(), "Y");
  // MASTER1: itc_recapture 193-200, disposal_date 262-265, disposal_method
  // 266, sales_price 267-274; MASTER2: disposal_flag 275.
  std::set<std::size_t> first_fields, second_fields{275};
  for (std::size_t i = 193; i <= 200; ++i) first_fields.insert(i);
  // Date, method and price lie side by side, 4 + 1 + 8 = 13 bytes, so one range covers them.
  for (std::size_t i = 262; i <= 274; ++i) first_fields.insert(i);
  for (std::size_t i = 0; i < before.first.bytes().size(); ++i) {
    if (!first_fields.contains(i)) {
      EXPECT_EQ(after.first.bytes()[i], before.first.bytes()[i]) << i;
    }
  }
  for (std::size_t i = 0; i < before.second.bytes().size(); ++i) {
    if (!second_fields.contains(i)) {
      EXPECT_EQ(after.second.bytes()[i], before.second.bytes()[i]) << i;
    }
  }
}

TEST(RecordDisposal, ClearingTheDateClearsTheFlag) {
  AssetRecords a = patterned_asset();
  record_disposal(a, DisposalValues{63089, "S", 1500, 0});
  // The first call set the flag to "Y", so a blank afterwards shows that this one reset it. Method
  // and price are passed unchanged: the date alone decides.
  record_disposal(a, DisposalValues{0, "S", 1500, 0});
  EXPECT_EQ(a.first.disposal_date(), 0);
  EXPECT_EQ(a.second.disposal_flag(), " ");
}

TEST(RecoveryMonths, TheFirstBookKeptInTheOrderIrsInternalBook4Book5State) {
  AssetRecords a = AssetRecords::blank();
  const struct {
    BookNumber book;
    const char* years;
    const char* months;
  } lives[] = {{BookNumber::kIrs, " 5", "00"},
               {BookNumber::kInternal, " 7", "06"},
               {BookNumber::kState, "10", "00"},
               {BookNumber::kBook4, " 3", "01"},
               {BookNumber::kBook5, "15", "11"}};
  // Each life gives a different total, so the result tells which book was used: 7 x 12 + 6 = 90 is
  // internal, 15 x 12 + 11 = 191 is book 5.
  for (const auto& l : lives) {
    a.book(l.book).block().set_life_years_text(l.years);
    a.book(l.book).set_life_months_text(l.months);
  }
  const struct {
    const char* kept;
    int months;
  } cases[] = {
      {"YYYYY", 60},   // IRS
      {"NYYYY", 90},   // internal
      {"NNYYY", 37},   // book 4 before the state books
      {"NNYNY", 191},  // book 5 before the state books
      {"NNYNN", 120},  // state
      {"NNNNN", 0},    // none kept
  };
  for (const auto& c : cases)
    EXPECT_EQ(recovery_months(a, company_keeping(c.kept)), c.months) << c.kept;
}

TEST(ChooseAsset, TheTypedNumberAgainstTheDiskettesRange) {
  const CompanyRecord company = company_keeping("YNNNN");
  const struct {
    const char* typed;
    Message message;
    std::uint32_t record;
  } cases[] = {
      {"     ", Message::kAssetTooLow, 0},  // Enter before any digit
      {"99   ", Message::kAssetTooLow, 0}, {"100  ", Message::kNone, 1},
      {"00250", Message::kNone, 151},      {"251  ", Message::kAssetTooHigh, 0},
  };
  // Record numbers count from 1 at the lowest asset number: 250 - 100 + 1 = 151.
  for (const auto& c : cases) {
    const AssetChoice choice = choose_asset(c.typed, company);
    EXPECT_EQ(choice.message, c.message) << c.typed;
    EXPECT_EQ(choice.record_number, c.record) << c.typed;
  }
}

TEST(AssetDates, AcquisitionAndTheLastMonthsOfTheFirstThreeBooks) {
  AssetRecords a = AssetRecords::blank();
  a.first.set_acquisition_date(31584);
  a.book(BookNumber::kIrs).block().set_last_dep_date(1288);
  a.book(BookNumber::kInternal).block().set_last_dep_date(1287);
  a.book(BookNumber::kState).block().set_last_dep_date(688);
  a.book(BookNumber::kBook4).block().set_last_dep_date(1290);  // not checked
  // The three months differ, so exchanged books would show, as would the 1290 of book 4.
  const AssetDates d = asset_dates(a);
  EXPECT_EQ(d.acquisition_date, 31584);
  EXPECT_EQ(d.last_dep_dates, (std::array<int, 3>{1288, 1287, 688}));
}

}  // namespace
}  // namespace veldar::disposal::compute
