/*
 * Copies a finished computation into the asset's records in memory, through the view of the
 * selected book. A final run stores new totals; an adjustment pass leaves the totals alone and
 * stores the correction. Both end with the fields a result may leave empty, which are then not
 * touched.
 */
#include "deprun/compute/record_writes.h"

namespace veldar::deprun::compute {

namespace {

void write_common(records::AssetRecords& asset, const ComputationResult& r) {
  if (r.mid_quarter_flag_new) {
    asset.second.set_mid_quarter_flag(std::string(1, *r.mid_quarter_flag_new));
  }
  if (r.itc_basis_reduction) asset.second.set_itc_basis_reduction(*r.itc_basis_reduction);
}

}  // namespace

void write_final_run(records::AssetRecords& asset, int book, const ComputationResult& r,
                     double run) {
  auto b = asset.book(static_cast<records::BookNumber>(book));
  auto block = b.block();
  block.set_ytd_depreciation(r.ytd);
  block.set_total_depreciation(r.total);
  block.set_last_dep_date(r.last_dep_date_new);
  b.set_run_depreciation(run);
  b.set_prior_total_depreciation(r.prior_total);
  write_common(asset, r);
}

void write_adjustment(records::AssetRecords& asset, int book, const ComputationResult& r) {
  auto b = asset.book(static_cast<records::BookNumber>(book));
  auto block = b.block();
  block.set_last_dep_date(b.adjustment_date());
  // Unless the computation set the amount itself, a stored total of 7000 against a recomputed 6750
  // gives 250.
  block.set_adjustment_amount(r.adjustment_amount_new.value_or(r.prior_total - r.total));
  asset.first.set_adjustment_flags_123("0");
  asset.second.set_adjustment_flags_45("0");
  write_common(asset, r);
}

}  // namespace veldar::deprun::compute
