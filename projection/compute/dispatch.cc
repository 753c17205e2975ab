/*
 * Maps a book's method letter, life, property type and acquisition date to a BookPlan through one
 * chain of early returns. The order of the tests is part of the rule: a test may count on earlier
 * ones having failed, as the three for "M" do. `make` fills the plan with the life it is handed,
 * which is the book's own unless the row replaces it, and a letter that no test takes ends as
 * left_out.
 */
#include "projection/compute/dispatch.h"

#include <string_view>

#include "common/methods/catalogue.h"

namespace veldar::projection::compute {
namespace {

bool one_of(char c, std::string_view letters) {
  return c != '\0' && letters.find(c) != std::string_view::npos;
}

BookPlan make(int row, Family family, char method, int life_years, int life_months,
              int percentage = 0) {
  BookPlan plan;
  plan.row = row;
  plan.family = family;
  plan.method = method;
  plan.life_years = life_years;
  plan.life_months = life_months;
  plan.percentage = percentage;
  return plan;
}

}  // namespace

BookPlan plan_book(const BookInput& book, char property_type, const AssetDates& dates,
                   const methods::UserRateTables& user_tables) {
  char c = book.method_code;
  if (c == ' ' || c == '\0') c = 'N';
  const int l = book.life_years;
  const int m = book.life_months;
  const char p = property_type;
  const bool real = one_of(p, "RUVW");

  if (c == 'N' || c == 'O') return make(1, Family::none, c, l, m);
  if (c == 'I') return make(2, Family::cost_recovery_table, c, l, m);
  if (c == 'Z') {
    if (l == 3 || l == 5 || l == 7 || l == 10) {
      return make(3, Family::declining_balance, c, l, m, 200);
    }
    if (l == 15 || l == 20) return make(4, Family::declining_balance, c, l, m, 150);
    // Residential rental (27.5 years), the older nonresidential real property
    // (31.5) and the nonresidential real property of mid-May 1993 on (39).
    if (((l == 27 || l == 31) && m == 6) || (l == 39 && m == 0)) {
      return make(5, Family::straight_line, c, l, m);
    }
    return make(20, Family::left_out, c, l, m);
  }
  if (c == 'A') return make(6, Family::cost_recovery_table, c, l, m);
  if (c == 'L') {
    // The plan carries "Z" in place of "L", and the life is not checked here: "L" with L 6 gets
    // 200 percent, while "Z" with L 6 is left out.
    if (dates.year > 1986) return make(7, Family::declining_balance, 'Z', l, m, 200);
    return make(8, Family::automobile, c, l, m);
  }
  if (c == 'T') {
    if (p == 'R') return make(9, Family::cost_recovery_table, c, l, m);
    return make(10, Family::straight_line_table, c, l, m);
  }
  if (c == 'D' || c == 'C') return make(11, Family::declining_balance, c, l, m, book.db_percent);
  // For "M" on "V" with L 18 the date alone decides: key 19840623 stops here, 19840315 to 19840622
  // takes the table below, and 19840314 falls through to the general straight line.
  if (c == 'M' && real && dates.key > 19840622) return make(12, Family::straight_line, c, l, m);
  if (c == 'M' && real && dates.key > 19840314 && l == 18) {
    return make(13, Family::cost_recovery_table, c, l, m);
  }
  if (c == 'S' || c == 'M' || c == 'H') return make(14, Family::straight_line, c, l, m);
  if (c == 'Y' || c == 'X') return make(15, Family::sum_of_years, c, l, m);
  if (c == 'U') {
    if (p == 'P') return make(16, Family::declining_balance, c, l, m, 150);
    if (p == 'R') return make(17, Family::straight_line, c, 40, 0);
    return make(20, Family::left_out, c, l, m);
  }
  if (c == 'V') return make(18, Family::straight_line, c, l, m);
  // The table's length replaces the book's life, but the book's months stay. A table of length 0
  // still gets row 19, with a life of 0.
  if (const auto table = methods::user_table_number(c)) {
    BookPlan plan = make(19, Family::user_table, c, user_tables.length(*table), m);
    plan.user_table = *table;
    return plan;
  }
  return make(20, Family::left_out, c, l, m);
}

}  // namespace veldar::projection::compute
