#include "deprun/form4562/year_run.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "common/records/register_fixture.h"

namespace veldar::deprun::form4562 {
namespace {

using records::BookNumber;
using records::testing::AssetBuilder;
using records::testing::BookFields;
using records::testing::CompanyBuilder;

class YearRunTest : public testing::Test {
 protected:
  Summary run(const records::CompanyRecord& company, int fiscal_year,
              const std::vector<records::AssetRecords>& assets, bool mid_quarter = false) {
    YearRunSettings settings;
    settings.fiscal_year = fiscal_year;
    settings.mid_quarter = mid_quarter;
    YearRun year(company, settings, {tables_, user_});
    for (const records::AssetRecords& a : assets) year.add(a);
    as_of_ = year.as_of_text();
    return year.finish();
  }

  static records::AssetRecords asset(long number, double acquired, const BookFields& book,
                                     const char* type = "P") {
    return AssetBuilder()
        .number(number)
        .description("ASSET")
        .acquired(acquired)
        .status("A")
        .property_type(type)
        .book(BookNumber::kIrs, book)
        .build();
  }

  static CompanyBuilder company(const char* year_end, const char* cents) {
    return CompanyBuilder()
        .name("ROUNDING CO")
        .asset_numbers(1, 99)
        .fiscal_year_end_month(year_end)
        .converted_flag("Y")
        .cents_flag(cents)
        .books_kept("YNNNN");
  }

