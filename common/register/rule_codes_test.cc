// Each rule of the register known by its code: one row a rule, a sound asset
// (or company) with one field changed, the one finding it brings and its code.
#include "common/register/rule_codes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/records/register_fixture.h"
#include "common/register/rules.h"

namespace veldar::register_rules {
namespace {

using records::AssetRecords;
using records::BookNumber;
using records::testing::AssetBuilder;
using records::testing::BookFields;
using records::testing::CompanyBuilder;
namespace m1 = records::master1_fields;
namespace m2 = records::master2_fields;
namespace cf = records::company_fields;

// A company that brings no finding by itself: converted is "Y" because a blank would warn, and one
// book is kept because none would warn too. The range 100 to 250 holds the machine's number 120
// and lets 251 fall just outside.
CompanyBuilder company() {
  return CompanyBuilder()
      .name("HARBOR LIGHT SUPPLY CO.")
      .asset_numbers(100, 250)
      .fiscal_year_end_month("12")
      .converted_flag("Y")
      .books_kept("Y    ")
      .end_of_life_writeoff("N");
}

// A 5-year machine under modified cost recovery, acquired 15 March 1988,
// run through 12/88.
AssetRecords machine() {
  // The starting asset must bring no finding at all, since each case counts exactly one after its
  // change. Cases also lean on its values: method "Z" makes a 6-year life wrong, the cost of 2400
  // lies below the deduction of 2500, and the last run in 12/88 comes after a disposal on 30 June
  // 1988.
  return AssetBuilder()
      .number(120)
      .status("A")
      .property_type("P")
      .acquired(31588)
      .book(BookNumber::kIrs,
            BookFields().cost(2400).method("Z").life_years(" 5").life_months(" 0").last_dep_date(
                1288))
      .build();
}

// One row of the asset table. The change is applied to a fresh machine(), and the name becomes
// part of the test's name, so it must be unique and hold letters, digits or underscores only.
struct AssetCase {
  const char* name;
  std::function<void(AssetRecords&)> change;
  Rule rule;
};

// Writes the given fields into the machine's first book. Cases rely on the fields they do not name
// keeping their values: the one that sets the life to " 6" still needs method "Z" from machine()
// for its rule to apply.
void irs(AssetRecords& a, const BookFields& f) { f.write(a.book(BookNumber::kIrs)); }

// Many values sit just past a limit, to pin the boundary as well as the code: 100,000,000 for an
// amount, 1001 for the credit percentage, 12 for the months of a life, 251 for the asset number. A
// change must break one rule only; one that breaks two fails on the count.
const AssetCase kAssetCases[] = {
    {"AssetNumberDigits", [](AssetRecords& a) { a.first.set_asset_number("12A45"); },
     Rule::kAssetNumberDigits},
    {"AssetNumberOutsideRange", [](AssetRecords& a) { a.first.set_asset_number("00251"); },
     Rule::kAssetNumberOutsideRange},
    {"Status", [](AssetRecords& a) { a.first.set_status("X"); }, Rule::kStatus},
    {"PropertyTypeRefused", [](AssetRecords& a) { a.first.set_property_type("p"); },
     Rule::kPropertyTypeRefused},
    {"PropertyTypeUnknown", [](AssetRecords& a) { a.first.set_property_type("Q"); },
     Rule::kPropertyTypeUnknown},
    {"ItcOptionRefused", [](AssetRecords& a) { a.first.set_text(m1::itc_option, "1"); },
     Rule::kItcOptionRefused},
    {"ItcOptionUnknown", [](AssetRecords& a) { a.first.set_text(m1::itc_option, "B"); },
     Rule::kItcOptionUnknown},
    {"DisposalMethod", [](AssetRecords& a) { a.first.set_disposal_method("s"); },
     Rule::kDisposalMethod},
    {"NotACalendarDate", [](AssetRecords& a) { a.first.set_single(m1::custom_date, 23188); },
     Rule::kNotACalendarDate},
    {"DisposalBeforeAcquisition",
     [](AssetRecords& a) {
       // 1 March 1988 lies before the purchase on 15 March and also before the last run in 12/88.
       // Clearing the run month leaves the purchase as the one date the disposal conflicts with.
       irs(a, BookFields().last_dep_date(0));
       a.first.set_disposal_date(30188);
     },
     Rule::kDisposalBeforeAcquisition},
    {"DisposalBeforeFinalDepreciation", [](AssetRecords& a) { a.first.set_disposal_date(63088); },
     Rule::kDisposalBeforeFinalDepreciation},
    {"AmountTooLarge", [](AssetRecords& a) { a.first.set_real(m1::itc_amount, 100'000'000); },
     Rule::kAmountTooLarge},
    {"NegativeAmount", [](AssetRecords& a) { a.first.set_real(m1::itc_amount, -5); },
     Rule::kNegativeAmount},
    {"NegativeLeaseTerm",
     [](AssetRecords& a) {
       // The same stored integer is judged as a lease term for type "L" and as one digit per book
       // for the machine's type "P", so the type has to change first for -1 to meet the lease
       // rule.
       a.first.set_property_type("L");
       a.first.set_integer(m1::book_digits_123, -1);
     },
     Rule::kNegativeLeaseTerm},
    {"BookDigits", [](AssetRecords& a) { a.first.set_integer(m1::book_digits_123, 1000); },
     Rule::kBookDigits},
    {"AdjustmentFlags", [](AssetRecords& a) { a.second.set_adjustment_flags_45("4"); },
     Rule::kAdjustmentFlags},
    {"MidQuarterFlag", [](AssetRecords& a) { a.second.set_mid_quarter_flag("Q"); },
     Rule::kMidQuarterFlag},
    {"DisposalFlag", [](AssetRecords& a) { a.second.set_disposal_flag("N"); }, Rule::kDisposalFlag},
    {"TwoDigitMonth", [](AssetRecords& a) { a.second.set_text(m2::purchaser_fye_month, "13"); },
     Rule::kTwoDigitMonth},
    {"NegativeCount", [](AssetRecords& a) { a.second.set_integer(m2::contribution_years, -2); },
     Rule::kNegativeCount},
    {"ItcPercent", [](AssetRecords& a) { a.second.set_single(m2::itc_percent, 1001); },
     Rule::kItcPercent},
    {"Month", [](AssetRecords& a) { irs(a, BookFields().adjustment_date(1389)); }, Rule::kMonth},
    {"LifeYearsDigits", [](AssetRecords& a) { irs(a, BookFields().life_years("5Y")); },
     Rule::kLifeYearsDigits},
    {"LifeMonths", [](AssetRecords& a) { irs(a, BookFields().life_months("12")); },
     Rule::kLifeMonths},
    {"BookFlag", [](AssetRecords& a) { irs(a, BookFields().listed_or_bonus("Q")); },
     Rule::kBookFlag},
    {"MethodCode", [](AssetRecords& a) { irs(a, BookFields().method("Q")); }, Rule::kMethodCode},
    {"DecliningBalancePercent", [](AssetRecords& a) { irs(a, BookFields().method("D")); },
     Rule::kDecliningBalancePercent},
    {"TaxPreferenceProperty",
     [](AssetRecords& a) {
       // Type "X" has to be one the catalogue knows, or its own warning would make a second
       // finding. Method "U" accepts the machine's 5-year life, which leaves the property rule
       // alone to answer.
       a.first.set_property_type("X");
       irs(a, BookFields().method("U"));
     },
     Rule::kTaxPreferenceProperty},
    {"CostRecoveryPersonalLife",
     [](AssetRecords& a) { irs(a, BookFields().method("A").life_years(" 7")); },
     Rule::kCostRecoveryPersonalLife},
    {"AutomobileLife", [](AssetRecords& a) { irs(a, BookFields().method("L").life_years(" 7")); },
     Rule::kAutomobileLife},
    {"ModifiedCostRecoveryLife", [](AssetRecords& a) { irs(a, BookFields().life_years(" 6")); },
     Rule::kModifiedCostRecoveryLife},
    {"LifeNeeded",
     [](AssetRecords& a) { irs(a, BookFields().method("S").life_years("  ").life_months("  ")); },
     Rule::kLifeNeeded},
    {"AutomobileCapsMethod",
     [](AssetRecords& a) { irs(a, BookFields().method("S").listed_or_bonus("A")); },
     Rule::kAutomobileCapsMethod},
    {"BonusMethod", [](AssetRecords& a) { irs(a, BookFields().listed_or_bonus("Y")); },
     Rule::kBonusMethod},
    {"Section179AboveCost", [](AssetRecords& a) { irs(a, BookFields().sec179_or_salvage(2500)); },
     Rule::kDeductionAboveCost},
    {"SalvageAboveCost",
     [](AssetRecords& a) { irs(a, BookFields().method("S").sec179_or_salvage(2500)); },
     Rule::kDeductionAboveCost},
};

// Runs one test for each row of kAssetCases.
class AssetRuleCode : public ::testing::TestWithParam<AssetCase> {};

// Goes the whole way from a stored field through check_asset to the code, so it fails if either
// the wording in a check or the row in the table changes without the other.
TEST_P(AssetRuleCode, IsKnownByItsCode) {
  AssetRecords a = machine();
  GetParam().change(a);
  const Findings found = check_asset(a, company().build(), {});
  // All findings are joined into one text for the failure message, because a wrong count does not
  // tell which extra rule was broken.
  std::string all;
  for (const Finding& f : found) all += describe(f) + "\n";
  // The assertion ends the test when the count is wrong, which keeps found[0] below from being
  // read in an empty list.
  ASSERT_EQ(found.size(), 1u) << all;
  EXPECT_EQ(rule_of(found[0]), GetParam().rule) << describe(found[0]);
}

// Uses the row's name in place of a running index, so a failing rule can be told from the test's
// name.
INSTANTIATE_TEST_SUITE_P(Rules, AssetRuleCode, ::testing::ValuesIn(kAssetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The change works on the builder, before the record is built, where an asset case alters the
// finished records.
struct CompanyCase {
  const char* name;
  std::function<void(CompanyBuilder&)> change;
  Rule rule;
};

// The two adjustment rows share a code but come from different branches: -1 is refused on the
// first record itself, while 5 to 3 is refused on the last record because it lies before the
// first.
const CompanyCase kCompanyCases[] = {
    {"FiscalYearEndMonth", [](CompanyBuilder& c) { c.fiscal_year_end_month("13"); },
     Rule::kFiscalYearEndMonth},
    {"LowAboveHigh", [](CompanyBuilder& c) { c.asset_numbers(300, 250); }, Rule::kLowAboveHigh},
    {"ConvertedBlank", [](CompanyBuilder& c) { c.converted_flag(" "); }, Rule::kConvertedBlank},
    {"ConvertedFlag", [](CompanyBuilder& c) { c.converted_flag("N"); }, Rule::kConvertedFlag},
    {"EndOfLifeWriteoff", [](CompanyBuilder& c) { c.end_of_life_writeoff("X"); },
     Rule::kEndOfLifeWriteoff},
    {"NoBookKept", [](CompanyBuilder& c) { c.books_kept("NNNNN"); }, Rule::kNoBookKept},
    {"AdjustmentRangeNegative", [](CompanyBuilder& c) { c.adjustment_range(-1, 0); },
     Rule::kAdjustmentRange},
    {"AdjustmentRangeBackwards", [](CompanyBuilder& c) { c.adjustment_range(5, 3); },
     Rule::kAdjustmentRange},
};

class CompanyRuleCode : public ::testing::TestWithParam<CompanyCase> {};

// The same check for the company record: one change to a sound company, one finding, and the code
// of its rule.
TEST_P(CompanyRuleCode, IsKnownByItsCode) {
  CompanyBuilder c = company();
  GetParam().change(c);
  const Findings found = check_company(c.build());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(rule_of(found[0]), GetParam().rule) << describe(found[0]);
}

INSTANTIATE_TEST_SUITE_P(Rules, CompanyRuleCode, ::testing::ValuesIn(kCompanyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first finding has a known field with a text no row holds; the second has a known text on a
// field its row does not name. Both must fall through the whole table.
TEST(RuleCodes, AFindingOfNoKnownRuleIsOther) {
  EXPECT_EQ(rule_of(Finding{Severity::kRefused, "00120", 1, "method_code", "Q", "a new rule"}),
            Rule::kOther);
  // The same text on another field is another rule.
  EXPECT_EQ(rule_of(Finding{Severity::kRefused, "00120", 0, "class_code", "X",
                            "an asset number must be digits"}),
            Rule::kOther);
}

// Samples both sides of the line: lives judged by the method count, while the range of the months
// and an unknown method code do not.
TEST(RuleCodes, OnlyTheLivesAMethodComputesAreLifeRules) {
  EXPECT_TRUE(is_life_rule(Rule::kModifiedCostRecoveryLife));
  EXPECT_TRUE(is_life_rule(Rule::kLifeNeeded));
  EXPECT_FALSE(is_life_rule(Rule::kLifeMonths));
  EXPECT_FALSE(is_life_rule(Rule::kMethodCode));
}

TEST(AssetState, ANeverUsedNumberHasABlankOrZeroAssetNumber) {
  EXPECT_TRUE(never_used(AssetRecords::blank()));
  // Zero bytes take the other half of the test in never_used, which the blank record with its
  // spaces does not reach.
  EXPECT_TRUE(never_used(AssetRecords{}));  // a record of zero bytes, past a gap
  EXPECT_FALSE(never_used(machine()));
}

TEST(AssetState, DepreciationStoredInAnyBook) {
  EXPECT_TRUE(has_depreciation_stored(machine()));  // its last run month
  AssetRecords a = machine();
  // The run month is the machine's only trace of depreciation, so clearing it gives a clean start
  // for the two amounts below.
  irs(a, BookFields().last_dep_date(0));
  EXPECT_FALSE(has_depreciation_stored(a));
  AssetRecords b = a;
  // The last book is used to show that the loop does not stop short of it.
  BookFields().total(10).write(b.book(BookNumber::kBook5));
  EXPECT_TRUE(has_depreciation_stored(b));
  AssetRecords c = a;
  // One cent in another book, with no total and no run month, shows that the year-to-date amount
  // counts by itself and is not rounded away.
  BookFields().ytd(0.01).write(c.book(BookNumber::kState));
  EXPECT_TRUE(has_depreciation_stored(c));
}

}  // namespace
}  // namespace veldar::register_rules
