// VLLIFE steps 13-18: the record walk, the listing of each projected asset,
// further data diskettes and the end of the report.
#include <string>

#include "common/ui/frame.h"
#include "common/ui/prompts.h"
#include "projection/compute/project_asset.h"
#include "projection/compute/record_adapter.h"
#include "projection/vllife/run_keys.h"
#include "projection/vllife/vllife.h"
#include "projection/vllife/vllife_texts.h"

namespace veldar::projection::vllife {

void Vllife::next_record() {
  // 13. What is still queued for the printer (the report's start) goes out
  // first; then F1 / F10 between two assets, and the calculating line,
  // drawn again only once something else has been on the screen.
  printed_.send(pc_.printer(), options_.stop_on_error);
  const ui::RunKey key = check_keys(pc_, colours_);
  if (key == ui::RunKey::kAbort) {
    step_ = Step::kFurtherDiskette;
    return;
  }
  if (key == ui::RunKey::kPaused) calculating_shown_ = false;
  if (!calculating_shown_) {
    auto& screen = pc_.screen();
    ui::blank(screen, colours_, 24, 1, texts::kCalculatingRowBlanks);
    screen.print(
        texts::kCalculating.row, texts::kCalculating.column,
        std::string(texts::kCalculatingBlanks, ' ') + std::string(texts::kCalculating.text),
        colours_.warning_attribute());
    calculating_shown_ = true;
  }
  step_ = Step::kReadRecord;
}

bool Vllife::looks_ahead() const {
  // Only a batch run, which stops at its first failure: a run that shows the
  // error display and resumes keeps every step its own.
  return options_.work_ahead && options_.stop_on_error && !shows() && walk_->in_record_order();
}

void Vllife::read_record() {
  // 13-15. The next record pair, the selection and the skips; a pair that
  // fails to read is read again after the error display.
  if (looks_ahead()) return read_ahead();
  printout_ = nullptr;
  switch (walk_->step(*masters_)) {
    case AssetWalk::Next::kEnd:
      step_ = Step::kFurtherDiskette;
      return;
    case AssetWalk::Next::kPassed:
      step_ = Step::kNextRecord;
      return;
    case AssetWalk::Next::kAsset:
      break;
  }
  step_ = Step::kNextRecord;
  const records::AssetRecords& asset = walk_->asset();
  const compute::ProjectionTables tables{*rate_tables_, user_tables_};
  projection_ = compute::project_asset(compute::asset_input(asset, company_), settings_, tables);
  if (projection_.left_out) return;
  make_listing(asset, projection_, company_, listing_);
  headings_ = make_headings(company_, walk_->title(), mid_quarter_, pc_.clock().now());
  stage_ = Stage::kHeading;
  heading_covered_ = false;
  step_ = Step::kAsset;
}

void Vllife::read_ahead() {
  // 13-15 with the pair read, projected and its printout made ahead of the
  // walk; a pair that failed to read (or to be worked) raises here, at its
  // record, and is read again by records worked ahead anew.
  printout_ = nullptr;
  const std::uint32_t number = walk_->next_in_order();
  if (number == 0) {
    worked_ahead_.reset();
    step_ = Step::kFurtherDiskette;
    return;
  }
  if (!worked_ahead_) {
    // Files of its own: the walk's stay where they are.
    const std::string drive = block_.data_drive();
    records::MasterFiles reading(
        pc_.files().open_records(drive + texts::kMaster1File, records::MasterRecord1::kSize),
        pc_.files().open_records(drive + texts::kMaster2File, records::MasterRecord2::kSize));
    const AheadRules rules{walk_->selection(), company_, settings_, &*rate_tables_, &user_tables_};
    worked_ahead_ = options_.work_ahead(records::WorkAheadOrder<AssetAhead>{
        std::move(reading), number, masters_->pair_count(),
        [rules](AssetAhead& e) { work_ahead(e, rules); }, nullptr});
  }
  AssetAhead* ahead = nullptr;
  try {
    ahead = &worked_ahead_->take(number);
  } catch (...) {
    worked_ahead_.reset();
    throw;
  }
  step_ = Step::kNextRecord;
  if (walk_->step(ahead->asset) != AssetWalk::Next::kAsset || !ahead->listed) return;
  printout_ = &ahead->printout;
  headings_ = make_headings(company_, walk_->title(), mid_quarter_, pc_.clock().now());
  stage_ = Stage::kHeading;
  heading_covered_ = false;
  step_ = Step::kAsset;
}

void Vllife::list_asset() {
  // 15. The printed listing first, then the screen's; each stage once, so a
  // printer error resumes the sending at the line that failed.
  for (;;) {
    switch (stage_) {
      case Stage::kHeading:
        stage_ = prints() ? Stage::kPrinted : Stage::kScreen;
        if (shows()) calculating_shown_ = false;
        if (shows() && screen_.heading_due()) screen_.show_heading(listing_, headings_);
        break;
      case Stage::kPrinted:
        if (printout_ != nullptr) {
          printed_.queue_asset(*printout_, headings_);
        } else {
          printed_.queue_asset(listing_, headings_);
        }
        stage_ = Stage::kSending;
        break;
      case Stage::kSending:
        printed_.send(pc_.printer(), options_.stop_on_error);
        stage_ = shows() ? Stage::kScreen : Stage::kDone;
        break;
      case Stage::kScreen:
        stage_ = Stage::kDone;
        if (heading_covered_) {
          heading_covered_ = false;
          screen_.show_heading(listing_, headings_);
        }
        if (screen_.list(listing_, headings_) == ScreenListing::Outcome::kAbort) {
          step_ = Step::kFurtherDiskette;
          return;
        }
        break;
      case Stage::kDone:
        step_ = Step::kNextRecord;
        return;
    }
  }
}

void Vllife::further_diskette_question() {
  // 16.
  auto& screen = pc_.screen();
  ui::draw_frame(screen, colours_, ui::kStandardFrame);
  screen.print(texts::kAnotherDiskette.row, texts::kAnotherDiskette.column,
               texts::kAnotherDiskette.text, colours_.highlight_attribute());
  screen.print(texts::kAnswerYOrN.row, texts::kAnswerYOrN.column, texts::kAnswerYOrN.text,
               colours_.normal_attribute());
  screen.refresh();
  for (;;) {
    // F10 here leaves nothing: the question is where it leads.
    const std::optional<platform::Key> key = wait_key_or_abort(pc_, colours_);
    if (!key) continue;
    if (key->is('Y') || key->is('y')) {
      screen_.force_heading();
      further_diskette_ = true;
      // The company directory is left on the diskette that is taken out;
      // the printer goes on with the same printout.
      close_data_files();
      directory_.leave();
      step_ = Step::kDataDiskette;
      return;
    }
    if (key->is('N') || key->is('n') || *key == platform::keys::kEscape) {
      step_ = Step::kEndReport;
      return;
    }
    ui::sound(pc_.speaker(), texts::kRefused);
  }
}

void Vllife::end_report() {
  // 17. A run to the screen alone sends nothing to the printer.
  if (!end_queued_) {
    end_queued_ = true;
    if (prints()) printed_.queue_end();
  }
  printed_.send(pc_.printer(), options_.stop_on_error);
  // Every byte taken before the printer is closed: one that stops reading
  // after the last line, or a PDF that cannot be written, fails here, and
  // READY comes back to this step with nothing left to send but the wait.
  if (prints()) pc_.printer().finish();
  close_files();
  directory_.leave();
  step_ = Step::kHandOver;
}

}  // namespace veldar::projection::vllife
