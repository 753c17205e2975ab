// Projecting one asset: every kept book, in book order, through the family
// its dispatch names, or the verdict that the asset is left out.
//
// The projection starts from zero in the fiscal year of acquisition and
// reads neither the depreciation taken so far nor the disposal date (a
// disposed asset is projected to the end of its life). A book that cannot
// be projected (a method letter or a letter-life-property combination
// outside the dispatch, a user table of life 0, a zero life the rules would
// divide by) leaves the whole asset out, with no output for any of its
// books. Nothing here reads or writes files.
#pragma once

#include <optional>
#include <string>

#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "projection/compute/book_projection.h"
#include "projection/compute/projection_input.h"

namespace veldar::projection::compute {

// The rate tables a projection reads: VLLIFE's built-in set
// (methods::RateTables::for_projection()) and the user rate tables.
struct ProjectionTables {
  const methods::RateTables& built_in;
  const methods::UserRateTables& user;
};

// The five-character abbreviation of a book's method on the report.
std::string method_abbreviation(char method_code, int db_percent);

// One book (1..5) of the asset; nullopt when the whole asset is left out.
std::optional<BookProjection> project_book(const AssetInput& asset, int book_number,
                                           const ProjectionSettings& settings,
                                           const ProjectionTables& tables);

AssetProjection project_asset(const AssetInput& asset, const ProjectionSettings& settings,
                              const ProjectionTables& tables);
// The same into `out`, its buffers kept: a loop over many assets allocates
// nothing for their books.
void project_asset(const AssetInput& asset, const ProjectionSettings& settings,
                   const ProjectionTables& tables, AssetProjection& out);

}  // namespace veldar::projection::compute
