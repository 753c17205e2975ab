// The user-table family (method codes "0".."9" and "a".."z"): the yearly
// rates of one of the user rate tables over the table's life.
//
// Bonus B with the flag "Y"; basis = cost - S, the rates apply to basis - B
// and the running total starts at B. In year L + 1 the basis replaces the
// total of year L and the book ends. A table of life below 1 leaves the
// whole asset out.
#pragma once

#include "common/methods/user_rate_tables.h"
#include "projection/compute/book_case.h"

namespace veldar::projection::compute {

FamilyResult project_user_table(const BookCase& c, const methods::UserRateTables& user_tables);

}  // namespace veldar::projection::compute
