// VLLIFE steps 2-12: the printer, the user rate tables, SEQUENCE.VLD, the
// data diskette and its company record, the mid-quarter question and the
// start of the first walk.
#include <string>

#include "common/diskette/company_file.h"
#include "common/diskette/diskette_prompts.h"
#include "common/platform/dos_error.h"
#include "common/records/sequence_file.h"
#include "common/ui/frame.h"
#include "common/ui/picture_mask.h"
#include "common/ui/prompts.h"
#include "projection/compute/record_adapter.h"
#include "projection/vllife/run_keys.h"
#include "projection/vllife/vllife.h"
#include "projection/vllife/vllife_texts.h"

namespace veldar::projection::vllife {

using ui::ProgramId;

void Vllife::open_printer() {
  // 2. The printer as an output file, line width 132.
  pc_.printer().open(block_.printer_device());
  step_ = Step::kScreen;
}

void Vllife::user_tables() {
  // 4. The user rate tables, asking for program diskette 1 while
  // VLDRIVE1.VLD is not there, then for diskette 2 again.
  auto& screen = pc_.screen();
  const auto show = [&](const diskette::PromptLine& line) {
    ui::sound(pc_.speaker(), texts::kBeep);
    screen.print(line.row, line.column, line.text, colours_.normal_attribute());
    const diskette::PromptLine& key = diskette::kVllifeRateTableKeyLine;
    screen.print(key.row, key.column, key.text, colours_.normal_attribute());
    screen.refresh();
    pc_.keyboard().wait_key();
  };
  if (tables_stage_ == TablesStage::kTest) {
    methods::UserTableLengths lengths{};
    for (int k = 1; k <= records::HandOffBlock::kRateTableSlots; ++k) {
      lengths[static_cast<std::size_t>(k - 1)] = block_.rate_table_length(k);
    }
    user_tables_ = methods::UserRateTables(lengths);
    if (!user_tables_.any_defined()) {
      tables_stage_ = TablesStage::kDone;
      step_ = Step::kCapsLock;
      return;
    }
    // A missing or empty VLDRIVE1.VLD: program diskette 1 is not in the drive.
    bool read = false;
    if (pc_.files().exists(texts::kVldrive1File)) {
      auto file = pc_.files().open_records(texts::kVldrive1File, methods::kVldrive1RecordLength);
      read = user_tables_.read_rates(*file) == methods::UserRateTables::ReadResult::read;
    }
    if (!read) {
      show(diskette::kVllifeLoadDiskette1);
      diskette_1_prompted_ = true;
      return;  // tested again
    }
    tables_stage_ = TablesStage::kDiskette2;
  }
  if (tables_stage_ == TablesStage::kDiskette2 && diskette_1_prompted_) {
    show(diskette::kVllifeLoadDiskette2);
    // Taken as proof that diskette 2 is back; the run goes on either way.
    pc_.programs().program_file_exists(texts::kVllifeFile);
  }
  tables_stage_ = TablesStage::kDone;
  step_ = Step::kCapsLock;
}

void Vllife::read_sequence() {
  // 6. The run parameters, asking for program diskette 3 while SEQUENCE.VLD
  // cannot be opened.
  records::SequenceParameters parameters;
  try {
    parameters = records::read_sequence_file(pc_.files());
  } catch (const platform::DosError& e) {
    if (e.number() != platform::dos_errors::kFileNotFound) throw;
    auto& screen = pc_.screen();
    ui::sound(pc_.speaker(), texts::kBeep);
    screen.print(texts::kLoadDiskette3.row, texts::kLoadDiskette3.column,
                 ui::format_number(texts::kLoadDiskette3.text, texts::kSequenceDiskette),
                 colours_.normal_attribute());
    screen.print(texts::kLoadDiskette3Key.row, texts::kLoadDiskette3Key.column,
                 texts::kLoadDiskette3Key.text, colours_.normal_attribute());
    screen.refresh();
    pc_.keyboard().wait_key();
    return;  // tried again
  }
  output_code_ = parameters.output_code;
  walk_.emplace(Selection{parameters.selection_kind, parameters.selection_value}, company_);
  step_ = Step::kDataDiskette;
}

void Vllife::data_diskette() {
  // 7. The data diskette asked for when programs and data share a drive,
  // and always for a further one.
  diskette::ask_for_data_diskette(pc_, colours_, ProgramId::kVllife, block_, directory_,
                                  further_diskette_);
  step_ = Step::kOpenCompany;
}

void Vllife::open_company() {
  // 8. Files closed, the company directory entered, and COMPANY1.VLD with
  // the empty-file rule; ESC goes to the question for a further diskette.
  // The printer keeps the printout of the run open across the diskettes; it
  // is opened here only when it is not.
  close_data_files();
  if (!directory_.inside()) directory_.enter();
  if (!pc_.printer().is_open()) pc_.printer().open(block_.printer_device());
  diskette::CompanyFile file = diskette::open_company_file(pc_, colours_, ProgramId::kVllife,
                                                           block_.data_drive(), directory_);
  if (file.escaped()) {
    step_ = Step::kFurtherDiskette;
    return;
  }
  company_file_ = std::move(file.file);
  step_ = Step::kReadCompany;
}

void Vllife::read_company() {
  // 9. A diskette not converted ends the run: no report end, back to VLPR1.
  company_ = diskette::read_company_record(*company_file_);
  if (!diskette::conversion_accepted(ProgramId::kVllife, company_)) {
    diskette::show_not_converted(pc_, colours_, ProgramId::kVllife);
    // The report is not ended, but what earlier diskettes printed is taken
    // by the printer before it is closed.
    if (prints()) pc_.printer().finish();
    close_files();
    directory_.leave();
    step_ = Step::kHandOver;
    return;
  }
  step_ = Step::kOpenMasters;
}

void Vllife::open_masters() {
  // 10. A company record without its master files is not the data
  // diskette: opened, they would be created empty on it.
  masters_.reset();
  const std::string drive = block_.data_drive();
  if (!diskette::master_files_present(pc_.files(), drive)) {
    close_data_files();
    const diskette::PromptAnswer answer =
        diskette::ask_for_diskette_with_masters(pc_, colours_, ProgramId::kVllife, directory_);
    step_ = answer == diskette::PromptAnswer::kEscape ? Step::kFurtherDiskette : Step::kOpenCompany;
    return;
  }
  auto first = pc_.files().open_records(drive + texts::kMaster1File, records::MasterRecord1::kSize);
  auto second =
      pc_.files().open_records(drive + texts::kMaster2File, records::MasterRecord2::kSize);
  masters_.emplace(std::move(first), std::move(second));
  walk_->start_diskette(company_, masters_->pair_count());
  step_ = Step::kMidQuarter;
}

void Vllife::mid_quarter_question() {
  // 11. Asked for every data diskette; ESC (and F10 once the traps are
  // armed) skips the diskette.
  auto& screen = pc_.screen();
  ui::draw_frame(screen, colours_, ui::kStandardFrame);
  const auto h = colours_.highlight_attribute();
  const auto n = colours_.normal_attribute();
  screen.print(texts::kMidQuarterQuestion.row, texts::kMidQuarterQuestion.column,
               texts::kMidQuarterQuestion.text, h);
  screen.print(texts::kMidQuarterKeys.row, texts::kMidQuarterKeys.column,
               texts::kMidQuarterKeys.text, n);
  screen.print(texts::kNote.row, texts::kNote.column, texts::kNote.text, h);
  screen.print(texts::kNote.row, texts::kNote.column + static_cast<int>(texts::kNote.text.size()),
               texts::kNoteText, n);
  screen.print(texts::kNoteSecondLine.row, texts::kNoteSecondLine.column,
               texts::kNoteSecondLine.text, n);
  screen.refresh();
  for (;;) {
    const std::optional<platform::Key> key = wait_key_or_abort(pc_, colours_);
    ui::clear_window(screen, colours_, ui::kMessageLines);
    if (!key || *key == platform::keys::kEscape) {
      step_ = Step::kFurtherDiskette;
      return;
    }
    if (key->is('Y') || key->is('y') || key->is('N') || key->is('n')) {
      mid_quarter_ = key->is('Y') || key->is('y');
      break;
    }
    ui::sound(pc_.speaker(), texts::kRefused);
    screen.print(texts::kMustEnterYOrN.row, texts::kMustEnterYOrN.column,
                 texts::kMustEnterYOrN.text, colours_.warning_attribute());
    screen.refresh();
  }
  settings_ = compute::projection_settings(company_, mid_quarter_, years_);
  calculating_shown_ = false;
  step_ = walk_started_ ? Step::kNextRecord : Step::kFirstWalk;
}

void Vllife::first_walk() {
  // 12. The tables, the key traps and the start of the report, once a run.
  auto& screen = pc_.screen();
  ui::blank(screen, colours_, texts::kLoadingBlanksAt.row, texts::kLoadingBlanksAt.column,
            texts::kLoadingBlanks);
  screen.print(texts::kLoadingTables.row, texts::kLoadingTables.column, texts::kLoadingTables.text,
               platform::make_attribute(colours_.normal + 16, colours_.background));
  screen.refresh();
  rate_tables_.emplace(methods::RateTables::for_projection());
  auto& keyboard = pc_.keyboard();
  ui::arm_run_keys(keyboard);
  for (int f = 2; f <= 9; ++f) keyboard.disarm_trap(platform::keys::function_key(f));
  screen.show_cursor(false);
  printed_.reset();
  screen_.force_heading();
  if (prints()) printed_.queue_start();
  walk_started_ = true;
  step_ = Step::kNextRecord;
}

}  // namespace veldar::projection::vllife
