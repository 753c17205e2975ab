// VLLIFE's dispatch: which family of rules projects a book, decided by the
// method letter, the life, the property type and the acquisition date. The
// first matching row of the table decides:
//
//   1 "N" (blank or NUL too) or "O"             none: basis cost - S, no totals
//   2 "I"                                       cost-recovery table
//   3 "Z" with L 3, 5, 7 or 10                  declining balance 200
//   4 "Z" with L 15 or 20                       declining balance 150
//   5 "Z" with L 27 or 31 and M 6, L 39 M 0     straight line
//   6 "A"                                       cost-recovery table
//   7 "L" acquired after 86                     declining balance 200, as "Z"
//   8 "L"                                       automobile
//   9 "T" on property type "R"                  cost-recovery table
//  10 "T"                                       straight-line table
//  11 "D" or "C"                                declining balance at `db_percent`
//  12 "M" on "R", "U", "V", "W", k > 840622     straight line
//  13 "M" on those types, k > 840314, L 18      cost-recovery table
//  14 "S", "M" or "H"                           straight line
//  15 "Y" or "X"                                sum of the years' digits
//  16 "U" on "P"                                declining balance 150
//  17 "U" on "R"                                straight line with L 40, M 0
//  18 "V"                                       straight line
//  19 "0".."9", "a".."z"                        user table (L = the table's life)
//  20 anything else                             the whole asset is left out
#pragma once

#include "common/methods/user_rate_tables.h"
#include "projection/compute/asset_dates.h"
#include "projection/compute/projection_input.h"

namespace veldar::projection::compute {

enum class Family {
  none,
  cost_recovery_table,
  straight_line_table,
  automobile,
  user_table,
  declining_balance,
  straight_line,
  sum_of_years,
  left_out,
};

struct BookPlan {
  Family family = Family::left_out;
  int row = 20;         // the dispatch row that matched
  char method = 'N';    // the letter the family computes with ("L" of 1987 on is "Z")
  int percentage = 0;   // declining balance
  int life_years = 0;   // L as the family uses it
  int life_months = 0;  // M as the family uses it
  int user_table = 0;   // 1..36 for the user-table family
};

BookPlan plan_book(const BookInput& book, char property_type, const AssetDates& dates,
                   const methods::UserRateTables& user_tables);

}  // namespace veldar::projection::compute
