// What the depreciation run writes into an asset's record pair: the fields
// of the selected book in a final run, and the adjustment pass's fields.
// Each function changes only the bytes of its fields; every other byte of
// both records stays as read, and the caller rewrites both records.
#pragma once

#include "common/records/master_records.h"
#include "deprun/compute/computation_result.h"

namespace veldar::deprun::compute {

// A final run: ytd_depreciation, total_depreciation, last_dep_date (the new
// last-run date), run_depreciation (`run`, whole units when the report
// rounds it), prior_total_depreciation; the mid-quarter flag and the
// credit's basis reduction when the computation set them.
void write_final_run(records::AssetRecords& asset, int book, const ComputationResult& result,
                     double run);

// The adjustment pass, per recomputed book: last_dep_date takes the book's
// adjustment date, adjustment_amount the stored total less the recomputed
// one; the mid-quarter flag and basis reduction as in a final run. Both
// adjustment flag fields become "0".
void write_adjustment(records::AssetRecords& asset, int book, const ComputationResult& result);

}  // namespace veldar::deprun::compute
