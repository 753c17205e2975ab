// The table loop of the cost-recovery table family (methods "A" and "I", "T"
// on property type "R", "M" on real property of 15 March to 22 June 1984
// with an 18-year life) and of the straight-line-table family ("T" on other
// property).
//
// Basis = the investment-credit reduced amount; each year takes
// R(rate x basis) from the asset's working rate row, then the adjustment
// (pending only when dated); the book ends at the basis in year L + 1 or as
// soon as less than 0.10 remains.
#pragma once

#include "common/methods/rate_tables.h"
#include "projection/compute/adjustment.h"
#include "projection/compute/book_case.h"

namespace veldar::projection::compute {

// The rate row of a table-loop book (none: every rate 0, the basis is
// reached in year L + 1).
methods::RateRow table_loop_rates(const BookCase& c, const methods::RateTables& tables);

// The loop itself over `rates`, for years 1..99.
void run_table_loop(const methods::RateRow& rates, double basis, int life_years,
                    PendingAdjustment& adjustment, const BookCase& c, BookProjection& out);

FamilyResult project_table_loop(const BookCase& c, const methods::RateTables& tables);

}  // namespace veldar::projection::compute
