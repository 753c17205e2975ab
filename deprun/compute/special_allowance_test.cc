// The tax law after 1990 in the depreciation run, through the whole
// computation: the special allowance at each rate and on both sides of its
// cut-off dates, on its own and after Section 179, on the books the law
// lets take it and (with the reason) on those it does not; 39-year
// buildings; cars held to the caps of their year, with and without the
// allowance; a disposal in year 2 and a short year. Every amount is worked
// by hand in the comments (a 5-year "Z" runs 20, 32, 19.2, 11.52, 11.52 and
// 5.76 per cent; a 7-year "H" half a year, then a seventh a year).
#include "deprun/compute/special_allowance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deprun/compute/compute_asset.h"

namespace veldar::deprun::compute {
namespace {

class TaxLawRun : public ::testing::Test {
 protected:
  ComputationResult compute(const ComputationInput& in) const {
    return compute_asset(in, RateSources{tables_, user_tables_});
  }

  // A calendar-year company's book: `acquired` MMDDYY, read through the
  // default century window (00-49 are 2000-2049).
  static ComputationInput asset(char method, int life, double cost, double acquired, char flag,
                                char property_type = 'P') {
    ComputationInput in;
    in.book.cost = cost;
    in.book.method_code = method;
    in.book.life_years = life;
    in.book.listed_or_bonus = flag;
    in.asset.acquisition_date = acquired;
    in.asset.property_type = property_type;
    in.company.fiscal_year_end_month = 12;
    return in;
  }

  static ComputationInput as_of(ComputationInput in, int month, int year) {
    in.run.as_of_month = month;
    in.run.as_of_year = year;
    return in;
  }

  // Final runs at every December from `first_year` on, the written values
  // read back by the next run.
  std::vector<ComputationResult> december_runs(ComputationInput in, int first_year,
                                               int years) const {
    std::vector<ComputationResult> out;
    for (int year = first_year; year < first_year + years; ++year) {
      const ComputationResult r = compute(as_of(in, 12, year % 100));
      out.push_back(r);
      if (r.is_skipped()) return out;
      in.book.total_depreciation = r.total;
      in.book.ytd_depreciation = r.ytd;
      in.book.last_dep_date = r.last_dep_date_new;
    }
    return out;
  }

  void expect_totals(const ComputationInput& in, int first_year,
                     const std::vector<double>& totals) const {
    const std::vector<ComputationResult> runs =
        december_runs(in, first_year, static_cast<int>(totals.size()));
    ASSERT_EQ(runs.size(), totals.size());
    for (std::size_t i = 0; i < totals.size(); ++i) {
      ASSERT_FALSE(runs[i].is_skipped()) << "year " << i + 1;
      EXPECT_DOUBLE_EQ(runs[i].total, totals[i])
          << "year " << i + 1 << " (" << first_year + i << ")";
    }
  }

