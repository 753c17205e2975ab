// VLDEPREC steps 13-19: the record loop of a normal run.
#include <string>

#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "common/ui/prompts.h"
#include "deprun/compute/compute_asset.h"
#include "deprun/compute/fiscal_values.h"
#include "deprun/compute/record_input.h"
#include "deprun/compute/record_writes.h"
#include "deprun/vldeprec/vldeprec.h"
#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

namespace rp = restart_points;
namespace prp = print_restart_points;

namespace {

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

compute::RunInput Vldeprec::run_input(int book, bool adjustment_pass) const {
  compute::RunInput in;
  in.as_of_month = run_.as_of_month();
  in.as_of_year = run_.as_of_year();
  in.years = records::CenturyWindow::of(pc_);
  in.mid_quarter_code = run_.mid_quarter_code;
  in.short_year = run_.short_year;
  in.short_year_begin_mmyy = run_.short_year_begin_mmyy;
  in.book_number = book;
  in.adjustment_pass = adjustment_pass;
  return in;
}

void Vldeprec::next_record() {
  // 13.
  set_restart(rp::kNextRecord, Step::kNextRecord);
  const ui::RunKey key = ui::check_run_keys(pc_, colours_, ui::kVldeprecPause);
  if (key == ui::RunKey::kAbort || report_.abort_requested()) {
    leave_for_menu(false);
    return;
  }
  if (run_.selection_method == 4 && !blank(run_.select_asset_number)) {
    // 14, method 4 with one asset number: that record only.
    if (single_asset_done_) {
      step_ = Step::kEndOfDiskette;
      return;
    }
    single_asset_done_ = true;
    const records::RecordNumberResult found =
        records::record_number_for(records::basic_val(run_.select_asset_number), company_);
    if (found.check != records::AssetNumberCheck::kInRange || found.record_number > record_count_) {
      step_ = Step::kEndOfDiskette;
      return;
    }
    record_ = found.record_number;
    step_ = Step::kReadRecord;
    return;
  }
  ++record_;
  step_ = record_ > record_count_ ? Step::kEndOfDiskette : Step::kReadRecord;
}

AssetWorkRules Vldeprec::work_rules(bool make_printer_lines) const {
  AssetWorkRules rules;
  rules.run = &run_;
  rules.company = &company_;
  rules.rate_tables = &*rate_tables_;
  rules.user_tables = &user_tables_;
  rules.input = run_input(run_.book, false);
  rules.years = records::CenturyWindow::of(pc_);
  rules.fye = fye_;
  rules.selects_all = selects_all(run_);
  if (make_printer_lines && run_.prints()) rules.masks = &report_.masks();
  return rules;
}

bool Vldeprec::looks_ahead() const {
  // Only where nothing is shown and nothing waits, and the walk goes record
  // by record.
  return options_.work_ahead && !run_.shows() &&
         !(run_.selection_method == 4 && !blank(run_.select_asset_number));
}

void Vldeprec::read_record() {
  // The record is read again when recovery resumes here, not skipped.
  set_restart(rp::kNextRecord, Step::kReadRecord);
  if (looks_ahead()) {
    if (!worked_ahead_) {
      // Read through files of its own; the loop's stay for the writes.
      const std::string drive = run_.block.data_drive();
      records::MasterFiles reading(
          pc_.files().open_records(drive + std::string(texts::kMaster1File),
                                   records::MasterRecord1::kSize),
          pc_.files().open_records(drive + std::string(texts::kMaster2File),
                                   records::MasterRecord2::kSize));
      worked_ahead_ = options_.work_ahead(
          work_ahead_order(std::move(reading), record_, record_count_, work_rules(true)));
    }
    WorkedRecord* ahead = nullptr;
    try {
      ahead = &worked_ahead_->take(record_);
    } catch (...) {
      // Done with: resuming here reads the record again through a new one.
      worked_ahead_.reset();
      throw;
    }
    // The pair stays with the records worked ahead until the next take.
    walked_ = &ahead->asset;
    std::swap(work_, ahead->work);
  } else {
    walked_ = &asset_;
    masters_->read(record_, asset_);
    // 14 to 18.
    work_out_asset(asset_, work_rules(false), *work_);
  }
  step_ = Step::kNextRecord;
  if (!work_->taken) return;
  stage_ = AssetStage::kTotals;
  step_ = Step::kAsset;
}

void Vldeprec::work_asset() {
  for (;;) {
    switch (stage_) {
      case AssetStage::kTotals:
        report_.add_to_totals(work_->line, work_->contributed);
        report_.note_year_end(work_->last_year_end);
        stage_ = AssetStage::kPrinterLine;
        break;
      case AssetStage::kPrinterLine:
        stage_ = AssetStage::kScreenLine;
        if (run_.prints()) {
          set_restart(rp::kAssetLine, Step::kAsset);
          print_restart_point_ = prp::kAssetPageBreak;
          report_.print_asset_line(work_->line, &work_->printer_line);
          print_restart_point_ = prp::kAssetPrinting;
          report_.flush();
        }
        break;
      case AssetStage::kScreenLine:
        stage_ = AssetStage::kWrite;
        if (run_.shows()) {
          report_.show_asset_line(work_->line);
          if (report_.abort_requested()) {
            leave_for_menu(false);
            return;
          }
        }
        break;
      case AssetStage::kWrite:
        // 19. A failed write resumes here, at this asset's write: its line is
        // already on the report, so going on with the next record would lose it.
        if (!run_.trial) {
          set_restart(rp::kNextRecord, Step::kAsset);
          compute::write_final_run(*walked_, run_.book, work_->result, work_->line.amounts.run);
          masters_->write(record_, *walked_);
        }
        stage_ = AssetStage::kDone;
        break;
      case AssetStage::kDone:
        step_ = Step::kNextRecord;
        return;
    }
  }
}

}  // namespace veldar::deprun::vldeprec
