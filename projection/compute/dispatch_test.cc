/*
 * Checks plan_book row by row, then the two rows that replace the book's life. Each parameterized
 * case builds a BookInput, derives the dates from a numeric date and compares the plan's row and
 * family, and mostly its letter and percentage too. The cases do not look at the plan's life or
 * table number, so separate tests cover row 17's fixed forty years and row 19's table life.
 */
#include "projection/compute/dispatch.h"

#include <gtest/gtest.h>

#include <string>

namespace veldar::projection::compute {
namespace {

// `acquired` is month, day and two-digit year run together, so 10186 is January 1, 1986 and 123186
// is December 31, 1986; a float holds such values exactly. `computed_as` is the letter expected in
// the plan, which differs from `method` for blank, NUL and "L" from 1987 on.
struct DispatchCase {
  const char* name;
  char method;
  int life;
  int months;
  char property_type;
  float acquired;
  int row;
  Family family;
  char computed_as;
  int percentage;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class Dispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, FirstMatchingRow) {
  const DispatchCase& c = GetParam();
  BookInput book;
  book.method_code = c.method;
  book.life_years = c.life;
  book.life_months = c.months;
  // Differs from the fixed 200 and 150 of other rows, so 175 in a plan must come from the book;
  // straight-line rows must still give 0.
  book.db_percent = 175;
  const AssetDates dates = derive_asset_dates(c.acquired, 12, records::CenturyWindow());
  methods::UserTableLengths lengths{};
  lengths[0] = 7;  // table 1 ("0") has a life of 7 years
  const BookPlan plan = plan_book(book, c.property_type, dates, methods::UserRateTables(lengths));
  EXPECT_EQ(plan.row, c.row);
  EXPECT_EQ(plan.family, c.family);
  // A left-out asset is not computed, so its letter and percentage are not compared; those two
  // columns have no effect in the row 20 cases.
  if (c.family != Family::left_out) {
    EXPECT_EQ(plan.method, c.computed_as);
    EXPECT_EQ(plan.percentage, c.percentage);
  }
}

using F = Family;
// Several cases sit on both sides of a limit: "M" with L 18 gets row 13 for 31584 but row 14 for
// 31484, and "L" changes rows between 123186 and 10187. The 10105 cases need 2005 compared as a
// full year, since 05 alone would fall below 86. The names become test name suffixes, so they must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, Dispatch,
    ::testing::Values(
        DispatchCase{"none", 'N', 5, 0, 'P', 10186, 1, F::none, 'N', 0},
        DispatchCase{"blank", ' ', 5, 0, 'P', 10186, 1, F::none, 'N', 0},
        DispatchCase{"nul", '\0', 5, 0, 'P', 10186, 1, F::none, 'N', 0},
        DispatchCase{"own", 'O', 5, 0, 'P', 10186, 1, F::none, 'O', 0},
        DispatchCase{"low_income", 'I', 15, 0, 'R', 10186, 2, F::cost_recovery_table, 'I', 0},
        DispatchCase{"z7", 'Z', 7, 0, 'P', 10188, 3, F::declining_balance, 'Z', 200},
        DispatchCase{"z20", 'Z', 20, 0, 'P', 10188, 4, F::declining_balance, 'Z', 150},
        DispatchCase{"z27_6", 'Z', 27, 6, 'R', 10188, 5, F::straight_line, 'Z', 0},
        DispatchCase{"z31_6", 'Z', 31, 6, 'R', 10188, 5, F::straight_line, 'Z', 0},
        DispatchCase{"z27_0", 'Z', 27, 0, 'R', 10188, 20, F::left_out, 'Z', 0},
        DispatchCase{"z39_0", 'Z', 39, 0, 'R', 10194, 5, F::straight_line, 'Z', 0},
        DispatchCase{"z39_6", 'Z', 39, 6, 'R', 10194, 20, F::left_out, 'Z', 0},
        DispatchCase{"z40_0", 'Z', 40, 0, 'R', 10194, 20, F::left_out, 'Z', 0},
        DispatchCase{"z6", 'Z', 6, 0, 'P', 10188, 20, F::left_out, 'Z', 0},
        DispatchCase{"acrs", 'A', 5, 0, 'P', 10185, 6, F::cost_recovery_table, 'A', 0},
        DispatchCase{"luxury_1987", 'L', 5, 0, 'P', 10187, 7, F::declining_balance, 'Z', 200},
        DispatchCase{"luxury_1986", 'L', 5, 0, 'P', 123186, 8, F::automobile, 'L', 0},
        DispatchCase{"luxury_2005", 'L', 5, 0, 'P', 10105, 7, F::declining_balance, 'Z', 200},
        DispatchCase{"t_real", 'T', 15, 0, 'R', 10186, 9, F::cost_recovery_table, 'T', 0},
        DispatchCase{"t_other", 'T', 15, 0, 'U', 10186, 10, F::straight_line_table, 'T', 0},
        DispatchCase{"d", 'D', 5, 0, 'P', 10186, 11, F::declining_balance, 'D', 175},
        DispatchCase{"c", 'C', 5, 0, 'P', 10186, 11, F::declining_balance, 'C', 175},
        DispatchCase{"m_real_late", 'M', 19, 0, 'W', 62384, 12, F::straight_line, 'M', 0},
        DispatchCase{"m_real_spring_84", 'M', 18, 0, 'V', 31584, 13, F::cost_recovery_table, 'M',
                     0},
        DispatchCase{"m_real_spring_84_not_18", 'M', 19, 0, 'V', 31584, 14, F::straight_line, 'M',
                     0},
        DispatchCase{"m_real_early", 'M', 18, 0, 'R', 31484, 14, F::straight_line, 'M', 0},
        DispatchCase{"m_real_2005", 'M', 18, 0, 'R', 10105, 12, F::straight_line, 'M', 0},
        DispatchCase{"m_personal", 'M', 18, 0, 'P', 10186, 14, F::straight_line, 'M', 0},
        DispatchCase{"s", 'S', 5, 0, 'P', 10186, 14, F::straight_line, 'S', 0},
        DispatchCase{"h", 'H', 5, 0, 'P', 10186, 14, F::straight_line, 'H', 0},
        DispatchCase{"y", 'Y', 5, 0, 'P', 10186, 15, F::sum_of_years, 'Y', 0},
        DispatchCase{"x", 'X', 5, 0, 'P', 10186, 15, F::sum_of_years, 'X', 0},
        DispatchCase{"u_personal", 'U', 5, 0, 'P', 10188, 16, F::declining_balance, 'U', 150},
        DispatchCase{"u_real", 'U', 5, 0, 'R', 10188, 17, F::straight_line, 'U', 0},
        DispatchCase{"u_other", 'U', 5, 0, 'X', 10188, 20, F::left_out, 'U', 0},
        DispatchCase{"v", 'V', 5, 0, 'P', 10188, 18, F::straight_line, 'V', 0},
        DispatchCase{"user_digit", '0', 5, 0, 'P', 10188, 19, F::user_table, '0', 0},
        DispatchCase{"user_letter", 'q', 5, 0, 'P', 10188, 19, F::user_table, 'q', 0},
        DispatchCase{"upper_outside", 'B', 5, 0, 'P', 10188, 20, F::left_out, 'B', 0},
        DispatchCase{"sign_outside", '*', 5, 0, 'P', 10188, 20, F::left_out, '*', 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Life 9 and 4 months differ from 40 and 0, so the test fails if the book's own life reaches the
// plan. Empty user tables will do, as "U" returns before they are read.
TEST(Dispatch, TaxPreferenceOnRealPropertyTakesFortyYears) {
  BookInput book;
  book.method_code = 'U';
  book.life_years = 9;
  book.life_months = 4;
  const BookPlan plan =
      plan_book(book, 'R', derive_asset_dates(10188, 12, records::CenturyWindow()), {});
  EXPECT_EQ(plan.life_years, 40);
  EXPECT_EQ(plan.life_months, 0);
}

TEST(Dispatch, UserTableTakesTheTablesLife) {
  // The index is the table number less one: digits take tables 1 to 10 and small letters 11 to 36.
  // The braces set the other lengths to 0, which "9" must get in place of the book's 3.
  methods::UserTableLengths lengths{};
  lengths[10] = 12;  // table 11 ("a")
  lengths[35] = 4;   // table 36 ("z")
  const methods::UserRateTables tables(lengths);
  BookInput book;
  book.life_years = 3;
  book.method_code = 'a';
  BookPlan plan =
      plan_book(book, 'P', derive_asset_dates(10188, 12, records::CenturyWindow()), tables);
  EXPECT_EQ(plan.user_table, 11);
  EXPECT_EQ(plan.life_years, 12);
  book.method_code = 'z';
  plan = plan_book(book, 'P', derive_asset_dates(10188, 12, records::CenturyWindow()), tables);
  EXPECT_EQ(plan.user_table, 36);
  EXPECT_EQ(plan.life_years, 4);
  book.method_code = '9';
  plan = plan_book(book, 'P', derive_asset_dates(10188, 12, records::CenturyWindow()), tables);
  EXPECT_EQ(plan.user_table, 10);
  EXPECT_EQ(plan.life_years, 0);  // undefined table
}

}  // namespace
}  // namespace veldar::projection::compute