  methods::RateTables tables_ = methods::RateTables::for_depreciation_run();
  methods::UserRateTables user_tables_;
};

TEST_F(TaxLawRun, ALaptopOf2024TakesSixtyPerCentThenMacrsOnTheRest) {
  // 3,000 on 15 March 2024, "B": 60 % is 1,800; 1,200 left at 20 % for the
  // half year: 240. Then 384.00, 230.40, 138.24, 138.24, 69.12.
  const ComputationInput in = asset('Z', 5, 3000, 31524, 'B');
  expect_totals(in, 2024, {2040, 2424, 2654.40, 2792.64, 2930.88, 3000});
  const ComputationResult first = compute(as_of(in, 12, 24));
  EXPECT_DOUBLE_EQ(first.special_allowance, 1800);
  EXPECT_DOUBLE_EQ(first.special_allowance_in_ytd, 1800);
  EXPECT_DOUBLE_EQ(first.ytd, 2040);
  EXPECT_TRUE(first.special_allowance_asked);
  // The next year it is in the prior total only.
  ComputationInput second = as_of(in, 12, 25);
  second.book.total_depreciation = 2040;
  second.book.last_dep_date = 1224;
  const ComputationResult r = compute(second);
  EXPECT_DOUBLE_EQ(r.special_allowance, 1800);
  EXPECT_DOUBLE_EQ(r.special_allowance_in_ytd, 0);
  // Through June of the first year: the allowance whole and 4 of the 10
  // months held of the half-year 240: 96.
  EXPECT_DOUBLE_EQ(compute(as_of(in, 6, 24)).ytd, 1896);
}

TEST_F(TaxLawRun, EachRateAndTheCutOffDatesOnBothSides) {
  struct Case {
    const char* what;
    char flag;
    double acquired;  // MMDDYY
    double first_year;
  };
  // A 5-year "Z" of 10,000: the allowance A, then 20 % of what is left for
  // the half year, (10,000 - A) x 0.2.
  const Case cases[] = {
      {"20 %", '2', 60119, 2000 + 1600},
      {"30 %", '3', 60119, 3000 + 1400},
      {"40 %", '4', 60119, 4000 + 1200},
      {"50 %", '5', 60119, 5000 + 1000},
      {"60 %", '6', 60119, 6000 + 800},
      {"80 %", '8', 60119, 8000 + 400},
      {"100 %", 'F', 60119, 10000},
      {"27 September 2017: 50 %", 'B', 92717, 5000 + 1000},
      {"28 September 2017: 100 %", 'B', 92817, 10000},
      {"19 January 2025: 40 %", 'B', 11925, 4000 + 1200},
      {"20 January 2025: 100 %", 'B', 12025, 10000},
      {"31 December 2022: 100 %", 'B', 123122, 10000},
      {"1 January 2023: 80 %", 'B', 10123, 8000 + 400},
      {"2006: none by date", 'B', 60106, 2000},
  };
  for (const Case& c : cases) {
    const int year = static_cast<int>(c.acquired) % 100;
    const ComputationResult r = compute(as_of(asset('Z', 5, 10000, c.acquired, c.flag), 12, year));
    ASSERT_FALSE(r.is_skipped()) << c.what;
    EXPECT_DOUBLE_EQ(r.ytd, c.first_year) << c.what;
  }
}

TEST_F(TaxLawRun, SectionOneSeventyNineThenTheAllowanceThenMacrsOnOneAsset) {
  // 10,000 with 2,000 of Section 179 on 1 July 2023, "B" (80 %): basis
  // 8,000; allowance 6,400; 1,600 left: 320 for the half year. Year 2:
  // 32 % of 1,600, 512.00.
  ComputationInput in = asset('Z', 5, 10000, 70123, 'B');
  in.book.sec179_or_salvage = 2000;
  const ComputationResult r = compute(as_of(in, 12, 23));
  EXPECT_DOUBLE_EQ(r.basis, 8000);
  EXPECT_EQ(r.basis_marker, '#');
  EXPECT_DOUBLE_EQ(r.section179, 2000);
  EXPECT_DOUBLE_EQ(r.special_allowance, 6400);
  EXPECT_DOUBLE_EQ(r.ytd, 6720);
  expect_totals(in, 2023, {6720, 7232, 7539.20});
}

TEST_F(TaxLawRun, StraightLineElectionsTakeItToo) {
  // "H" furniture of 7,000 on 5 May 2023, "B": 80 % is 5,600; 1,400 over
  // 7 years, 200 a year, half of it in the first: 5,700, then 5,900.
  expect_totals(asset('H', 7, 7000, 50523, 'B'), 2023, {5700, 5900, 6100});
  // "M" of 2022, 100 %: all of it in the first year.
  expect_totals(asset('M', 5, 5000, 91522, 'B'), 2022, {5000, 5000});
}

TEST_F(TaxLawRun, AnAllowanceOfTheWholeBasisLeavesNothingAndNoSwitchMarked) {
  // Furniture of 2022 at 100 %: 12,000 in 2022; the later years take
  // nothing and show no switch to straight line.
  const auto runs = december_runs(asset('Z', 7, 12000, 60122, 'B'), 2022, 4);
  ASSERT_EQ(runs.size(), 4U);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_DOUBLE_EQ(runs[i].total, 12000) << "year " << i + 1;
    EXPECT_EQ(std::string(runs[i].switch_marker), "  ") << "year " << i + 1;
  }
  EXPECT_DOUBLE_EQ(runs[3].run, 0);
}

TEST_F(TaxLawRun, BooksTheLawDoesNotLetTakeItComputeAsBeforeAndSayWhy) {
  struct Case {
    const char* what;
    ComputationInput in;
    const char* reason_part;
  };
  ComputationInput rental = asset('Z', 27, 275000, 70123, 'B', 'R');
  rental.book.life_months = 6;
  ComputationInput rental_plain = rental;
  rental_plain.book.listed_or_bonus = ' ';
  ComputationInput ads = asset('V', 5, 5000, 70123, 'B');
  ComputationInput ads_plain = ads;
  ads_plain.book.listed_or_bonus = ' ';
  ComputationInput books = asset('D', 5, 5000, 70123, 'B');
  books.book.db_percent = 200;
  ComputationInput books_plain = books;
  books_plain.book.listed_or_bonus = ' ';
  ComputationInput digits = asset('Y', 5, 5000, 70123, '8');
  ComputationInput digits_plain = digits;
  digits_plain.book.listed_or_bonus = ' ';
  ComputationInput tables = asset('A', 5, 5000, 70123, 'B');
  ComputationInput tables_plain = tables;
  tables_plain.book.listed_or_bonus = ' ';
  const Case cases[] = {
      {"a 27.5-year rental", rental, "over 20 years"},
      {"ADS", ads, "takes no special allowance"},
      {"declining balance of the books", books, "takes no special allowance"},
      {"sum of the years' digits", digits, "takes no special allowance"},
      {"the tables of ACRS", tables, "takes no special allowance"},
  };
  const ComputationInput plain[] = {rental_plain, ads_plain, books_plain, digits_plain,
                                    tables_plain};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const ComputationResult r = compute(as_of(c.in, 12, 24));
    const ComputationResult p = compute(as_of(plain[i], 12, 24));
    ASSERT_FALSE(r.is_skipped()) << c.what;
    EXPECT_DOUBLE_EQ(r.special_allowance, 0) << c.what;
    EXPECT_TRUE(r.special_allowance_asked) << c.what;
    EXPECT_NE(std::string(r.special_allowance_reason).find(c.reason_part), std::string::npos)
        << c.what << ": " << r.special_allowance_reason;
    EXPECT_DOUBLE_EQ(r.total, p.total) << c.what;
    EXPECT_DOUBLE_EQ(r.ytd, p.ytd) << c.what;
  }
}

