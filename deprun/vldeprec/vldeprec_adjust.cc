// VLDEPREC's adjustment pass: the flagged records of the company record's
// adjustment range recomputed book by book, their adjustment amounts and
// last-run dates rewritten, and the range cleared at the end (or on abort).
#include <string>

#include "common/ui/prompts.h"
#include "deprun/compute/compute_asset.h"
#include "deprun/compute/record_input.h"
#include "deprun/compute/record_writes.h"
#include "deprun/vldeprec/adjustment_pass.h"
#include "deprun/vldeprec/vldeprec.h"

namespace veldar::deprun::vldeprec {

namespace rp = restart_points;

void Vldeprec::adjustment_next() {
  set_restart(rp::kNextRecord, Step::kAdjustmentNext);
  const ui::RunKey key = ui::check_run_keys(pc_, colours_, ui::kVldeprecPause);
  if (key == ui::RunKey::kAbort) {
    leave_for_menu(true);
    return;
  }
  const std::uint32_t last = static_cast<std::uint32_t>(
      company_.adjust_last_record() < 0 ? 0 : company_.adjust_last_record());
  if (record_ + 1 > last || record_ + 1 > record_count_) {
    step_ = Step::kAdjustmentEnd;
    return;
  }
  ++record_;
  set_restart(rp::kNextRecord, Step::kAdjustmentBook);
  step_ = Step::kAdjustmentBook;
  asset_ = masters_->read(record_);
  adjustment_books_ = adjustment_books(asset_, company_);
  adjustment_index_ = 0;
  stage_ = AssetStage::kTotals;
}

void Vldeprec::adjustment_book() {
  if (adjustment_index_ >= adjustment_books_.size()) {
    step_ = Step::kAdjustmentNext;
    return;
  }
  const int book = adjustment_books_[adjustment_index_];
  run_.book = book;
  if (stage_ != AssetStage::kWrite) {
    const compute::RateSources rates{*rate_tables_, user_tables_};
    result_ = compute::compute_asset(
        compute::computation_input(asset_, company_, run_input(book, true)), rates);
    if (result_.is_skipped()) {
      ++adjustment_index_;
      return;
    }
    compute::write_adjustment(asset_, book, result_);
    show_adjustment(
        pc_.screen(), colours_, asset_.first.asset_number(), adjustment_book_name(book, company_),
        asset_.book(static_cast<records::BookNumber>(book)).block().adjustment_amount());
    stage_ = AssetStage::kWrite;
  }
  // A failed write resumes here with the values already computed.
  set_restart(rp::kNextRecord, Step::kAdjustmentBook);
  masters_->write(record_, asset_);
  clear_adjustment(pc_.screen(), colours_);
  stage_ = AssetStage::kTotals;
  ++adjustment_index_;
}

void Vldeprec::adjustment_end() { leave_for_menu(true); }

}  // namespace veldar::deprun::vldeprec
