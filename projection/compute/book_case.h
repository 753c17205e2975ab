// What a family of rules gets to project one book: the book's fields, the
// dispatch's plan for it, the asset and its dates, the run settings, and
// what the law gives the book of the special allowance.
//
// A family returns the book's basis and totals, or nothing when the book
// cannot be projected (a zero life where the rules would divide by it, a
// user table of life 0): the whole asset is then left out.
#pragma once

#include <optional>

#include "common/methods/tax_law.h"
#include "projection/compute/asset_dates.h"
#include "projection/compute/book_projection.h"
#include "projection/compute/dispatch.h"
#include "projection/compute/projection_input.h"

namespace veldar::projection::compute {

struct BookCase {
  int book_number;  // 1..5
  const BookInput& book;
  const BookPlan& plan;
  const AssetInput& asset;
  const AssetDates& dates;
  const ProjectionSettings& settings;
  // What the law gives the book of the special allowance (special_allowance.h).
  methods::AllowanceRule allowance;

  // Fiscal year of projection year i.
  int fiscal_year(int year) const { return dates.fiscal_year + year - 1; }
};

// nullopt: the whole asset is left out.
using FamilyResult = std::optional<BookProjection>;

// The 20 per cent first-year bonus of the straight-line, sum-of-the-years'-
// digits and user-table families: with the flag "Y", the smaller of
// R(0.2 x cost) and 20000; otherwise 0. It is never more than the book's
// basis (nor below 0): a bonus above what is left after S or the credit
// would make the yearly amounts negative.
double projection_bonus(const BookInput& book, double basis);

}  // namespace veldar::projection::compute
