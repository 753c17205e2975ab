/*
 * Checks both table choices against lists of worked cases, one list for the depreciation run and
 * one for projections, plus the life lookup they share for personal property. A case holds the
 * four inputs and the table they must lead to, and a loop feeds each one to the function under
 * test, so a new rule is covered by adding a line. The lists place dates on both sides of a limit
 * and include lives and methods without a rule, where the fallbacks of the two functions part
 * ways.
 */
#include "common/methods/table_choice.h"

#include <gtest/gtest.h>

#include <optional>

namespace veldar::methods {
namespace {

// Filled by position, so the order of the members must match the lists below. Method and property
// type are both char, and swapping them would still compile.
struct Choice {
  char method;
  char property_type;
  int life;
  long acquired;  // YYYYMMDD
  // Empty when no table may be chosen, which is a result to be tested like the others and not a
  // case left open.
  std::optional<Table> expected;
};

// Printing the characters through the test library quotes them, so a blank property type can still
// be recognised in a failure message.
std::string describe(const Choice& c) {
  return testing::PrintToString(c.method) + " " + testing::PrintToString(c.property_type) +
         " life " + std::to_string(c.life) + " acquired " + std::to_string(c.acquired);
}

// Gives the empty result a readable name in the lists; it converts to an optional without a value.
constexpr std::nullopt_t kNoTable = std::nullopt;

// Date limits come in pairs one day apart: for "T" on "R" with life 35, 19850508 must give
// sl_real_35_early and 19850509 sl_real_35_mm. Life 7 shows the two fallbacks for personal
// property, sl_hy_45 under "T" and no table under "A". Method "M" expects no table here, although
// projections accept it.
const Choice kRunChoices[] = {
    // 1. Low-income housing with the straight-line tables.
    {'T', 'H', 15, 19860101, Table::sl_real_15_h},
    {'T', 'H', 18, 19840101, Table::sl_real_18_fm_h},
    {'T', 'H', 18, 19860101, Table::sl_real_18_fm_h},
    {'T', 'H', 19, 19860101, Table::sl_real_19_fm},
    {'T', 'H', 35, 19850508, Table::sl_real_35_early_h},
    {'T', 'H', 35, 19850509, Table::sl_real_35_fm},
    {'T', 'H', 45, 19840101, Table::sl_real_45_fm},
    // ... an unlisted life goes on with rule 4.
    {'T', 'H', 20, 19850508, Table::sl_real_45_fm},
    {'T', 'H', 20, 19850509, Table::sl_real_45_mm},
    // 2. Personal property with the straight-line tables.
    {'T', 'P', 3, 19850101, Table::sl_hy_3},
    {'T', 'X', 5, 19850101, Table::sl_hy_5},
    {'T', 'Y', 10, 19850101, Table::sl_hy_10},
    {'T', 'Z', 12, 19850101, Table::sl_hy_12},
    {'T', 'P', 15, 19850101, Table::sl_hy_15},
    {'T', 'P', 25, 19850101, Table::sl_hy_25},
    {'T', 'P', 35, 19850101, Table::sl_hy_35},
    {'T', 'P', 45, 19850101, Table::sl_hy_45},
    {'T', 'P', 7, 19850101, Table::sl_hy_45},
    {'T', 'P', 0, 19850101, Table::sl_hy_45},
    // 3. Personal property under cost recovery.
    {'A', 'P', 5, 19830101, Table::acrs_5},
    {'A', 'X', 3, 19830101, Table::acrs_3},
    {'A', 'Y', 10, 19830101, Table::acrs_10},
    {'A', 'Z', 15, 19830101, Table::acrs_15_utility},
    {'A', 'P', 7, 19830101, kNoTable},
    {'I', 'P', 10, 19860101, Table::acrs_10},
    {'I', 'Z', 18, 19860101, kNoTable},
    // 4. Straight-line tables on other property.
    {'T', 'R', 15, 19840101, Table::sl_real_15},
    {'T', 'R', 18, 19840622, Table::sl_real_18_fm},
    {'T', 'R', 18, 19840623, Table::sl_real_18_mm},
    {'T', 'U', 18, 19840531, Table::sl_real_18_fm},
    {'T', 'V', 18, 19840601, Table::sl_real_18_fm},
    {'T', 'W', 18, 19840701, Table::sl_real_18_mm},
    // "Before 23 June 1984" is a 1984 date: an earlier year is not before it.
    {'T', 'R', 18, 19831231, Table::sl_real_18_mm},
    {'T', 'R', 19, 19840101, Table::sl_real_19_mm},
    {'T', 'R', 35, 19850508, Table::sl_real_35_early},
    {'T', 'R', 35, 19850509, Table::sl_real_35_mm},
    {'T', 'R', 40, 19850508, Table::sl_real_45_fm},
    {'T', 'R', 45, 19850509, Table::sl_real_45_mm},
    {'T', 'Q', 15, 19850509, Table::sl_real_15},
    // A date of this century is after every limit date.
    {'T', 'R', 35, 20050101, Table::sl_real_35_mm},
    {'T', 'R', 18, 20040622, Table::sl_real_18_mm},
    {'T', 'A', 35, 19850101, Table::sl_real_35_early},
    // 5. Low-income housing tables.
    {'I', 'R', 15, 19850508, Table::acrs_lowinc_15},
    {'I', 'R', 15, 19850509, Table::acrs_lowinc_15_200},
    {'I', 'H', 30, 19841231, Table::acrs_lowinc_15},
    {'I', 'H', 15, 19900101, Table::acrs_lowinc_15_200},
    {'I', 'R', 15, 20010101, Table::acrs_lowinc_15_200},
    // 6. Cost recovery on other property.
    {'A', 'R', 18, 19840622, Table::acrs_real_18_fm},
    {'A', 'R', 18, 19840623, Table::acrs_real_18_mm},
    {'A', 'R', 18, 19850509, Table::acrs_real_18_mm},
    {'A', 'R', 19, 19840101, Table::acrs_real_19},
    {'A', 'R', 19, 19860101, Table::acrs_real_19},
    {'A', 'R', 15, 19830101, Table::acrs_real_15},
    {'A', 'H', 30, 19830101, Table::acrs_real_15},
    {'A', ' ', 15, 19830101, Table::acrs_real_15},
    // Methods that read no built-in table.
    {'L', 'P', 3, 19850101, kNoTable},
    {'D', 'R', 18, 19850101, kNoTable},
    {'M', 'R', 18, 19840701, kNoTable},
    {'Z', 'P', 5, 19870101, kNoTable},
    {'0', 'P', 5, 19870101, kNoTable},
};

TEST(RunTableChoice, FollowsTheRulesInOrder) {
  for (const Choice& c : kRunChoices) {
    // The cases share one test body, so without this trace a failure would not tell which of them
    // went wrong.
    SCOPED_TRACE(describe(c));
    EXPECT_EQ(choose_run_table(c.method, c.property_type, c.life, c.acquired), c.expected);
  }
}

// Several inputs also appear in the run's list with another result, which keeps the two functions
// from being merged by mistake. "T" on "R" with life 18 and date 19831231 gives sl_real_18_fm here
// but sl_real_18_mm in the run. For "A" with life 18 the dates walk through the whole chain:
// acrs_real_18_fm, acrs_real_18_mm, acrs_real_15 from 19850509 to 19871231, then acrs_real_19.
const Choice kProjectionChoices[] = {
    // Straight-line-table family: "T" on property other than "R".
    {'T', 'P', 7, 19850101, Table::sl_hy_45},
    {'T', 'Z', 12, 19850101, Table::sl_hy_12},
    {'T', 'U', 15, 19840101, Table::sl_real_15},
    {'T', 'U', 18, 19840101, Table::sl_real_18_fm},
    {'T', 'U', 18, 19900101, Table::sl_real_18_fm},
    {'T', 'V', 19, 19850101, Table::sl_real_19_fm},
    {'T', 'W', 35, 19840101, Table::sl_real_35_fm},
    {'T', 'H', 35, 19840101, Table::sl_real_35_fm},
    {'T', 'H', 45, 19900101, Table::sl_real_45_fm},
    {'T', 'H', 20, 19900101, Table::sl_real_15},
    // Cost-recovery table family, "T" on "R" and "M".
    {'T', 'R', 15, 19840101, Table::sl_real_15},
    {'T', 'R', 18, 19840622, Table::sl_real_18_fm},
    {'T', 'R', 18, 19840623, Table::sl_real_18_mm},
    {'T', 'R', 18, 19831231, Table::sl_real_18_fm},
    {'T', 'R', 19, 19840101, Table::sl_real_19_mm},
    {'T', 'R', 35, 19850508, Table::sl_real_35_early},
    {'T', 'R', 35, 19850509, Table::sl_real_35_mm},
    {'T', 'R', 40, 19800101, Table::sl_real_45_mm},
    {'M', 'R', 18, 19840622, Table::sl_real_18_fm},
    {'M', 'U', 18, 19840623, Table::sl_real_18_mm},
    // Personal property of the family.
    {'A', 'P', 3, 19830101, Table::acrs_3},
    {'A', 'P', 7, 19830101, kNoTable},
    {'I', 'X', 15, 19860101, Table::acrs_15_utility},
    // Low-income housing.
    {'I', 'R', 15, 19850508, Table::acrs_lowinc_15},
    {'I', 'H', 15, 19850509, Table::acrs_lowinc_15_200},
    // Cost recovery of real property: by date for lives 18 and 19.
    {'A', 'R', 15, 19840101, Table::acrs_real_15},
    {'A', 'R', 25, 19900101, Table::acrs_real_15},
    {'A', 'R', 18, 19840622, Table::acrs_real_18_fm},
    {'A', 'R', 18, 19840623, Table::acrs_real_18_mm},
    {'A', 'R', 18, 19850508, Table::acrs_real_18_mm},
    {'A', 'R', 18, 19850509, Table::acrs_real_15},
    {'A', 'R', 18, 19871231, Table::acrs_real_15},
    {'A', 'R', 18, 19880101, Table::acrs_real_19},
    {'A', 'R', 18, 19831231, Table::acrs_real_19},
    {'A', 'R', 19, 19840301, Table::acrs_real_18_fm},
    {'A', 'H', 19, 19841001, Table::acrs_real_18_mm},
    {'A', 'R', 19, 19850508, Table::acrs_real_18_mm},
    {'A', 'R', 19, 19850509, Table::acrs_real_19},
    {'A', 'R', 19, 19831231, Table::acrs_real_19},
    {'A', 'R', 18, 20050101, Table::acrs_real_19},
    {'T', 'R', 35, 20050101, Table::sl_real_35_mm},
    // Methods outside the table families.
    {'D', 'R', 18, 19850101, kNoTable},
    {'L', 'P', 5, 19850101, kNoTable},
    {'a', 'P', 5, 19850101, kNoTable},
};

// Expectations are compared as optionals, so a table returned where none is due fails, and so does
// the reverse.
TEST(ProjectionTableChoice, FollowsVlLifesOwnRules) {
  for (const Choice& c : kProjectionChoices) {
    SCOPED_TRACE(describe(c));
    EXPECT_EQ(choose_projection_table(c.method, c.property_type, c.life, c.acquired), c.expected);
  }
}

// Calls the shared lookup directly, without a method or a date, so a failure here points to the
// life mapping and not to the branches around it.
TEST(TableChoice, AutomobileTablesByLife) {
  EXPECT_EQ(personal_recovery_table(3), Table::acrs_3);
  EXPECT_EQ(personal_recovery_table(5), Table::acrs_5);
  EXPECT_EQ(personal_recovery_table(10), Table::acrs_10);
  EXPECT_EQ(personal_recovery_table(15), Table::acrs_15_utility);
  // An unlisted life must stay without a table rather than take the nearest one; 0 stands for a
  // life that was not filled in.
  EXPECT_EQ(personal_recovery_table(7), std::nullopt);
  EXPECT_EQ(personal_recovery_table(0), std::nullopt);
}

}  // namespace
}  // namespace veldar::methods
