// The sum-of-the-years'-digits family: method "Y", and "X" with the
// half-year convention.
//
// Basis = cost - S, SUM = L (L + 1) / 2, the remaining-years counter n runs
// down from L and the SYD amount is A = R(n / SUM x base) with n / SUM a
// single; base = basis - B. An SYD year runs from the month of acquisition,
// so a fiscal year takes the rest of the running SYD year ((12 - FM) / 12 of
// its amount) and the start of the next (FM / 12). A first year of 0 months
// drops the bonus and takes nothing. The book ends at the basis in year
// L + 1 or once less than 0.10 remains; a first year past the basis (an
// adjustment larger than what is left) shows the basis and ends the book; a
// zero life leaves the asset out.
//
// The adjustment is pending only when dated. The rest of an SYD year tests
// its month against m - 1 instead of F. For an asset acquired after the
// year-end month (F < m) the fiscal year compared from year 2 on is
// Y0 + i - 2 in both tests.
#pragma once

#include "projection/compute/book_case.h"

namespace veldar::projection::compute {

FamilyResult project_sum_of_years(const BookCase& c);

}  // namespace veldar::projection::compute
