/*
 * Checks the built-in rate tables cell by cell and as whole rows, for both the depreciation run's
 * set and the projection set. Shapes and row sums cover every table, hand-read cells and the IRS
 * percentages pin single rates, and the half-year tables are also derived from their formula. The
 * last tests cover lookups outside a table, the working row and the exact differences between the
 * two sets. The tests share two constant sets and change nothing, so they can run in any order. A
 * changed rate may have to be changed in several of these tests at once.
 */
#include "common/methods/rate_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace veldar::methods {
namespace {

// The static set is built on the first call and kept until the program ends, so the many lookups
// in the loops below share one load and the returned reference stays valid.
const RateTables& run_set() {
  static const RateTables tables = RateTables::for_depreciation_run();
  return tables;
}

const RateTables& projection_set() {
  static const RateTables tables = RateTables::for_projection();
  return tables;
}

// The rates are singles but add up as doubles, so the sum carries little more than the rounding of
// each stored rate. A month outside 1..12 of a monthly table gives an empty row and so a sum of 0.
double row_sum(const RateTables& tables, Table table, int month) {
  double sum = 0;
  for (float r : tables.row(table, month)) sum += r;
  return sum;
}

TEST(RateTables, EveryTableHoldsRowsTimesYearsCells) {
  struct Shape {
    int rows;
    int years;
  };
  // Tables that spread a part year over both ends hold one year more than their name says, for the
  // remainder: sl_hy_3 has 4 years, acrs_real_15 has 16. The first four tables hold exactly 3, 5,
  // 10 and 15 years.
  const std::map<Table, Shape> expected = {
      {Table::acrs_3, {1, 3}},
      {Table::acrs_5, {1, 5}},
      {Table::acrs_10, {1, 10}},
      {Table::acrs_15_utility, {1, 15}},
      {Table::sl_hy_3, {1, 4}},
      {Table::sl_hy_5, {1, 6}},
      {Table::sl_hy_10, {1, 11}},
      {Table::sl_hy_12, {1, 13}},
      {Table::sl_hy_15, {1, 16}},
      {Table::sl_hy_25, {1, 26}},
      {Table::sl_hy_35, {1, 36}},
      {Table::sl_hy_45, {1, 46}},
      {Table::acrs_real_15, {12, 16}},
      {Table::acrs_real_18_fm, {12, 19}},
      {Table::acrs_real_18_mm, {12, 19}},
      {Table::acrs_real_19, {12, 20}},
      {Table::acrs_lowinc_15, {12, 16}},
      {Table::acrs_lowinc_15_200, {12, 16}},
      {Table::sl_real_15, {12, 16}},
      {Table::sl_real_18_fm, {12, 19}},
      {Table::sl_real_18_fm_h, {12, 19}},
      {Table::sl_real_18_mm, {12, 19}},
      {Table::sl_real_19_mm, {12, 20}},
      {Table::sl_real_19_fm, {12, 20}},
      {Table::sl_real_35_mm, {12, 36}},
      {Table::sl_real_35_fm, {12, 36}},
      {Table::sl_real_35_early, {12, 36}},
      {Table::sl_real_35_early_h, {12, 36}},
      {Table::sl_real_45_mm, {12, 46}},
      {Table::sl_real_45_fm, {12, 46}},
      {Table::sl_real_15_h, {12, 16}},
  };
  // A new table fails here until it gets a line in the map. ASSERT stops the test before
  // expected.at would throw for the missing key.
  ASSERT_EQ(all_tables().size(), expected.size());
  for (Table table : all_tables()) {
    SCOPED_TRACE(table_name(table));
    const Shape& shape = expected.at(table);
    EXPECT_EQ(table_rows(table), shape.rows);
    EXPECT_EQ(table_years(table), shape.years);
    for (int month = 1; month <= shape.rows; ++month) {
      EXPECT_EQ(run_set().row(table, month).size(), static_cast<std::size_t>(shape.years));
    }
  }
}

// The first and last tables of the enum are among the four, so a list of names shifted against the
// enum shows up.
TEST(RateTables, NamesAreTheDevelopersNames) {
  EXPECT_EQ(table_name(Table::acrs_3), "acrs_3");
  EXPECT_EQ(table_name(Table::acrs_lowinc_15_200), "acrs_lowinc_15_200");
  EXPECT_EQ(table_name(Table::sl_real_35_early_h), "sl_real_35_early_h");
  EXPECT_EQ(table_name(Table::sl_real_15_h), "sl_real_15_h");
}

// The sums catch a slip in typing a row. As published, a few rows do not
// come to 100 per cent; VLLIFE's changed cells bring four of them to 1.00 and
// put one rate too many into month 1 of sl_real_19_fm.
double expected_run_sum(Table table, int month) {
  // The unit of this table is .001, so one cell off by a unit shows in the sum. Row 4 has .046 in
  // year 13 where the projection set has .045, hence 1.001; row 10 has .045 in year 12 against
  // .046, hence 0.999.
  if (table == Table::acrs_lowinc_15_200 && month == 4) return 1.001;
  if (table == Table::acrs_lowinc_15_200 && month == 10) return 0.999;
  // Years 21 to 23 each hold .029 where the projection set has .028, in every row: three units too
  // many.
  if (table == Table::sl_real_35_mm) return 1.003;
  // Year 12 holds .023 against .022 in the projection set, one unit too many in every row.
  if (table == Table::sl_real_45_mm) return 1.001;
  return 1.0;
}

double expected_projection_sum(Table table, int month) {
  // Year 13 is .053 here against .052 in the run's set, whose row sums to 1.
  if (table == Table::sl_real_19_fm && month == 1) return 1.001;
  return 1.0;
}

TEST(RateTables, RowsSumAsPublished) {
  for (Table table : all_tables()) {
    for (int month = 1; month <= table_rows(table); ++month) {
      SCOPED_TRACE(testing::Message() << table_name(table) << " month " << month);
      // The tolerance of 1e-6 is far above the rounding of up to 46 singles and a thousandth of
      // the smallest unit, .001, so a single wrong unit still fails.
      EXPECT_NEAR(row_sum(run_set(), table, month), expected_run_sum(table, month), 1e-6);
      EXPECT_NEAR(row_sum(projection_set(), table, month), expected_projection_sum(table, month),
                  1e-6);
    }
  }
}

struct Cell {
  Table table;
  int month;  // ignored for one-row tables
  int year;
  double value;
};

// Cells read off the published rows by hand, the a x n runs counted out.
const Cell kRunCells[] = {
    {Table::acrs_3, 1, 1, .25},
    {Table::acrs_3, 1, 2, .38},
    {Table::acrs_3, 1, 3, .37},
    {Table::acrs_5, 1, 1, .15},
    {Table::acrs_5, 1, 2, .22},
    {Table::acrs_5, 1, 5, .21},
    {Table::acrs_10, 1, 1, .08},
    {Table::acrs_10, 1, 3, .12},
    {Table::acrs_10, 1, 6, .10},
    {Table::acrs_10, 1, 7, .09},
    {Table::acrs_10, 1, 10, .09},
    {Table::acrs_15_utility, 1, 4, .08},
    {Table::acrs_15_utility, 1, 6, .07},
    {Table::acrs_15_utility, 1, 7, .06},
    {Table::acrs_15_utility, 1, 15, .06},
    {Table::sl_hy_3, 1, 1, .17},
    {Table::sl_hy_3, 1, 3, .33},
    {Table::sl_hy_3, 1, 4, .17},
    {Table::sl_hy_5, 1, 1, .1},
    {Table::sl_hy_5, 1, 3, .2},
    {Table::sl_hy_5, 1, 6, .1},
    {Table::sl_hy_10, 1, 1, .05},
    {Table::sl_hy_10, 1, 10, .1},
    {Table::sl_hy_10, 1, 11, .05},
    {Table::sl_hy_12, 1, 5, .09},
    {Table::sl_hy_12, 1, 6, .08},
    {Table::sl_hy_12, 1, 12, .08},
    {Table::sl_hy_12, 1, 13, .04},
    {Table::sl_hy_15, 1, 11, .07},
    {Table::sl_hy_15, 1, 12, .06},
    {Table::sl_hy_15, 1, 16, .03},
    {Table::sl_hy_25, 1, 1, .02},
    {Table::sl_hy_25, 1, 25, .04},
    {Table::sl_hy_25, 1, 26, .02},
    {Table::sl_hy_35, 1, 31, .03},
    {Table::sl_hy_35, 1, 32, .02},
    {Table::sl_hy_35, 1, 36, .01},
    {Table::sl_hy_45, 1, 1, .011},
    {Table::sl_hy_45, 1, 11, .023},
    {Table::sl_hy_45, 1, 12, .022},
    {Table::sl_hy_45, 1, 45, .022},
    {Table::sl_hy_45, 1, 46, .011},
    {Table::acrs_real_15, 1, 1, .12},
    {Table::acrs_real_15, 1, 9, .06},
    {Table::acrs_real_15, 1, 10, .05},
    {Table::acrs_real_15, 1, 16, 0},
    {Table::acrs_real_15, 5, 6, .07},
    {Table::acrs_real_15, 5, 16, .02},
    {Table::acrs_real_15, 12, 2, .12},
    {Table::acrs_real_15, 12, 16, .05},
    {Table::acrs_real_18_fm, 1, 19, 0},
    {Table::acrs_real_18_fm, 2, 2, .09},
    {Table::acrs_real_18_fm, 9, 3, .09},
    {Table::acrs_real_18_fm, 9, 4, .08},
    {Table::acrs_real_18_fm, 12, 12, .05},
    {Table::acrs_real_18_fm, 12, 13, .04},
    {Table::acrs_real_18_fm, 12, 19, .04},
    {Table::acrs_real_18_mm, 2, 17, .04},
    {Table::acrs_real_18_mm, 2, 18, .03},
    {Table::acrs_real_18_mm, 2, 19, .01},
    {Table::acrs_real_18_mm, 12, 1, .004},
    {Table::acrs_real_18_mm, 12, 19, .036},
    {Table::acrs_real_19, 1, 1, .088},
    {Table::acrs_real_19, 1, 20, .002},
    {Table::acrs_real_19, 6, 9, .045},
    {Table::acrs_real_19, 6, 10, .042},
    {Table::acrs_real_19, 6, 19, .042},
    {Table::acrs_real_19, 6, 20, .019},
    {Table::acrs_real_19, 12, 2, .092},
    {Table::acrs_real_19, 12, 20, .04},
    {Table::acrs_lowinc_15, 1, 1, .13},
    {Table::acrs_lowinc_15, 1, 16, 0},
    {Table::acrs_lowinc_15, 10, 14, .05},
    {Table::acrs_lowinc_15, 10, 15, .04},
    {Table::acrs_lowinc_15, 10, 16, .03},
    {Table::acrs_lowinc_15, 12, 5, .09},
    {Table::acrs_lowinc_15, 12, 16, .04},
    {Table::acrs_lowinc_15_200, 1, 1, .133},
    {Table::acrs_lowinc_15_200, 4, 13, .046},
    {Table::acrs_lowinc_15_200, 8, 14, .046},
    {Table::acrs_lowinc_15_200, 8, 15, .045},
    {Table::acrs_lowinc_15_200, 10, 12, .045},
    {Table::acrs_lowinc_15_200, 12, 16, .041},
    {Table::sl_real_15, 1, 10, .07},
    {Table::sl_real_15, 1, 11, .06},
    {Table::sl_real_15, 1, 16, 0},
    {Table::sl_real_15, 4, 1, .05},
    {Table::sl_real_15, 9, 16, .05},
    {Table::sl_real_15, 11, 16, .06},
    {Table::sl_real_18_fm, 1, 10, .06},
    {Table::sl_real_18_fm, 1, 11, .05},
    {Table::sl_real_18_fm, 1, 19, 0},
    {Table::sl_real_18_fm, 10, 19, .05},
    {Table::sl_real_18_fm, 12, 1, .005},
    {Table::sl_real_18_fm, 12, 11, .055},
    {Table::sl_real_18_fm, 12, 12, .05},
    {Table::sl_real_18_mm, 1, 1, .05},
    {Table::sl_real_18_mm, 1, 19, .01},
    {Table::sl_real_18_mm, 7, 1, .03},
    {Table::sl_real_18_mm, 11, 19, .05},
    {Table::sl_real_18_mm, 12, 1, .002},
    {Table::sl_real_18_mm, 12, 11, .058},
    {Table::sl_real_18_mm, 12, 19, .05},
    {Table::sl_real_19_mm, 1, 1, .05},
    {Table::sl_real_19_mm, 1, 13, .053},
    {Table::sl_real_19_mm, 1, 14, .052},
    {Table::sl_real_19_mm, 1, 20, .002},
    {Table::sl_real_19_mm, 12, 1, .002},
    {Table::sl_real_19_mm, 12, 20, .05},
    {Table::sl_real_19_fm, 1, 12, .053},
    {Table::sl_real_19_fm, 1, 13, .052},
    {Table::sl_real_19_fm, 1, 20, 0},
    {Table::sl_real_19_fm, 2, 1, .048},
    {Table::sl_real_19_fm, 2, 20, .004},
    {Table::sl_real_19_fm, 12, 1, .004},
    {Table::sl_real_19_fm, 12, 20, .048},
    {Table::sl_real_35_mm, 1, 1, .027},
    {Table::sl_real_35_mm, 1, 23, .029},
    {Table::sl_real_35_mm, 1, 24, .028},
    {Table::sl_real_35_mm, 1, 36, .002},
    {Table::sl_real_35_mm, 12, 1, .001},
    {Table::sl_real_35_mm, 12, 36, .028},
    {Table::sl_real_35_fm, 1, 20, .029},
    {Table::sl_real_35_fm, 1, 21, .028},
    {Table::sl_real_35_fm, 1, 36, 0},
    {Table::sl_real_35_fm, 2, 1, .026},
    {Table::sl_real_35_fm, 2, 36, .003},
    {Table::sl_real_35_fm, 5, 20, .029},
    {Table::sl_real_35_fm, 5, 21, .028},
    {Table::sl_real_35_fm, 12, 1, .002},
    {Table::sl_real_35_fm, 12, 36, .027},
    {Table::sl_real_35_early, 1, 30, .03},
    {Table::sl_real_35_early, 1, 31, .02},
    {Table::sl_real_35_early, 1, 36, 0},
    {Table::sl_real_35_early, 3, 1, .02},
    {Table::sl_real_35_early, 6, 36, .01},
    {Table::sl_real_35_early, 7, 1, .01},
    {Table::sl_real_35_early, 10, 36, .02},
    {Table::sl_real_35_early, 11, 1, .004},
    {Table::sl_real_35_early, 11, 31, .026},
    {Table::sl_real_35_early, 11, 32, .02},
    {Table::sl_real_35_early, 12, 1, .001},
    {Table::sl_real_35_early, 12, 31, .029},
    {Table::sl_real_35_early_h, 2, 36, 0},
    {Table::sl_real_35_early_h, 6, 36, .01},
    {Table::sl_real_35_early_h, 11, 1, .01},
    {Table::sl_real_35_early_h, 11, 31, .02},
    {Table::sl_real_35_early_h, 12, 1, .01},
    {Table::sl_real_45_mm, 1, 1, .021},
    {Table::sl_real_45_mm, 1, 12, .023},
    {Table::sl_real_45_mm, 1, 13, .022},
    {Table::sl_real_45_mm, 1, 46, .001},
    {Table::sl_real_45_mm, 10, 1, .005},
    {Table::sl_real_45_mm, 12, 46, .021},
    {Table::sl_real_45_fm, 1, 10, .023},
    {Table::sl_real_45_fm, 1, 11, .022},
    {Table::sl_real_45_fm, 1, 46, 0},
    {Table::sl_real_45_fm, 2, 1, .02},
    {Table::sl_real_45_fm, 2, 46, .003},
    {Table::sl_real_45_fm, 8, 1, .009},
    {Table::sl_real_45_fm, 8, 46, .014},
    {Table::sl_real_45_fm, 12, 1, .002},
    {Table::sl_real_45_fm, 12, 46, .021},
};

TEST(RateTables, CellsAsPublished) {
  for (const Cell& c : kRunCells) {
    SCOPED_TRACE(testing::Message()
                 << table_name(c.table) << " month " << c.month << " year " << c.year);
    // Held in single precision: .07 is the single nearest to 0.07.
    EXPECT_EQ(run_set().rate(c.table, c.month, c.year), static_cast<float>(c.value));
    // One-row tables are looked up a second time without a month, which must give the same rate. A
    // monthly table would give 0 there, so it is left out.
    if (table_rows(c.table) == 1) {
      EXPECT_EQ(run_set().rate(c.table, c.year), static_cast<float>(c.value));
    }
  }
}

// IRS cost recovery percentages (in per cent) as the statutory tables print
// them: personal property by recovery period, and the first recovery year of
// real property by the month placed in service.
TEST(RateTables, CostRecoveryAgreesWithTheIrsPercentages) {
  // The lists run by year, so index 0 is recovery year 1: acrs_3 year 2 is 38 / 100 = .38. The
  // tolerance of 1e-7 covers the gap between that double and the stored single.
  const std::vector<std::pair<Table, std::vector<double>>> personal = {
      {Table::acrs_3, {25, 38, 37}},
      {Table::acrs_5, {15, 22, 21, 21, 21}},
      {Table::acrs_10, {8, 14, 12, 10, 10, 10, 9, 9, 9, 9}},
      {Table::acrs_15_utility, {5, 10, 9, 8, 7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
  };
  for (const auto& [table, percents] : personal) {
    SCOPED_TRACE(table_name(table));
    for (std::size_t i = 0; i < percents.size(); ++i) {
      EXPECT_NEAR(run_set().rate(table, static_cast<int>(i) + 1), percents[i] / 100, 1e-7);
    }
  }
  // The index is now the month of the fiscal year, with the recovery year fixed at 1. Month 12 of
  // acrs_real_18_mm is 0.4 / 100 = .004.
  const std::vector<std::pair<Table, std::vector<double>>> first_year = {
      {Table::acrs_real_15, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {Table::acrs_real_18_mm, {9, 9, 8, 7, 6, 5, 4, 4, 3, 2, 1, 0.4}},
      {Table::acrs_real_19, {8.8, 8.1, 7.3, 6.5, 5.8, 5.0, 4.2, 3.5, 2.7, 1.9, 1.1, 0.4}},
  };
  for (const auto& [table, percents] : first_year) {
    SCOPED_TRACE(table_name(table));
    for (int month = 1; month <= 12; ++month) {
      EXPECT_NEAR(run_set().rate(table, month, 1), percents[month - 1] / 100, 1e-7);
    }
  }
}

// The optional straight-line tables spread the basis evenly over n years with
// a half year first and a half year after the last, in whole per cents (in
// thousandths over 45 years). Publication 946's straight-line half-year
// table (1/(2n), 1/n, ..., 1/(2n)) gives the same figures exactly for 5 and
// 10 years and 17, 33, 33, 17 for 3 years after rounding.
//
// In units u of the table (100 to the whole, 1000 over 45 years): each half
// year is u/(2n) rounded to the nearest unit (35 years: 100/70 = 1.43, so
// 1 %; 45 years: 1000/90 = 11.1, so 1.1 %); each whole year u/n rounded down
// or up, as the years must add up to the whole (35 years: 100/35 = 2.86, so
// 2 % or 3 %, thirty years of 3 % and four of 2 %; 25 years: exactly 4 %).
// The rates are singles: equal to the units within 1e-7.
TEST(RateTables, HalfYearTablesAreStraightLineWithHalfYears) {
  const std::pair<Table, int> tables[] = {
      {Table::sl_hy_3, 3},   {Table::sl_hy_5, 5},   {Table::sl_hy_10, 10}, {Table::sl_hy_12, 12},
      {Table::sl_hy_15, 15}, {Table::sl_hy_25, 25}, {Table::sl_hy_35, 35}, {Table::sl_hy_45, 45},
  };
  for (auto [table, n] : tables) {
    SCOPED_TRACE(table_name(table));
    // The checks below read years 1 to n + 1, and a missing year would read as 0, so a wrong size
    // ends the test here.
    ASSERT_EQ(table_years(table), n + 1);
    const int units = n == 45 ? 1000 : 100;
    const double unit = 1.0 / units;
    EXPECT_EQ(run_set().rate(table, 1), run_set().rate(table, n + 1));
    // Over 12 years 100 / 24 = 4.17 rounds to 4, so .04; over 3 years 100 / 6 = 16.67 rounds to
    // 17, so .17.
    EXPECT_NEAR(run_set().rate(table, 1), std::round(units / (2.0 * n)) * unit, 1e-7);
    double sum = run_set().rate(table, 1) + run_set().rate(table, n + 1);
    for (int year = 2; year <= n; ++year) {
      const double rate = run_set().rate(table, year);
      // Both operands have to stay int: over 12 years 100 / 12 gives 8, so down is .08 and the
      // rate may be .08 or .09.
      const double down = (units / n) * unit;  // u/n rounded down: a division of integers
      const bool rounded_down = std::abs(rate - down) < 1e-7;
      // When n divides the units evenly, as 5, 10 and 25 do, there is nothing to round and a rate
      // one unit higher is refused.
      const bool rounded_up = units % n != 0 && std::abs(rate - (down + unit)) < 1e-7;
      EXPECT_TRUE(rounded_down || rounded_up) << year << ": " << rate;
      sum += rate;
    }
    // Each year alone may be rounded either way; the sum fixes how many go up. Over 12 years the
    // halves take 4 + 4, leaving 92 for eleven years of 8 or 9, which only four 9s and seven 8s
    // give.
    EXPECT_NEAR(sum, 1.0, 1e-6);
  }
  for (int year = 1; year <= 6; ++year) {
    EXPECT_NEAR(run_set().rate(Table::sl_hy_5, year), (year == 1 || year == 6) ? .1 : .2, 1e-7);
  }
  for (int year = 1; year <= 11; ++year) {
    EXPECT_NEAR(run_set().rate(Table::sl_hy_10, year), (year == 1 || year == 11) ? .05 : .1, 1e-7);
  }
}

TEST(RateTables, IdenticalCopiesMatchTheirOriginals) {
  // The copies must match exactly, so a rate changed in one table has to be changed in its twin.
  // None of the four is among the cells listed for VLLIFE, so only the run's set is compared.
  for (auto [copy, original] : {std::pair{Table::sl_real_15_h, Table::sl_real_15},
                                std::pair{Table::sl_real_18_fm_h, Table::sl_real_18_fm}}) {
    for (int month = 1; month <= 12; ++month) {
      for (int year = 1; year <= table_years(original); ++year) {
        EXPECT_EQ(run_set().rate(copy, month, year), run_set().rate(original, month, year));
      }
    }
  }
}

TEST(RateTables, LookupsOutsideATableGiveZero) {
  EXPECT_EQ(run_set().rate(Table::acrs_3, 4), 0.0f);
  EXPECT_EQ(run_set().rate(Table::acrs_3, 0), 0.0f);
  EXPECT_EQ(run_set().rate(Table::acrs_3, -1), 0.0f);
  EXPECT_EQ(run_set().rate(Table::sl_hy_45, 47), 0.0f);
  // Row 12 is the last row, so year 21 of this 20-year table lies past its last cell. Cells are
  // stored row after row, so in an earlier row the same year would, unchecked, land on year 1 of
  // the next month.
  EXPECT_EQ(run_set().rate(Table::acrs_real_19, 12, 21), 0.0f);
  EXPECT_EQ(run_set().rate(Table::sl_real_45_fm, 12, 47), 0.0f);
  // Months 0 and 13 sit just outside 1..12. rate gives 0 for them and row an empty span, so a
  // caller of row must check its size before indexing.
  EXPECT_EQ(run_set().rate(Table::acrs_real_15, 0, 1), 0.0f);
  EXPECT_EQ(run_set().rate(Table::acrs_real_15, 13, 1), 0.0f);
  EXPECT_TRUE(run_set().row(Table::acrs_real_15, 13).empty());
  // A monthly table needs its month.
  EXPECT_EQ(run_set().rate(Table::acrs_real_15, 1), 0.0f);
  // A one-row table does not consult the month.
  EXPECT_EQ(run_set().rate(Table::acrs_5, 7, 2), 0.22f);
}

TEST(RateRow, CopiesTheRowIntoAClearedRow) {
  // The checks step over each border: year 20 is the table's last, 21 the first left cleared, 60
  // the row's last and 61 outside it. Year 1 for month 3 is .073, the 7.3 per cent of the IRS list
  // above.
  RateRow row = run_set().work_row(Table::acrs_real_19, 3);
  EXPECT_EQ(row.rate(1), 0.073f);
  EXPECT_EQ(row.rate(20), 0.009f);
  EXPECT_EQ(row.rate(21), 0.0f);
  EXPECT_EQ(row.rate(60), 0.0f);
  EXPECT_EQ(row.rate(61), 0.0f);
  EXPECT_EQ(row.rate(0), 0.0f);
  EXPECT_FALSE(row.empty());

  // Without a table the row stays cleared, and empty() is how a caller can tell it from a filled
  // one.
  RateRow none = run_set().work_row(std::nullopt, 3);
  EXPECT_TRUE(none.empty());
  for (int year = 1; year <= RateRow::kYears; ++year) EXPECT_EQ(none.rate(year), 0.0f);
}

TEST(RateTables, ProjectionSetDiffersInExactlyTheListedCells) {
  std::set<std::tuple<Table, int, int>> changed;
  for (Table table : all_tables()) {
    for (int month = 1; month <= table_rows(table); ++month) {
      for (int year = 1; year <= table_years(table); ++year) {
        if (run_set().rate(table, month, year) != projection_set().rate(table, month, year)) {
          changed.insert({table, month, year});
        }
      }
    }
  }
  std::set<std::tuple<Table, int, int>> expected;
  // A change with row 0 in the projection's list applies to all twelve rows, so its four such
  // entries become 12 x 4 = 48 cells; with the three single cells below that makes 51.
  for (int month = 1; month <= 12; ++month) {
    for (int year : {21, 22, 23}) expected.insert({Table::sl_real_35_mm, month, year});
    expected.insert({Table::sl_real_45_mm, month, 12});
  }
  expected.insert({Table::acrs_lowinc_15_200, 4, 13});
  expected.insert({Table::acrs_lowinc_15_200, 10, 12});
  expected.insert({Table::sl_real_19_fm, 1, 13});
  // Comparing whole sets catches a listed change that was not applied as well as a difference in a
  // cell nobody listed.
  EXPECT_EQ(changed, expected);

  // The set comparison only shows that cells differ, not by how much, so these lines fix the
  // values. Month 7 also shows a change reaching a middle row.
  EXPECT_EQ(projection_set().rate(Table::sl_real_35_mm, 7, 22), 0.028f);
  EXPECT_EQ(run_set().rate(Table::sl_real_35_mm, 7, 22), 0.029f);
  EXPECT_EQ(projection_set().rate(Table::sl_real_45_mm, 12, 12), 0.022f);
  EXPECT_EQ(projection_set().rate(Table::acrs_lowinc_15_200, 4, 13), 0.045f);
  EXPECT_EQ(projection_set().rate(Table::acrs_lowinc_15_200, 10, 12), 0.046f);
  EXPECT_EQ(projection_set().rate(Table::sl_real_19_fm, 1, 13), 0.053f);
}

}  // namespace
}  // namespace veldar::methods
