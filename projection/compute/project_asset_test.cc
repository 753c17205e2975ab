/*
 * Checks the path from an asset's inputs to its finished projection: which books appear, when the
 * asset is left out, which amounts the families reach and how the method is abbreviated. Most
 * cases build an AssetInput by hand with kept_book() and run it through project(); one starts from
 * stored records and goes through the record adapter first. Dates are MMDDYY numbers, so 10188 is
 * 1 January 1988, and total(n) is the depreciation accumulated through year n.
 */
#include "projection/compute/project_asset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/records/register_fixture.h"
#include "projection/compute/projection_test_support.h"
#include "projection/compute/record_adapter.h"

namespace veldar::projection::compute {
namespace {

using testing::settings;

// Section 179 or salvage, the percentage, the months of life and the adjustment stay 0 unless a
// test sets them; "N" asks for neither bonus nor allowance.
BookInput kept_book(char method, int life, double cost) {
  BookInput book;
  book.kept = true;
  book.method_code = method;
  book.life_years = life;
  book.book_cost = cost;
  book.listed_or_bonus = 'N';
  return book;
}

AssetProjection project(const AssetInput& asset, const ProjectionSettings& s = settings()) {
  // The {} stands for user tables without any lengths set. It is a temporary bound to a reference
  // member and lives until the end of the full expression, which covers the call; a
  // ProjectionTables kept longer needs a named object, as `user` is further down.
  return project_asset(asset, s, ProjectionTables{testing::projection_tables(), {}});
}

TEST(ProjectAsset, KeptBooksInBookOrder) {
  AssetInput asset;
  asset.acquisition_date = 10188;
  asset.property_type = 'P';
  asset.books[0] = kept_book('Z', 5, 10000);
  asset.books[1] = kept_book('Q', 5, 10000);  // not kept: never looked at
  asset.books[1].kept = false;
  asset.books[2] = kept_book('S', 5, 6000);
  asset.books[4] = kept_book('N', 5, 3000);
  asset.books[4].sec179_or_salvage = 500;
  const AssetProjection result = project(asset);
  ASSERT_FALSE(result.left_out);
  // Books 1, 3 and 5. Book 2 is switched off above and book 4 was never filled in, so its `kept`
  // is still false.
  ASSERT_EQ(result.books.size(), 3u);
  EXPECT_EQ(result.books[0].book, 1);
  EXPECT_EQ(result.books[0].abbreviation, "mACRS");
  // Five years of life end in year 6, because year 1 takes only half a year.
  EXPECT_DOUBLE_EQ(result.books[0].total(6), 10000);
  EXPECT_EQ(result.books[1].book, 3);
  EXPECT_EQ(result.books[1].abbreviation, "S-Sln");
  // Method "N": the basis cost - S and no yearly values.
  EXPECT_EQ(result.books[2].book, 5);
  EXPECT_EQ(result.books[2].abbreviation, "None ");
  EXPECT_DOUBLE_EQ(result.books[2].basis, 2500);
  EXPECT_EQ(result.books[2].last_year(), 0);
}

// Book 1 could be projected on its own and is already gathered when book 4 fails on "Q"; its
// result has to go as well.
TEST(ProjectAsset, OneBookOutsideTheCatalogueLeavesTheAssetOut) {
  AssetInput asset;
  asset.acquisition_date = 10188;
  asset.property_type = 'P';
  asset.books[0] = kept_book('Z', 5, 10000);
  asset.books[3] = kept_book('Q', 5, 10000);
  const AssetProjection result = project(asset);
  EXPECT_TRUE(result.left_out);
  EXPECT_TRUE(result.books.empty());
}

// An acquisition date field that holds no date (a damaged record) leaves the
// asset out instead of deriving dates from it; -1.7e34 once overflowed the
// conversion of its month to an integer.
TEST(ProjectAsset, DamagedAcquisitionDateLeavesTheAssetOut) {
  // The values fail in different ways: far out of range on both sides, a small negative, a month
  // of 13, and the two that are not finite numbers.
  for (float date : {-1.70139e34f, 1e30f, -1.0f, 130000.0f, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity()}) {
    AssetInput asset;
    asset.acquisition_date = date;
    asset.property_type = 'P';
    asset.books[0] = kept_book('Z', 5, 10000);
    EXPECT_TRUE(project(asset).left_out) << date;
    // project_book() makes its own date check before deriving anything, so it is tried separately
    // from project_asset().
    EXPECT_FALSE(
        project_book(asset, 1, settings(), ProjectionTables{testing::projection_tables(), {}}))
        << date;
  }
  // The counterpart: 31 December 1999, the largest MMDDYY value that is a date, must still be
  // accepted.
  AssetInput asset;
  asset.acquisition_date = 123199;
  asset.property_type = 'P';
  asset.books[0] = kept_book('Z', 5, 10000);
  EXPECT_FALSE(project(asset).left_out);
}

TEST(ProjectAsset, LeftOutVerdicts) {
  struct Case {
    char method;
    int life;
    int months;
    char property_type;
  };
  // In turn: a life "Z" has no entry for, a property type "U" does not go with, a user table of no
  // length, two methods with a life of 0, and "K", which has an abbreviation on the report but
  // cannot be projected.
  for (const Case& c : {Case{'Z', 6, 0, 'P'}, Case{'U', 5, 0, 'H'}, Case{'3', 5, 0, 'P'},
                        Case{'D', 0, 0, 'P'}, Case{'Y', 0, 0, 'P'}, Case{'K', 5, 0, 'P'}}) {
    AssetInput asset;
    asset.acquisition_date = 10188;
    asset.property_type = c.property_type;
    asset.books[0] = kept_book(c.method, c.life, 1000);
    asset.books[0].life_months = c.months;
    // Gives "D" a usable rate, so that its life of 0 is what leaves the asset out.
    asset.books[0].db_percent = 200;
    EXPECT_TRUE(project(asset).left_out) << c.method << c.life;
  }
}

TEST(ProjectAsset, LuxuryAutomobileOf1987) {
  // Projected as "Z" at 200 per cent with the 1987 caps under flag "A":
  // 6/12 of 8000 capped to 2560.
  AssetInput asset;
  asset.acquisition_date = 30187;
  asset.property_type = 'P';
  asset.books[0] = kept_book('L', 5, 20000);
  asset.books[0].listed_or_bonus = 'A';
  const AssetProjection result = project(asset);
  ASSERT_EQ(result.books.size(), 1u);
  // The report shows the letter entered, although the amounts are those of "Z".
  EXPECT_EQ(result.books[0].abbreviation, "Luxry");
  EXPECT_DOUBLE_EQ(result.books[0].total(1), 2560);
}

// An adjustment of month 0 and amount 100 in year 1: added by the
// declining-balance and straight-line families only.
TEST(ProjectAsset, MonthZeroAdjustmentByFamily) {
  struct Case {
    char method;
    int life;
    double first_year;
  };
  // A three-year table behind the letter "0" whose first rate is .5, which makes year 1 of 10000
  // come to 5000.
  methods::UserTableLengths lengths{};
  lengths[0] = 3;
  methods::UserRateTables user(lengths);
  user.set_rate(1, 1, .5f);
  // The first three expect the 100 on top of the regular amount; the other four expect the regular
  // amount alone. The adjustment date is left at 0, which is what makes its month 0.
  for (const Case& c : {Case{'Z', 5, 2000 + 100},  // 6/12 of 4000
                        Case{'D', 5, 4000 + 100},  // full year of R(.4 x 10000)
                        Case{'S', 5, 2000 + 100},  // FM = 12 of 2000
                        Case{'A', 5, 1500},        // acrs_5: .15
                        Case{'Y', 4, 4000},        // 4/10 of 10000
                        Case{'L', 3, 2500},        // acrs_3 .25, within the 3200 limit
                        Case{'0', 3, 5000}}) {     // user table .5
    AssetInput asset;
    asset.acquisition_date = 10186;
    asset.property_type = 'P';
    asset.books[0] = kept_book(c.method, c.life, 10000);
    // Needed by "D", whose yearly rate is 200 per cent over 5 years, or .4.
    asset.books[0].db_percent = 200;
    asset.books[0].adjustment_amount = 100;
    const AssetProjection result =
        project_asset(asset, settings(), ProjectionTables{testing::projection_tables(), user});
    ASSERT_EQ(result.books.size(), 1u) << c.method;
    EXPECT_DOUBLE_EQ(result.books[0].total(1), c.first_year) << c.method;
  }
}

TEST(ProjectAsset, DisposedAssetProjectedToTheEnd) {
  // The input carries no disposal date: the projection never shortens a life.
  AssetInput asset;
  asset.acquisition_date = 10188;
  asset.property_type = 'P';
  asset.books[0] = kept_book('Z', 5, 10000);
  EXPECT_EQ(project(asset).books[0].last_year(), 6);
}

// Nor with the special allowance: a 10,000 "Z" of 5 years placed in service
// on 1 July 2023 with "B" (80 %) and disposed of on 15 June 2024, in year 2.
// A = 8000, regular on 2000 (20, 32, 19.2, 11.52, 11.52, 5.76 %): 8400, 9040,
// 9424, 9654.40, 9884.80, then 10000 in year 6.
TEST(ProjectAsset, DisposedAssetWithTheAllowanceProjectedToTheEnd) {
  // Built as stored records because AssetInput has no field for a disposal: this shows that the
  // adapter lets neither the date nor the flag through to the projection.
  const records::AssetRecords records =
      records::testing::AssetBuilder()
          .number(7)
          .acquired(70123)
          .property_type("P")
          .disposal_date(61524)
          .disposal_flag("Y")
          .book(records::BookNumber::kIrs, records::testing::BookFields()
                                               .cost(10000)
                                               .method("Z")
                                               .life_years(" 5")
                                               .life_months(" 0")
                                               .listed_or_bonus("B"))
          .build();
  // Only book 1 is kept, hence the single result below. A fiscal year ending in December puts the
  // disposal of June 2024 in year 2.
  const records::CompanyRecord company =
      records::testing::CompanyBuilder().books_kept("YNNNN").fiscal_year_end_month("12").build();
  const AssetProjection result = project(
      asset_input(records, company), projection_settings(company, false, records::CenturyWindow()));
  ASSERT_FALSE(result.left_out);
  ASSERT_EQ(result.books.size(), 1u);
  const BookProjection& book = result.books[0];
  EXPECT_DOUBLE_EQ(book.special_allowance, 8000);
  EXPECT_THAT(testing::totals_of(book),
              ::testing::Pointwise(::testing::DoubleNear(1e-6),
                                   std::vector<double>{8400, 9040, 9424, 9654.40, 9884.80, 10000}));
}

TEST(MethodAbbreviation, FiveCharacters) {
  EXPECT_EQ(method_abbreviation('D', 200), "D200 ");
  // Of a percentage of four digits the first three are shown; the width alone would not explain
  // this, as "C1500" has five characters.
  EXPECT_EQ(method_abbreviation('C', 1500), "C150 ");
  EXPECT_EQ(method_abbreviation('D', 50), "D50  ");
  EXPECT_EQ(method_abbreviation('T', 0), "SLtbl");
  EXPECT_EQ(method_abbreviation('M', 0), "ModSL");
  // The leading blank belongs to the text; padding is added only at the end.
  EXPECT_EQ(method_abbreviation('O', 0), " Own ");
  EXPECT_EQ(method_abbreviation('I', 0), "LowIn");
  EXPECT_EQ(method_abbreviation('U', 0), "TxPrf");
  EXPECT_EQ(method_abbreviation('V', 0), "ADS  ");
  EXPECT_EQ(method_abbreviation('H', 0), "H-Sln");
  EXPECT_EQ(method_abbreviation(' ', 0), "None ");
  EXPECT_EQ(method_abbreviation('7', 0), "Cust7");
  EXPECT_EQ(method_abbreviation('K', 0), " Own ");
}

}  // namespace
}  // namespace veldar::projection::compute
