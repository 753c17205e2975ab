/*
 * Projects the books of an asset and settles whether the asset stays in the projection. The public
 * entries check the acquisition date, derive the asset's dates once and hand them to
 * project_one(), which plans the book, packs what a family needs into a BookCase and lets
 * run_family() choose the arithmetic. An empty result means the book cannot be projected:
 * project_book() passes it on, while project_asset() turns it into the left-out verdict.
 */
#include "projection/compute/project_asset.h"

#include "common/methods/catalogue.h"
#include "projection/compute/asset_dates.h"
#include "projection/compute/automobile.h"
#include "projection/compute/automobile_allowance.h"
#include "projection/compute/book_case.h"
#include "projection/compute/declining_balance.h"
#include "projection/compute/dispatch.h"
#include "projection/compute/special_allowance.h"
#include "projection/compute/straight_line.h"
#include "projection/compute/sum_of_years.h"
#include "projection/compute/table_loop.h"
#include "projection/compute/user_table.h"

namespace veldar::projection::compute {
namespace {

constexpr std::size_t kAbbreviationWidth = 5;

FamilyResult run_family(const BookCase& c, const ProjectionTables& tables) {
  switch (c.plan.family) {
    // A book without depreciation is still a result and does not leave the asset out: it carries
    // its basis and no years.
    case Family::none: {
      BookProjection out;
      out.basis = c.book.book_cost - c.book.sec179_or_salvage;
      return out;
    }
    case Family::cost_recovery_table:
    case Family::straight_line_table:
      return project_table_loop(c, tables.built_in);
    case Family::automobile:
      return project_automobile(c, tables.built_in);
    case Family::user_table:
      return project_user_table(c, tables.user);
    case Family::declining_balance:
      // A car with the allowance under "Z" (or late "L") is held to its caps
      // the law's way.
      if (c.book.listed_or_bonus == 'C' && c.plan.method == 'Z') {
        return project_automobile_with_allowance(c);
      }
      return project_declining_balance(c);
    case Family::straight_line:
      return project_straight_line(c);
    case Family::sum_of_years:
      return project_sum_of_years(c);
    case Family::left_out:
      break;
  }
  return std::nullopt;
}

std::optional<BookProjection> project_one(const AssetInput& asset, const AssetDates& dates,
                                          int book_number, const ProjectionSettings& settings,
                                          const ProjectionTables& tables) {
  const BookInput& book = asset.books[book_number - 1];
  const BookPlan plan = plan_book(book, asset.property_type, dates, tables.user);
  const methods::AllowanceRule allowance = book_allowance_rule(book, asset.property_type, dates);
  const BookCase c{book_number, book, plan, asset, dates, settings, allowance};
  FamilyResult result = run_family(c, tables);
  if (!result) return std::nullopt;
  result->book = book_number;
  // The letter as entered, not the plan's: an "L" that is projected as "Z" still prints as
  // "Luxry".
  result->abbreviation = method_abbreviation(book.method_code, book.db_percent);
  result->allowance_asked = asks_special_allowance(book.listed_or_bonus);
  // The reason is kept only when the flag asked and the family took nothing; a book that got an
  // amount carries none.
  if (result->allowance_asked && result->special_allowance == 0) {
    result->special_allowance_reason = allowance.reason;
  }
  return result;
}

}  // namespace

std::string method_abbreviation(char method_code, int db_percent) {
  std::string text = methods::projection_abbreviation(method_code, db_percent);
  // resize() works both ways: a shorter text gets trailing blanks, a longer one loses its end.
  text.resize(kAbbreviationWidth, ' ');
  return text;
}

std::optional<BookProjection> project_book(const AssetInput& asset, int book_number,
                                           const ProjectionSettings& settings,
                                           const ProjectionTables& tables) {
  // Must come first, since project_one() indexes the books with book_number - 1. Whether the book
  // is kept is not asked here.
  if (book_number < 1 || book_number > kBookCount) return std::nullopt;
  if (!is_acquisition_date(asset.acquisition_date)) return std::nullopt;
  const AssetDates dates =
      derive_asset_dates(asset.acquisition_date, settings.fiscal_year_end_month, settings.years);
  return project_one(asset, dates, book_number, settings, tables);
}

void project_asset(const AssetInput& asset, const ProjectionSettings& settings,
                   const ProjectionTables& tables, AssetProjection& out) {
  out.left_out = false;
  out.books.clear();
  out.first_year = 0;
  // Resets first_year as well, because it is already set when a book fails inside the loop.
  const auto leave_out = [&out] {
    out.left_out = true;
    out.books.clear();
    out.first_year = 0;
  };
  if (!is_acquisition_date(asset.acquisition_date)) return leave_out();
  const AssetDates dates =
      derive_asset_dates(asset.acquisition_date, settings.fiscal_year_end_month, settings.years);
  out.first_year = calendar_year_of(dates, 1);
  // Room for the largest possible count, so no push_back below has to grow the vector; a reused
  // `out` that has the room is left alone.
  out.books.reserve(kBookCount);
  for (int b = 1; b <= kBookCount; ++b) {
    // Passed over before it is planned, so a bad method letter in a book not kept cannot leave the
    // asset out.
    if (!asset.books[b - 1].kept) continue;
    auto book = project_one(asset, dates, b, settings, tables);
    // One failing book is enough: results of earlier books are dropped and later books are not
    // tried.
    if (!book) return leave_out();
    out.books.push_back(std::move(*book));
  }
}

AssetProjection project_asset(const AssetInput& asset, const ProjectionSettings& settings,
                              const ProjectionTables& tables) {
  AssetProjection out;
  project_asset(asset, settings, tables, out);
  return out;
}

}  // namespace veldar::projection::compute
