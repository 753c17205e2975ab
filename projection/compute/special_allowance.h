// The special depreciation allowance of a book in the projection: whether
// the book's flag asks for it, what the law gives the book (the rate, or why
// none), and the amount on the book's basis.
//
// The amount is R(percent / 100 x b), b being the basis the family
// depreciates before the allowance. The families that take it ("Z" and "L"
// in the declining balance, "H", "S" and "M" in the straight line) add it
// whole to year 1, beside the first year's regular amount and untouched by
// the first-year convention, and run their regular amounts on b less it.
#pragma once

#include "common/methods/tax_law.h"
#include "projection/compute/asset_dates.h"
#include "projection/compute/projection_input.h"

namespace veldar::projection::compute {

// "B", "C", "F" and the rate digits; not "Y", whose bonus is another rule.
bool asks_special_allowance(char listed_or_bonus);

// What the law gives the book: by its flag, its method letter and life as
// entered, the asset's property type and the date placed in service.
methods::AllowanceRule book_allowance_rule(const BookInput& book, char property_type,
                                           const AssetDates& dates);

// R(percent / 100 x basis); nothing on a basis of 0 or less.
double special_allowance_amount(int percent, double basis);

}  // namespace veldar::projection::compute
