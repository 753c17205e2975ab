// A passenger automobile that takes the special allowance (flag "C"), under
// "Z" or under "L" from 1987 on, projected the law's way.
//
// b is the basis the declining balance of "Z" depreciates (cost less
// Section 179 and the investment-credit reduction), A = R(percent / 100 x b)
// at the rate the law gives the book. The regular amounts of recovery years
// 1, 2, ... are those of the same book as an uncapped "Z" on b - A (its rate,
// its first-year convention, no cap, no adjustment), 0 for the years of the
// recovery period where nothing is left. methods::capped_automobile_years
// then holds year 1 (A and the first regular amount) to the year-1 cap that
// goes with the allowance less Section 179, each later year to its cap, and
// takes what the caps held back after the recovery period at the
// later-years cap. The totals are the running sums of those deductions,
// with the book's adjustment added as in the declining balance. The book's
// `special_allowance` is what of A the year-1 cap lets through.
//
// A "C" book the law gives no allowance (a car of the years without it) runs
// the same way with A = 0 and the caps of its year without the allowance.
#pragma once

#include "projection/compute/book_case.h"

namespace veldar::projection::compute {

// The fiscal years a "Z" book's recovery period touches: the first year's
// months (6, or the quarter rule's under the mid-quarter answer), then the
// rest of the life's months a year at a time.
int recovery_years(const BookCase& c);

FamilyResult project_automobile_with_allowance(const BookCase& c);

}  // namespace veldar::projection::compute
