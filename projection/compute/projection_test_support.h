// Helpers shared by the projection's tests: an asset with one kept book,
// projected with VLLIFE's rate tables.
#pragma once

#include <optional>
#include <vector>

#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "projection/compute/project_asset.h"

namespace veldar::projection::compute::testing {

inline const methods::RateTables& projection_tables() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and the tests share one set of tables.
  static const methods::RateTables tables = methods::RateTables::for_projection();
  return tables;
}

// A kept book 1 of `method` over `life_years`, costing `cost`.
inline AssetInput one_book_asset(char method, int life_years, double cost, float acquired,
                                 char property_type = 'P') {
  AssetInput asset;
  asset.acquisition_date = acquired;
  asset.property_type = property_type;
  // A reference into the asset being returned; a copy would lose these settings. Books 2 to 5 stay
  // not kept.
  BookInput& book = asset.books[0];
  book.kept = true;
  book.method_code = method;
  book.life_years = life_years;
  book.book_cost = cost;
  book.listed_or_bonus = 'N';
  return asset;
}

inline ProjectionSettings settings(int fiscal_year_end_month = 12, bool write_off = false,
                                   bool mid_quarter = false) {
  // The values follow the declaration order of ProjectionSettings. The two flags are both bool, so
  // swapping them would still compile.
  return ProjectionSettings{fiscal_year_end_month, write_off, mid_quarter,
                            records::CenturyWindow{}};
}

inline std::optional<BookProjection> project_first(
    const AssetInput& asset, const ProjectionSettings& s,
    const methods::UserRateTables& user = methods::UserRateTables()) {
  return project_book(asset, 1, s, ProjectionTables{projection_tables(), user});
}

// t[1..last nonzero year].
inline std::vector<double> totals_of(const BookProjection& book) {
  // Year 1 is at index 1, so index 0 is skipped. A zero first year stays in the list, as in 0,
  // 1200, 2400, but a book whose last year is 0 gives an empty list.
  return std::vector<double>(book.totals.begin() + 1, book.totals.begin() + 1 + book.last_year());
}

}  // namespace veldar::projection::compute::testing
