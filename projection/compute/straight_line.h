// The straight-line family: methods "S", "H", "M", "V", "U" on property type
// "R" (40 years), and "Z" with a life of 27 or 31 years and 6 months or of 39
// years.
//
// The annual amount A = R((basis - B - SA) / LY), LY = (12 L + M) / 12 a
// single (A = 0 when LY is 0), SA the special allowance of an "H", "S" or "M"
// book that the law gives it, taken whole in year 1 beside the year's share of
// A. The first year counts its months: "H" 6; "V" under the mid-quarter
// answer the quarter rule (bonus dropped); "S" FM, one less from the 16th;
// "V" on "P" and "M" on personal property 6; any other "Z", "U" or "V"
// FM - 0.5 (mid-month); any other "M" FM. A first year of 0 months takes
// nothing but SA and the following years take R((basis - SA) / LY). Later
// years add A until the basis is reached, or the book ends at the basis in
// year L + 1 when M = 0. A first year above the basis (a life under one
// year) or an allowance of 100 per cent shows the basis and ends the book. A
// first year of 0 months with a zero life leaves the asset out.
#pragma once

#include "projection/compute/book_case.h"

namespace veldar::projection::compute {

FamilyResult project_straight_line(const BookCase& c);

}  // namespace veldar::projection::compute