TEST_F(TaxLawRun, ABuildingOf39YearsByItsMonthPlacedInService) {
  // 390,000 (10,000 a year) placed in service in 1995 in January, June and
  // December: the first year counts the month as half, (12 - month + 0.5)
  // / 12 of 10,000; years 2 to 39 10,000; year 40 what is left, the other
  // half month and the months before the first.
  struct Case {
    double acquired;
    double year_1;  // year 40 takes the rest of the 390,000: 10,000 - year_1
  };
  const Case cases[] = {
      {11595, 9583.33},  // 11.5 / 12
      {61595, 5416.67},  // 6.5 / 12
      {121595, 416.67},  // 0.5 / 12
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acquired);
    const ComputationInput in = asset('Z', 39, 390000, c.acquired, ' ', 'R');
    const ComputationResult first = compute(as_of(in, 12, 95));
    ASSERT_FALSE(first.is_skipped());
    EXPECT_DOUBLE_EQ(first.ytd, c.year_1);
    EXPECT_DOUBLE_EQ(first.basis, 390000);
    // Year 2, 1996; year 39, 2033; year 40, 2034; the year after, nothing.
    ComputationInput later = in;
    later.book.last_dep_date = 1295;
    later.book.total_depreciation = c.year_1;
    EXPECT_DOUBLE_EQ(compute(as_of(later, 12, 96)).total, c.year_1 + 10000);
    later.book.last_dep_date = 1232;
    later.book.total_depreciation = c.year_1 + 37 * 10000;
    const ComputationResult y39 = compute(as_of(later, 12, 33));
    EXPECT_DOUBLE_EQ(y39.total, c.year_1 + 38 * 10000);
    later.book.last_dep_date = 1233;
    later.book.total_depreciation = y39.total;
    const ComputationResult y40 = compute(as_of(later, 12, 34));
    EXPECT_DOUBLE_EQ(y40.total, 390000);
    EXPECT_DOUBLE_EQ(y40.ytd, 10000 - c.year_1);
  }
  // "B" on the building: no allowance, the reason said.
  const ComputationResult r = compute(as_of(asset('Z', 39, 390000, 11524, 'B', 'R'), 12, 24));
  EXPECT_DOUBLE_EQ(r.ytd, 9583.33);
  EXPECT_NE(std::string(r.special_allowance_reason).find("over 20 years"), std::string::npos);
}

