/*
 * Takes one asset through selection, projection, listing and printout, each stage working on what
 * the earlier ones let through, with an early return ending the work.
 */
#include "projection/vllife/asset_ahead.h"

#include "projection/compute/project_asset.h"
#include "projection/compute/record_adapter.h"

namespace veldar::projection::vllife {

void work_ahead(AssetAhead& e, const AheadRules& rules) {
  // Cleared first and set last, so an early return or an exception leaves the entry unlisted.
  e.listed = false;
  // The walk's own tests: the selection, then the assets passed over.
  if (!matches(rules.selection, e.asset.first) || compute::walk_skips(e.asset.first)) return;
  const compute::ProjectionTables tables{*rules.built_in, *rules.user};
  compute::project_asset(compute::asset_input(e.asset, rules.company), rules.settings, tables,
                         e.projection);
  if (e.projection.left_out) return;
  make_listing(e.asset, e.projection, rules.company, e.listing);
  e.printout.make(e.listing);
  e.listed = true;
}

}  // namespace veldar::projection::vllife
