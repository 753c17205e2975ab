// The depreciation run's computation of one asset for one book: the
// preparation, the method family, and the steps after it (FIXLIFE, the
// positive adjustment, the under-depreciation marker of disposed assets,
// the final rounding and the new last-run date).
//
// Pure: the inputs and the loaded rate tables in, the result out. The
// schedule is recomputed from the acquisition date on every call, so a
// repeated trial run gives the same amounts. An asset the run leaves out
// (not in service, already depreciated, a method or life outside the
// catalogue, arithmetic that cannot be done) comes back skipped with the
// reason; nothing here can fail otherwise. A short-year run prorates the
// family's year by the months of the short year (short_year.h).
#pragma once

#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "deprun/compute/computation_input.h"
#include "deprun/compute/computation_result.h"
#include "deprun/compute/family_result.h"
#include "deprun/compute/prepare.h"

namespace veldar::deprun::compute {

struct RateSources {
  const methods::RateTables& tables;
  const methods::UserRateTables& user_tables;
};

ComputationResult compute_asset(const ComputationInput& input, const RateSources& rates);

// The family computation alone, for the dispatch `d` of a prepared asset.
// Families not built yet answer "not implemented".
FamilyResult run_family(const Dispatch& d, const PreparedAsset& asset, const RateSources& rates);

// The steps after the family (FIXLIFE, positive adjustment, the disposed
// asset's under-depreciation marker, rounding, last-run date) on a family's
// result that is not a skip.
ComputationResult finish_computation(const PreparedAsset& asset, const FamilyResult& family);

}  // namespace veldar::deprun::compute
