// The fields of the asset's screens as values of the record pair: what each
// entry starts from, what a typed value puts where, and that a value left
// as it started touches no byte.
#include "maintenance/asset_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "common/records/register_fixture.h"

namespace veldar::maintenance {
namespace {

using records::AssetRecords;
using records::BookNumber;
using records::testing::AssetBuilder;
using records::testing::BookFields;
namespace m1 = records::master1_fields;
namespace m2 = records::master2_fields;

// An asset whose stored values the screens show otherwise than they hold
// them: an amount with a third decimal, a life of " 5" years and blank
// months, an ITC percentage of .100, book digits 010 (the internal book
// never switches), the state book awaiting the adjustment pass.
AssetRecords stored() {
  AssetRecords a = AssetBuilder()
                       .number("00101")
                       .description("DRILL PRESS")
                       .acquired(31588)
                       .property_type("P")
                       .itc_amount(1234.567)
                       .adjustment_flags("4", "0")
                       .book(BookNumber::kIrs, BookFields()
                                                   .cost(12000)
                                                   .method("Z")
                                                   .db_percent(200)
                                                   .life_years(" 5")
                                                   .life_months("  ")
                                                   .last_dep_date(1288))
                       .book(BookNumber::kState, BookFields().adjustment_date(688))
                       .build();
  a.second.set_single(m2::itc_percent, 100);
  a.first.set_integer(m1::book_digits_123, 10);
  return a;
}

struct StartCase {
  FieldId id;
  int book;
  const char* text;
};

TEST(AssetFields, EachEntryStartsFromTheValueAsTheScreenShowsIt) {
  const StartCase cases[] = {
      {FieldId::kDescription, 0, "DRILL PRESS              "},
      {FieldId::kAcquisitionDate, 0, "031588"},
      {FieldId::kCustomDate, 0, "000000"},
      {FieldId::kItcAmount, 0, "1234.57    "},
      {FieldId::kAtRiskBasis, 0, "00000000.00"},
      {FieldId::kItcPercent, 0, "100"},
      {FieldId::kBookCost, 1, "12000.00   "},
      {FieldId::kMethod, 1, "Z"},
      {FieldId::kDbPercent, 1, "200"},
      {FieldId::kLifeYears, 1, " 5"},
      {FieldId::kLifeMonths, 1, "00"},  // as the entry leaves blank months untouched
      {FieldId::kLastDepDate, 1, "1288"},
      {FieldId::kSwitchDigit, 1, "0"},
      {FieldId::kSwitchDigit, 2, "1"},
      {FieldId::kSwitchDigit, 4, "0"},
      {FieldId::kAdjustment, 1, "N"},
      {FieldId::kAdjustment, 3, "Y"},
      {FieldId::kAdjustmentDate, 3, "0688"},
  };
  const AssetRecords a = stored();
  for (const StartCase& c : cases) {
    EXPECT_EQ(start_text(a, c.id, c.book), c.text) << static_cast<int>(c.id) << "/" << c.book;
  }
}

TEST(AssetFields, AValueLeftAsItStartedTouchesNoByte) {
  const AssetRecords before = stored();
  AssetRecords a = before;
  for (int id = 0; id <= static_cast<int>(FieldId::kAdjustmentDate); ++id) {
    const auto field = static_cast<FieldId>(id);
    for (int book = is_book_field(field) ? 1 : 0; book <= (is_book_field(field) ? 5 : 0); ++book) {
      const std::string start = start_text(a, field, book);
      apply(a, field, book, start, start);
    }
  }
  EXPECT_EQ(a, before);
}

TEST(AssetFields, TypedValuesGoIntoTheirFields) {
  AssetRecords a = stored();
  const auto put = [&a](FieldId id, int book, const std::string& typed) {
    apply(a, id, book, start_text(a, id, book), typed);
  };
  put(FieldId::kDescription, 0, "LATHE");
  put(FieldId::kAcquisitionDate, 0, "070189");
  put(FieldId::kItcAmount, 0, "99.995     ");  // kept to the cent, half a cent up
  put(FieldId::kItcPercent, 0, "067");
  put(FieldId::kBookCost, 2, "4500.5     ");
  put(FieldId::kLifeYears, 1, "27");
  put(FieldId::kLastDepDate, 1, "0689");
  put(FieldId::kDeduction, 1, "1000       ");
  EXPECT_EQ(a.first.description(), "LATHE                    ");
  EXPECT_EQ(a.first.acquisition_date(), 70189);
  EXPECT_DOUBLE_EQ(a.first.itc_amount(), 100.00);
  EXPECT_EQ(a.second.itc_percent(), 67);
  EXPECT_DOUBLE_EQ(a.book(BookNumber::kInternal).book_cost(), 4500.50);
  EXPECT_EQ(a.book(BookNumber::kIrs).block().life_years_text(), "27");
  EXPECT_EQ(a.book(BookNumber::kIrs).block().last_dep_date(), 689);
  EXPECT_EQ(a.book(BookNumber::kIrs).block().sec179_or_salvage(), 1000);
}

// The books' shared numbers: a digit each of the book digits, a bit each of
// the adjustment flags.
TEST(AssetFields, TheSwitchDigitsAndAdjustmentFlagsOfTheBooks) {
  AssetRecords a = stored();
  apply(a, FieldId::kSwitchDigit, 1, "0", "1");
  apply(a, FieldId::kSwitchDigit, 2, "1", " ");  // a blank digit is 0
  apply(a, FieldId::kSwitchDigit, 5, "0", "1");
  EXPECT_EQ(a.first.book_digits_123(), 100);
  EXPECT_EQ(a.second.book_digits_45(), 1);
  // IRS added to the state book's pending pass (4 + 1 = 5); its adjustment
  // month is the month it was last run through. The state book taken off.
  apply(a, FieldId::kAdjustment, 1, "N", "Y");
  EXPECT_EQ(a.first.adjustment_flags_123(), "5");
  EXPECT_EQ(a.book(BookNumber::kIrs).adjustment_date(), 1288);
  apply(a, FieldId::kAdjustment, 3, "Y", "N");
  EXPECT_EQ(a.first.adjustment_flags_123(), "1");
  EXPECT_EQ(a.book(BookNumber::kState).adjustment_date(), 688);  // kept
  apply(a, FieldId::kAdjustment, 5, "N", "Y");
  EXPECT_EQ(a.second.adjustment_flags_45(), "2");
}

TEST(AssetFields, ALeasedAssetsFieldsShareTheOwnedOnes) {
  AssetRecords a = AssetBuilder().number("00110").property_type("L").build();
  const auto put = [&a](FieldId id, const std::string& typed) {
    apply(a, id, 0, start_text(a, id, 0), typed);
  };
  put(FieldId::kLeaseFee, "450        ");
  put(FieldId::kLeaseTerm, "036");
  put(FieldId::kLeasePrice, "2000       ");
  EXPECT_EQ(a.first.lease_fee(), 450);
  EXPECT_EQ(a.book(BookNumber::kIrs).book_cost(), 450);  // the same field
  EXPECT_EQ(a.first.lease_term_months(), 36);
  EXPECT_EQ(a.first.book_digits_123(), 36);
  EXPECT_EQ(a.first.sales_price(), 2000);
}

TEST(AssetFields, WhereTheRulesReportEachField) {
  EXPECT_EQ(rule_field(FieldId::kMethod, 4).field, "method_code");
  EXPECT_EQ(rule_field(FieldId::kMethod, 4).book, 4);
  EXPECT_EQ(rule_field(FieldId::kLeaseFee, 0).field, "book_cost");
  EXPECT_EQ(rule_field(FieldId::kLeaseFee, 0).book, 1);
  EXPECT_EQ(rule_field(FieldId::kSwitchDigit, 5).field, "book_digits_45");
  EXPECT_EQ(rule_field(FieldId::kSwitchDigit, 5).book, 0);
  EXPECT_EQ(rule_field(FieldId::kAdjustment, 2).field, "adjustment_flags_123");
  EXPECT_EQ(rule_field(FieldId::kCustomDate, 0).field, "custom_date");
}

TEST(AssetFields, AmountTexts) {
  EXPECT_EQ(amount_text(0), "00000000.00");
  EXPECT_EQ(amount_text(1500.5), "1500.50    ");
  EXPECT_EQ(amount_text(99999999.99), "99999999.99");
  EXPECT_EQ(typed_amount("1500.5     "), 1500.50);
  EXPECT_EQ(typed_amount("12.3.4     "), 12.30);  // BASIC's VAL stops at the second point
}

}  // namespace
}  // namespace veldar::maintenance
