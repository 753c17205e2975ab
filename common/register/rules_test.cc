// The register's rules: one row a rule, each a sound asset of a company that
// keeps the IRS and state books with one field changed.
#include "common/register/rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/records/register_fixture.h"

namespace veldar::register_rules {
namespace {

using records::BookNumber;
using records::testing::AssetBuilder;
using records::testing::BookFields;
using records::testing::CompanyBuilder;

// Gives a builder, not a finished record, so that a test can still change a field before build().
// The Ys of "Y Y  " stand in positions 1 and 3: books 1 (kIrs) and 3 (kState) are kept, and these
// are the book numbers the rows below expect. Numbers 100 to 250 leave 99 and 251 just outside.
CompanyBuilder company() {
  return CompanyBuilder()
      .name("HARBOR LIGHT SUPPLY CO.")
      .asset_numbers(100, 250)
      .fiscal_year_end_month("12")
      .converted_flag("Y")
      .books_kept("Y Y  ")
      .end_of_life_writeoff("N");
}

// A 5-year computer under modified cost recovery on the IRS book and straight
// line on the state book, acquired 15 March 2024.
AssetBuilder computer() {
  // Dates are stored as numbers, so a leading zero is lost: 31524 is 03/15/24 in MMDDYY, and 1224
  // is 12/24 in MMYY. Lives are text of two characters, a single digit standing at the right.
  // Changing the acquisition date or the last depreciation month here moves the ground under the
  // two disposal date rows.
  return AssetBuilder()
      .number(120)
      .description("LAPTOP")
      .status("A")
      .property_type("P")
      .acquired(31524)
      .book(BookNumber::kIrs,
            BookFields().cost(2400).method("Z").life_years(" 5").life_months(" 0").last_dep_date(
                1224))
      .book(BookNumber::kState, BookFields().cost(2400).method("H").life_years(" 5"));
}

// One line a finding, so an empty string means no finding, and a failed comparison prints the
// findings themselves.
std::string shown(const Findings& findings) {
  std::string out;
  for (const Finding& f : findings) out += describe(f) + "\n";
  return out;
}

// The ground for the rows below: they expect exactly one finding after one change, which holds
// only while the unchanged company and asset give none, warnings included.
TEST(RegisterRules, ASoundCompanyAndAssetHaveNothingToSay) {
  const records::CompanyRecord c = company().build();
  EXPECT_EQ(shown(check_company(c)), "");
  EXPECT_EQ(shown(check_asset(computer().build(), c, {})), "");
}

TEST(RegisterRules, ANeverUsedNumberHasNothingToCheck) {
  EXPECT_TRUE(check_asset(records::AssetRecords::blank(), company().build(), {}).empty());
}

// One row: `change` is applied to a fresh computer(), and the other members are what the single
// finding must carry. `book` is 0 for the asset's own fields. `value` is the text as the finding
// shows it, not as stored: "12A  " comes out as "12A", the number 99 as "00099" and the byte 7 as
// \x07.
struct Case {
  const char* name;
  std::function<void(AssetBuilder&)> change;
  int book;
  const char* field;
  const char* value;
};

class RefusedValue : public ::testing::TestWithParam<Case> {};

// Asks for exactly one finding, so a row must break one rule and no other, and a rule that ties
// two fields must be reported once when the whole asset is checked. A new row whose change also
// upsets a second rule needs that one put right in its `change`.
TEST_P(RefusedValue, IsRefusedNamingTheFieldAndTheValue) {
  const Case& k = GetParam();
  AssetBuilder a = computer();
  k.change(a);
  const Findings found = check_asset(a.build(), company().build(), {});
  ASSERT_EQ(found.size(), 1u) << shown(found);
  EXPECT_EQ(found[0].severity, Severity::kRefused);
  // The rows for asset_number change the number itself, so their findings cannot name asset 00120;
  // the number they give is compared as the value instead.
  if (std::string(k.field) != "asset_number") {
    EXPECT_EQ(found[0].asset, "00120");
  }
  EXPECT_EQ(found[0].book, k.book);
  EXPECT_EQ(found[0].field, k.field);
  EXPECT_EQ(found[0].value, k.value);
  EXPECT_FALSE(found[0].rule.empty());
}

// An empty set of book fields to name the changed ones on, used for the state book as well. The
// rows count on book() keeping what is not named: life_years(" 8") alone is reported as "8/0",
// with the method and the 0 months still those of computer().
BookFields irs() { return BookFields(); }

INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedValue,
    ::testing::Values(
        Case{"NumberBelowRange", [](AssetBuilder& a) { a.number(99); }, 0, "asset_number", "00099"},
        Case{"NumberAboveRange", [](AssetBuilder& a) { a.number(251); }, 0, "asset_number",
             "00251"},
        Case{"NumberNotDigits", [](AssetBuilder& a) { a.number("12A  "); }, 0, "asset_number",
             "12A"},
        Case{"Status", [](AssetBuilder& a) { a.status("X"); }, 0, "status", "X"},
        Case{"PropertyTypeNotALetter", [](AssetBuilder& a) { a.property_type("5"); }, 0,
             "property_type", "5"},
        Case{"ItcOptionNotALetter", [](AssetBuilder& a) { a.itc_option("*"); }, 0, "itc_option",
             "*"},
        // 30 February, and 29 February of a year that is not a leap year.
        Case{"DateNotOfTheCalendar", [](AssetBuilder& a) { a.acquired(23024); }, 0,
             "acquisition_date", "23024"},
        Case{"NoLeapDay", [](AssetBuilder& a) { a.acquired(22923); }, 0, "acquisition_date",
             "22923"},
        Case{"DisposalBeforeAcquisition",
             [](AssetBuilder& a) {
               // 14 March 2024 is one day before the acquisition, but it also lies before the last
               // depreciation month, 12/24. That month is set to 0 so that the acquisition rule
               // alone is broken. The next row does the reverse: 30 November 2024 is after the
               // acquisition and before December 2024.
               a.disposal_date(31424).book(BookNumber::kIrs, irs().last_dep_date(0));
             },
             0, "disposal_date", "031424"},
        Case{"DisposalBeforeLastRun", [](AssetBuilder& a) { a.disposal_date(113024); }, 0,
             "disposal_date", "113024"},
        Case{"DisposalMethodControlByte", [](AssetBuilder& a) { a.first_byte(266, 0x07); }, 0,
             "disposal_method", "\\x07"},
        Case{"DisposalMethodLowerCase", [](AssetBuilder& a) { a.disposal_method("s"); }, 0,
             "disposal_method", "s"},
        Case{"SalesPriceTooLarge", [](AssetBuilder& a) { a.sales_price(1e8); }, 0, "sales_price",
             "100000000"},
        Case{"AdjustmentFlags", [](AssetBuilder& a) { a.adjustment_flags("8", "0"); }, 0,
             "adjustment_flags_123", "8"},
        Case{"MidQuarterFlag", [](AssetBuilder& a) { a.mid_quarter_flag("Q"); }, 0,
             "mid_quarter_flag", "Q"},
        Case{"MethodOutsideCatalogue",
             [](AssetBuilder& a) { a.book(BookNumber::kIrs, irs().method("Q")); }, 1, "method_code",
             "Q"},
        Case{"MacrsLifeItSkips",
             [](AssetBuilder& a) { a.book(BookNumber::kIrs, irs().life_years(" 8")); }, 1,
             "life_years", "8/0"},
        Case{"MacrsRealPropertyHalfYear",
             [](AssetBuilder& a) {
               // The half year goes with some lives and not with others: the table in
               // LivesEachMethodComputes accepts 27/6, 31/6 and 39/0 for this method, while 39/6
               // is refused here. The finding is filed under life_years, but its value shows years
               // and months together.
               a.book(BookNumber::kIrs, irs().life_years("39").life_months(" 6"));
             },
             1, "life_years", "39/6"},
        Case{"LifeMonthsAboveEleven",
             [](AssetBuilder& a) { a.book(BookNumber::kState, irs().life_months("12")); }, 3,
             "life_months", "12"},
        Case{"LifeNotDigits",
             [](AssetBuilder& a) { a.book(BookNumber::kState, irs().life_years("5Y")); }, 3,
             "life_years", "5Y"},
        Case{"StraightLineWithoutLife",
             [](AssetBuilder& a) { a.book(BookNumber::kState, irs().life_years("  ")); }, 3,
             "life_years", "/"},
        Case{"DecliningBalanceWithoutPercent",
             [](AssetBuilder& a) { a.book(BookNumber::kState, irs().method("D").db_percent(0)); },
             3, "db_percent", "0"},
        Case{"TaxPreferenceOnOtherProperty",
             [](AssetBuilder& a) {
               // The type X must bring no finding of its own, or the count of one would fail; what
               // is refused is method U together with that type. With type P and 5/0, the life
               // this book has, the table below accepts U.
               a.property_type("X").book(BookNumber::kState, irs().method("U"));
             },
             3, "method_code", "U"},
        Case{"PersonalCostRecoveryLife",
             [](AssetBuilder& a) { a.book(BookNumber::kIrs, irs().method("A").life_years(" 7")); },
             1, "life_years", "7/0"},
        Case{"BookFlag",
             [](AssetBuilder& a) { a.book(BookNumber::kIrs, irs().listed_or_bonus("7")); }, 1,
             "listed_or_bonus", "7"},
        Case{"CostTheMasksCannotPrint",
             [](AssetBuilder& a) { a.book(BookNumber::kIrs, irs().cost(1e15)); }, 1, "book_cost",
             "1000000000000000"},
        Case{"LastDepDateMonth",
             [](AssetBuilder& a) { a.book(BookNumber::kIrs, irs().last_dep_date(1324)); }, 1,
             "last_dep_date", "1324"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegisterRules, ABookTheCompanyDoesNotKeepIsNotLookedAt) {
  AssetBuilder a = computer();
  // Method Q and a cost of 1e15 are both refused on the IRS book in the rows above. Here they sit
  // on a book without a Y in the company's books_kept, so they must pass without even a warning.
  a.book(BookNumber::kInternal, BookFields().method("Q").life_years("99").cost(1e15));
  EXPECT_EQ(shown(check_asset(a.build(), company().build(), {})), "");
}

TEST(RegisterRules, BlankCodesAndZeroDatesAreAccepted) {
  // Starts from an empty builder instead of computer(), so codes, dates and lives stay unset. A
  // kept book with a cost but no method must not be asked for a life. The number 100 also shows
  // that the lowest number of the range belongs to it.
  AssetBuilder a = AssetBuilder().number(100);
  a.book(BookNumber::kIrs, BookFields().cost(100));
  EXPECT_EQ(shown(check_asset(a.build(), company().build(), {})), "");
}

TEST(RegisterRules, LivesEachMethodComputes) {
  const struct {
    const char* method;
    const char* years;
    const char* months;
    const char* property_type;
    bool refused;
  } cases[] = {
      {"Z", " 3", " 0", "P", false}, {"Z", "20", " 0", "P", false}, {"Z", "27", " 6", "R", false},
      {"Z", "31", " 6", "R", false}, {"Z", "39", " 0", "R", false}, {"Z", "27", " 0", "R", true},
      {"Z", " 5", " 6", "P", true},  {"A", "19", " 0", "R", false}, {"A", "15", " 0", "P", false},
      {"L", " 5", " 0", "P", false}, {"L", " 7", " 0", "P", true},  {"T", " 7", " 0", "P", false},
      {"3", "  ", "  ", "P", false}, {"N", "  ", "  ", "P", false}, {"S", " 0", " 6", "P", false},
      {"U", " 5", " 0", "P", false}, {"U", "31", " 6", "R", false}, {"I", "  ", "  ", "H", false},
  };
  for (const auto& k : cases) {
    AssetBuilder a = computer();
    // Every row gets a percent of 200, so that none can be refused for lacking one and the life
    // alone decides.
    a.property_type(k.property_type)
        .book(BookNumber::kIrs,
              BookFields().method(k.method).db_percent(200).life_years(k.years).life_months(
                  k.months));
    const Findings found = check_asset(a.build(), company().build(), {});
    // Compares only whether something was refused, so a warning would not fail a row; the streamed
    // text names the row, as the loop has no test name for it.
    EXPECT_EQ(any_refused(found), k.refused)
        << k.method << " " << k.years << "/" << k.months << " " << k.property_type << "\n"
        << shown(found);
  }
}

TEST(RegisterRules, SuspiciousValuesAreWarnedOnly) {
  AssetBuilder a = computer();
  // A letter outside the catalogue is a warning, while the rows above refuse "5" and "*" in the
  // same two fields because they are not letters. Likewise a negative cost is a warning and one
  // too large for the masks is refused.
  a.property_type("Q").itc_option("B").book(BookNumber::kIrs, BookFields().cost(-50));
  const Findings found = check_asset(a.build(), company().build(), {});
  EXPECT_FALSE(any_refused(found)) << shown(found);
  // The whole text is compared, so the wording counts and so does the order: the asset's own
  // fields first, then the book.
  EXPECT_EQ(
      shown(found),
      "asset 00120, property_type \"Q\": not a property type of the catalogue: depreciated as "
      "real property\n"
      "asset 00120, itc_option \"B\": not an ITC option of the catalogue: it reduces no basis\n"
      "asset 00120, book 1, book_cost \"-50\": a negative amount\n");
}

// 22900 is 29 February of year 00, and the window decides which year that is. The default window
// makes it 2000, a leap year; CenturyWindow(0) makes it 1900, which is none, being divisible by
// 100 but not by 400. 43124 is 31 April, wrong in whichever year.
TEST(RegisterRules, ALeapDayIsADayOfTheCenturyItFallsIn) {
  EXPECT_TRUE(is_real_date(22924, {}));
  EXPECT_TRUE(is_real_date(22900, {}));                          // 2000
  EXPECT_FALSE(is_real_date(22900, records::CenturyWindow(0)));  // 1900
  EXPECT_TRUE(is_real_date(0, {}));
  EXPECT_FALSE(is_real_date(43124, {}));
}

TEST(RegisterRules, CompanyRecord) {
  // Each row starts again from the sound company and compares the whole text, so one change must
  // give one finding. A rule over two fields names one of them and puts the other's value in its
  // text: 300 to 200 is reported on the lowest number, 5 to 2 on the last record. A blank month is
  // refused, unlike the blank write-off and converted flags.
  const struct {
    std::function<void(CompanyBuilder&)> change;
    const char* expected;
  } cases[] = {
      {[](CompanyBuilder& c) { c.fiscal_year_end_month("13"); },
       "company, fiscal_year_end_month \"13\": the fiscal year-end month must be 01-12\n"},
      {[](CompanyBuilder& c) { c.fiscal_year_end_month("  "); },
       "company, fiscal_year_end_month \"\": the fiscal year-end month must be 01-12\n"},
      {[](CompanyBuilder& c) { c.asset_numbers(300, 200); },
       "company, low_asset_number \"300\": the lowest asset number must not be above the highest, "
       "200\n"},
      {[](CompanyBuilder& c) { c.end_of_life_writeoff("X"); },
       "company, end_of_life_writeoff \"X\": must be \"Y\", \"N\" or blank\n"},
      {[](CompanyBuilder& c) { c.converted_flag("N"); },
       "company, converted_flag \"N\": must be \"Y\" or blank\n"},
      {[](CompanyBuilder& c) { c.adjustment_range(5, 2); },
       "company, adjust_last_record \"2\": the adjustment range must end at or after its first "
       "record, 5\n"},
  };
  for (const auto& k : cases) {
    CompanyBuilder c = company();
    k.change(c);
    const Findings found = check_company(c.build());
    EXPECT_EQ(shown(found), k.expected);
    EXPECT_TRUE(any_refused(found));
  }
}

TEST(RegisterRules, OneFieldAloneForAScreen) {
  AssetBuilder a = computer();
  // Two faults in different places, so that a check of one field can be seen to leave the other
  // out: "status" must give one finding and not two.
  a.status("X").book(BookNumber::kIrs, BookFields().life_years(" 8"));
  const records::AssetRecords asset = a.build();
  const records::CompanyRecord c = company().build();
  EXPECT_EQ(check_asset_field(asset, c, {}, 0, "status").size(), 1u);
  EXPECT_EQ(check_asset_field(asset, c, {}, 0, "description").size(), 0u);
  // The method and its life are one rule: leaving either field reports it.
  EXPECT_EQ(check_asset_field(asset, c, {}, 1, "method_code").size(), 1u);
  EXPECT_EQ(check_asset_field(asset, c, {}, 1, "life_months").size(), 1u);
  // The life of 8 years is on book 1; book 3 still has its sound 5 years, so the same field name
  // gives nothing there.
  EXPECT_EQ(check_asset_field(asset, c, {}, 3, "life_years").size(), 0u);
}

}  // namespace
}  // namespace veldar::register_rules