  const methods::RateTables tables_ = methods::RateTables::for_depreciation_run();
  const methods::UserRateTables user_;
  std::string as_of_;
};

TEST_F(YearRunTest, WholeUnitsAsTheReportAddsThem) {
  const Summary s =
      run(company("12", "Y").build(), 2024,
          {// 275,000 / 27.5 = 10,000 a year; July counts half: 5.5 / 12 of it, 4,583.33 -> 4,583.
           asset(1, 70124, BookFields().cost(275000).method("Z").life_years("27").life_months(" 6"),
                 "R"),
           // 1,001 at 2/5 for half a year: 200.20 -> 200.
           asset(2, 31524, BookFields().cost(1001).method("Z").life_years(" 5")),
           // Section 179 of 100.40 (a single): 100. Basis 1,299.60 -> 1,300; at
           // 2/7 for half a year 185.66 -> 186.
           asset(3, 60124,
                 BookFields().cost(1400).method("Z").life_years(" 7").sec179_or_salvage(100.4))});
  EXPECT_EQ(as_of_, "12/24");
  EXPECT_EQ(s.line_19[7].deduction, 4583);
  EXPECT_EQ(s.line_19[7].basis, 275000);
  EXPECT_EQ(s.line_19[1].deduction, 200);
  EXPECT_EQ(s.line_19[2].deduction, 186);
  EXPECT_EQ(s.line_19[2].basis, 1300);
  EXPECT_EQ(s.line_12, 100);
  // 4,583 + 200 + 186 = 4,969, and line 12's 100: 5,069.
  EXPECT_EQ(s.line_19_total, 4969);
  EXPECT_EQ(s.line_22, 5069);
  EXPECT_EQ(s.report.current_ytd, 4969);
  EXPECT_EQ(s.report.current_section179, 100);
  // Line 2: the two personal assets, 1,001 + 1,400; the building is real property.
  EXPECT_EQ(s.line_2.amount, 2401);
  EXPECT_EQ(s.line_2.assets, (std::vector<std::string>{"00002", "00003"}));
}

TEST_F(YearRunTest, TheRunsOwnSkipsAreNoPartOfTheYearItsOtherSkipsAreListed) {
  const BookFields five = BookFields().cost(5000).method("Z").life_years(" 5");
  records::AssetRecords inactive = asset(1, 31523, five);
  inactive.first.set_text(records::master1_fields::status, "I");
  const Summary s =
      run(company("12", "N").build(), 2024,
          {inactive, asset(2, 31523, five, "L"), asset(3, 31523, BookFields(five).method("N")),
           // Placed in service after the year.
           asset(4, 10525, five),
           // A final run of 12/25 has been made: the year 2024 is no longer
           // in the record.
           asset(5, 31523, BookFields(five).total(3960).ytd(1360).last_dep_date(1225)),
           asset(6, 31523, BookFields(five).life_years(" 4")),
           // 5,000 at 2/5 for half a year in 2023 (1,000), 2/5 of the 4,000
           // left in 2024: 1,600.
           asset(7, 31523, five)});
  ASSERT_EQ(s.not_computed.size(), 2u);
  EXPECT_EQ(s.not_computed[0].asset_number, "00005");
  EXPECT_EQ(s.not_computed[0].reason, "already depreciated");
  EXPECT_EQ(s.not_computed[1].asset_number, "00006");
  EXPECT_EQ(s.not_computed[1].reason, "life outside the method's rules");
  ASSERT_EQ(s.assets.size(), 1u);
  EXPECT_EQ(s.assets[0].line, "17");
  EXPECT_EQ(s.line_17->amount, 1600);
  EXPECT_EQ(s.line_22, 1600);
}

// The summary made after the year's final run (or after a run of one of
// its months) is the one made before it: each book is taken back to how it
// stood when the year began.
TEST_F(YearRunTest, AfterTheYearsRunsTheSummaryIsTheOneMadeBeforeThem) {
  const BookFields five = BookFields().cost(5000).method("Z").life_years(" 5");
  // 5,000 of March 2023 at 2/5: 1,000 for the half year of 2023, 1,600 in
  // 2024 (800 by June). 5,000 of March 2024: 1,000 in 2024, 500 by June.
  const std::vector<records::AssetRecords> before = {
      asset(1, 31523, BookFields(five).total(1000).ytd(1000).last_dep_date(1223)),
      asset(2, 31524, five)};
  const std::vector<std::vector<records::AssetRecords>> after = {
      // The year-end's final run.
      {asset(1, 31523, BookFields(five).total(2600).ytd(1600).last_dep_date(1224)),
       asset(2, 31524, BookFields(five).total(1000).ytd(1000).last_dep_date(1224))},
      // A final run of June.
      {asset(1, 31523, BookFields(five).total(1800).ytd(800).last_dep_date(624)),
       asset(2, 31524, BookFields(five).total(500).ytd(500).last_dep_date(624))},
  };
  const Summary s = run(company("12", "N").build(), 2024, before);
  EXPECT_EQ(s.line_17->amount, 1600);
  EXPECT_EQ(s.line_19[1].deduction, 1000);
  EXPECT_EQ(s.line_22, 2600);
  for (const auto& assets : after) {
    const Summary a = run(company("12", "N").build(), 2024, assets);
    EXPECT_TRUE(a.not_computed.empty());
    ASSERT_TRUE(a.line_17);
    EXPECT_EQ(a.line_17->amount, 1600);
    EXPECT_EQ(a.line_19[1].deduction, 1000);
    EXPECT_EQ(a.line_22, 2600);
    EXPECT_EQ(a.report.current_ytd, 2600);
  }
}

TEST_F(YearRunTest, AFiscalYearEndingInJune) {
  const BookFields five = BookFields().cost(10000).method("Z").life_years(" 5");
  // The fiscal year ending in June 2024 runs from July 2023: an asset of
  // 07/23 is one of its own, one of 06/23 of the year before.
  const Summary s =
      run(company("06", "N").build(), 2024, {asset(1, 71023, five), asset(2, 61523, five)});
  EXPECT_EQ(as_of_, "06/24");
  EXPECT_EQ(s.law.tax_year, 2023);
  EXPECT_EQ(s.line_1, 1160000);
  // Half a year at 2/5 of 10,000: 2,000.
  EXPECT_EQ(s.line_19[1].assets, std::vector<std::string>{"00001"});
  EXPECT_EQ(s.line_19[1].deduction, 2000);
  // The second year: 2/5 of the 8,000 left, 3,200.
  EXPECT_EQ(s.line_17->assets, std::vector<std::string>{"00002"});
  EXPECT_EQ(s.line_17->amount, 3200);
}

TEST_F(YearRunTest, AMidQuarterRunMarksTheYearsAssets) {
  // Placed in service in the fourth quarter: 1.5 of 12 months at 2/5 of
  // 8,000, 400 (half a year would be 1,600).
  const Summary s =
      run(company("12", "N").build(), 2024,
          {asset(1, 111524, BookFields().cost(8000).method("Z").life_years(" 5"))}, true);
  EXPECT_TRUE(s.mid_quarter_run);
  EXPECT_EQ(s.line_19[1].convention, "MQ");
  EXPECT_EQ(s.line_19[1].deduction, 400);
}

}  // namespace
}  // namespace veldar::deprun::form4562
