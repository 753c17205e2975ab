// The automobile family: method "L" for a passenger automobile acquired in
// 1986 or before, under the cost-recovery tables of personal property and
// the limits of its date of placing in service.
//
// Limits by the key k: after 19850402 3200 in year 1 and 4800 later; after
// 19841231 4100 and 6200; after 19840618 4000 and 6000; up to 19840618
// none. In
// year 1 the amount plus S stays within the first-year limit (an S above
// the limit leaves 0, not a negative amount); in later
// years of the recovery period the amount stays within the later-year
// limit; after the recovery period the book goes on at the later-year limit
// until the basis is reached.
#pragma once

#include <optional>

#include "common/methods/rate_tables.h"
#include "projection/compute/book_case.h"

namespace veldar::projection::compute {

struct AutomobileCaps {
  double first_year;
  double later_years;
};

// The limits of an "L" automobile acquired on key k (nullopt: none).
std::optional<AutomobileCaps> automobile_caps(long key);

FamilyResult project_automobile(const BookCase& c, const methods::RateTables& tables);

}  // namespace veldar::projection::compute
