// The declining-balance family: methods "C" and "D" at `db_percent`, "Z" and
// "U" at the dispatch's 150 or 200 per cent, and "L" acquired from 1987 on
// as "Z" at 200 per cent.
//
// LY = (12 L + M) / 12 and the rate r = percentage / (100 LY) are singles.
// "C" and "D" depreciate the cost down to the floor cost - S (the basis the
// report shows) and take the 20 per cent bonus unless the flag is "N" or asks
// for the special allowance; "Z" and "U" depreciate the investment-credit
// reduced amount. A "Z" (or late "L") book that the law gives the special
// allowance takes it whole in year 1 and the rates apply to what is left of
// the basis after it; an allowance of 100 per cent ends the book in year 1.
// Year 1 counts its months ("D": FM, one less from the 16th; "C", and "Z"/"U"
// on the half-year convention: 6; "Z"/"U" under the mid-quarter answer: the
// quarter rule); the months cut the regular amount, never the allowance.
// From year 2 the book takes R(r x (basis - total)) until the straight line
// over the months left gives as much or the floor is near, and then stays on
// that straight-line amount; book digit "1" never switches. With the
// end-of-life option and M = 0 the book ends at its floor (basis) in year
// L + 1, except a listed automobile ("A") of "Z"/"U", which runs on under
// yearly caps: the year-1 cap less S (but never below 0), the year-2 and
// year-3 caps, then the later-years cap, all of the year it was placed in
// service (methods::automobile_caps): a car of 1987 or 1988 (or before) has
// the caps it always had, 2560, 4100, 2450, 1475.
// A car with the special allowance ("C") under "Z" is projected apart
// (automobile_allowance.h), on the regular amounts this family gives.
//
// The first year never ends above the floor (a rate above 1 or a large bonus
// would take more): it then shows the floor and the book ends. A zero life
// (L = 0 and M = 0) leaves the asset out.
#pragma once

#include "common/methods/limits.h"
#include "projection/compute/book_case.h"

namespace veldar::projection::compute {

// The yearly limit of a listed automobile in the declining-balance family
// under `caps`.
double declining_balance_cap(int year, double amount, double s,
                             const methods::AutomobileLimits& caps);
// The same under the caps of a car of 1987: 2560, 4100, 2450, then 1475.
double declining_balance_cap(int year, double amount, double s);

FamilyResult project_declining_balance(const BookCase& c);

}  // namespace veldar::projection::compute