TEST_F(TaxLawRun, CarsAreHeldToTheCapsOfTheirYear) {
  // "A" of 2018, 60,000: 12,000 -> 10,000; 20,000 -> 16,000; 13,600 ->
  // 9,600; then 5,760 a year (the schedule gives more) to the basis.
  expect_totals(asset('Z', 5, 60000, 60118, 'A'), 2018,
                {10000, 26000, 35600, 41360, 47120, 52880, 58640, 60000});
  // "A" of 2023, 80,000: 16,000 -> 12,200; 27,120 -> 19,500; 19,320 ->
  // 11,700; then 6,960 a year: 50,360 ... 78,200, and 1,800.
  expect_totals(asset('Z', 5, 80000, 40123, 'A'), 2023,
                {12200, 31700, 43400, 50360, 57320, 64280, 71240, 78200, 80000});
  // "A" of 2026, 80,000: 12,300, 19,800, 11,900, then 7,160 a year.
  expect_totals(asset('Z', 5, 80000, 30126, 'A'), 2026,
                {12300, 32100, 44000, 51160, 58320, 65480, 72640, 79800, 80000});
}

TEST_F(TaxLawRun, CarsWithTheAllowanceTheLawsWay) {
  // "C" of 2023, 50,000: 80 % is 40,000; 10,000 left runs 2,000, 3,200,
  // 1,920, 1,152, 1,152, 576. Year 1, 42,000 held to 20,200; years 2-6
  // under their caps; the 21,800 held back at 6,960 a year after.
  const ComputationInput sedan = asset('Z', 5, 50000, 40123, 'C');
  expect_totals(sedan, 2023,
                {20200, 23400, 25320, 26472, 27624, 28200, 35160, 42120, 49080, 50000});
  // What of the 40,000 the year-1 cap lets through.
  EXPECT_DOUBLE_EQ(compute(as_of(sedan, 12, 23)).special_allowance, 20200);
  // "C" of 2026, 60,000: 100 %; 20,300 in year 1, nothing in years 2-6,
  // then 7,160 a year: 27,460 in 2032 ... 56,100 in 2036, 60,000 in 2037.
  expect_totals(
      asset('Z', 5, 60000, 30126, 'C'), 2026,
      {20300, 20300, 20300, 20300, 20300, 20300, 27460, 34620, 41780, 48940, 56100, 60000});
  // "C" of 2018 (100 % after 27 September 2017), 30,000: 18,000, then
  // 5,760 a year from year 7: 23,760, 29,520, 30,000.
  expect_totals(asset('Z', 5, 30000, 60118, 'C'), 2018,
                {18000, 18000, 18000, 18000, 18000, 18000, 23760, 29520, 30000});
  // "C" of 2006 has no allowance: a car of 2006 as "A" (2,960 / 4,800 /
  // 2,850 / 1,775) on 20,000: 4,000 -> 2,960; 6,816 -> 4,800.
  expect_totals(asset('Z', 5, 20000, 60106, 'C'), 2006, {2960, 7760});
}

TEST_F(TaxLawRun, ADisposalInTheSecondYearAndAShortFirstYear) {
  // The laptop of 2024 sold on 15 June 2025: the half year of 384.00,
  // 192.00, on top of 2,040.
  ComputationInput sold = as_of(asset('Z', 5, 3000, 31524, 'B'), 12, 25);
  sold.asset.disposal_date = 61525;
  sold.book.total_depreciation = 2040;
  sold.book.last_dep_date = 1224;
  const ComputationResult r = compute(sold);
  EXPECT_EQ(r.disposal_marker, '*');
  EXPECT_DOUBLE_EQ(r.ytd, 192);
  EXPECT_DOUBLE_EQ(r.total, 2232);
  // Bought and sold in the same year: no allowance.
  ComputationInput flipped = as_of(asset('Z', 5, 3000, 31524, 'B'), 12, 24);
  flipped.asset.disposal_date = 101524;
  const ComputationResult f = compute(flipped);
  EXPECT_DOUBLE_EQ(f.special_allowance, 0);
  EXPECT_NE(std::string(f.special_allowance_reason).find("same fiscal year"), std::string::npos);
  // A short first year, July to December 2024, the laptop bought on 1 August:
  // the allowance whole, the half-year 240 for 6 of the 12 months: 120.
  ComputationInput short_year = as_of(asset('Z', 5, 3000, 80124, 'B'), 12, 24);
  short_year.run.short_year = true;
  short_year.run.short_year_begin_mmyy = 724;
  const ComputationResult s = compute(short_year);
  ASSERT_FALSE(s.is_skipped());
  EXPECT_DOUBLE_EQ(s.ytd, 1920);
  EXPECT_DOUBLE_EQ(s.special_allowance_in_ytd, 1800);
}

}  // namespace
}  // namespace veldar::deprun::compute
