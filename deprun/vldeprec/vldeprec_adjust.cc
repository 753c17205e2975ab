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
  // The record number moves on only once the record is read: a failed
  // read resumes here and reads the same record again, instead of going on
  // with the books of the one before and leaving this one unadjusted.
  asset_ = masters_->read(record_ + 1);
  ++record_;
  set_restart(rp::kNextRecord, Step::kAdjustmentBook);
  step_ = Step::kAdjustmentBook;
  adjustment_books_ = adjustment_books(asset_, company_);
  adjustment_index_ = 0;
  adjustment_flags_kept_ = false;
  stage_ = AssetStage::kTotals;
}

void Vldeprec::adjustment_book() {
  if (adjustment_index_ >= adjustment_books_.size()) {
    if (adjustment_flags_kept_) {
      // The record's last flagged book was skipped: its flags are cleared
      // by a write of their own.
      set_restart(rp::kNextRecord, Step::kAdjustmentBook);
      asset_.first.set_adjustment_flags_123("0");
      asset_.second.set_adjustment_flags_45("0");
      masters_->write(record_, asset_);
      adjustment_flags_kept_ = false;
    }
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
    const std::string flags_123 = asset_.first.adjustment_flags_123();
    const std::string flags_45 = asset_.second.adjustment_flags_45();
    compute::write_adjustment(asset_, book, result_);
    // The flags stay on the file until the record's last flagged book is
    // written: a pass stopped between two books of a record (the disk full,
    // the PC switched off) and started again then finds the books still to
    // do, where cleared flags would leave them unadjusted for good. The
    // books already written come out the same when computed again.
    adjustment_flags_kept_ = adjustment_index_ + 1 < adjustment_books_.size();
    if (adjustment_flags_kept_) {
      asset_.first.set_adjustment_flags_123(flags_123);
      asset_.second.set_adjustment_flags_45(flags_45);
    }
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
