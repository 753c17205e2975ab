// VLDEPREC steps 20-25: the end of a data diskette, further diskettes, the
// summaries, and the ways out of the program.
#include <string>

#include "common/diskette/company_file.h"
#include "common/platform/dos_error.h"
#include "common/ui/frame.h"
#include "common/ui/prompts.h"
#include "deprun/vldeprec/datadisk.h"
#include "deprun/vldeprec/deprutil.h"
#include "deprun/vldeprec/subtotal_report.h"
#include "deprun/vldeprec/totals_block.h"
#include "deprun/vldeprec/totals_screens.h"
#include "deprun/vldeprec/vldeprec.h"
#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

namespace rp = restart_points;
namespace prp = print_restart_points;

// Winds up a data diskette and then the whole run. The masters are closed first, then a further
// diskette is offered: Y goes back through the opening steps with the same report, N goes on to
// the subtotals, the totals and the next program, and ESC leaves for the menu. The steps up to the
// totals block name a restart point before work that can fail, and pass control on through step_.
// Both ways out close the files before they end the register operation and leave the directory.
void Vldeprec::end_of_diskette() {
  // 20. The master files are closed first: a failure of what they had not
  // stored yet resumes here.
  set_restart(rp::kNextRecord, Step::kEndOfDiskette);
  worked_ahead_.reset();
  close_masters();
  step_ = Step::kFurtherDiskette;
  if (!run_.shows()) return;
  auto& screen = pc_.screen();
  screen.print(24, 30, texts::kEndOfDataDiskette, colours_.highlight_attribute());
  ui::sound(pc_.speaker(), texts::kEndOfDisketteTone);
  // The pause of F1.
  ui::disarm_run_keys(pc_.keyboard());
  const ui::PlacedText& pause = ui::kVldeprecPause.line;
  screen.print(pause.row, pause.column, pause.text, colours_.highlight_attribute());
  pc_.keyboard().wait_key();
  ui::blank(screen, colours_, pause.row, pause.column, ui::kVldeprecPause.blanks_after);
}

void Vldeprec::further_diskette_question() {
  // 21.
  set_restart(rp::kFurtherDiskette, Step::kFurtherDiskette);
  print_restart_point_ = prp::kAnswerCheck;
  ui::disarm_run_keys(pc_.keyboard());
  auto& screen = pc_.screen();
  draw_another_diskette_question(screen, colours_, company_.company_name());
  screen.print(16, 25, texts::kYesNoKeys, colours_.highlight_attribute());
  for (;;) {
    last_answer_ = pc_.keyboard().wait_key();
    if (last_answer_ == platform::keys::kEscape) {
      // ESC skips the subtotals and totals; only N leads to them.
      leave_for_menu(false);
      return;
    }
    if (last_answer_.is('Y') || last_answer_.is('y')) {
      report_.force_new_screen_page();
      close_files();
      // enter_directory enters only when not already inside, so the old diskette's directory has
      // to be left before the exchange.
      directory_.leave();
      // close_files has closed the printer too, and the way back through kEnterDirectory does not
      // pass open_printer.
      if (run_.prints()) pc_.printer().open(run_.block.printer_device());
      // Makes choose_mode go straight to the record loop: no adjustment pass, no start_run, so the
      // report is not started afresh.
      continuation_ = true;
      multi_diskette_ = true;
      diskette::clear_for_prompt(screen, colours_, diskette::kVldeprecDataDiskette.clear,
                                 ui::kStandardFrame);
      for (const auto& line : diskette::kVldeprecDataDiskette.lines) {
        diskette::show_line(screen, colours_, line);
      }
      pc_.keyboard().wait_key();
      step_ = Step::kEnterDirectory;
      return;
    }
    if (last_answer_.is('N') || last_answer_.is('n')) {
      step_ = Step::kSubtotalReport;
      return;
    }
    ui::sound(pc_.speaker(), texts::kRefusedKeyTone);
  }
}

void Vldeprec::subtotal_report() {
  // 22. The subtotals go to the printer first; a printer error resumes the
  // pages where they stopped.
  set_restart(rp::kFinalTotals, Step::kSubtotalReport);
  ui::disarm_run_keys(pc_.keyboard());
  print_restart_point_ = prp::kSubtotalEject;
  sort_subtotals(report_);
  // Moved on before the printing, because running this step again would queue the pages a second
  // time.
  step_ = Step::kSubtotalScreens;
  if (run_.prints()) {
    queue_subtotal_pages(report_);
    report_.flush();
  }
}

void Vldeprec::subtotal_screens() {
  set_restart(rp::kFinalTotals, Step::kSubtotalScreens);
  show_subtotal_screens(report_);
  step_ = Step::kTotalsBlock;
}

void Vldeprec::totals_block() {
  set_restart(rp::kFinalTotals, Step::kTotalsBlock);
  step_ = Step::kNoAssets;
  if (run_.prints()) {
    queue_totals_block(report_);
    // A device can accept every line and still fail at the end of the report; that fault comes up
    // here.
    report_.finish_printing();
  }
}

void Vldeprec::no_assets() {
  // 23.
  step_ = Step::kTotalsScreens;
  // Further diskettes add to the same totals, so this judges the whole run and not the last
  // diskette.
  if (!no_assets_selected(report_.totals())) return;
  report_.new_screen_page();
  pc_.screen().print(12, 24, texts::kNoAssetsSelected, colours_.highlight_attribute());
  timed_pause(pc_);
}

void Vldeprec::totals_screens() {
  // 24, 25.
  auto& screen = pc_.screen();
  ui::draw_frame(screen, colours_, ui::kStandardFrame);  // clears the screen first
  screen.show_cursor(true);
  show_totals_screens(report_);
  const ui::CursorShape shape = ui::cursor_shape_of(run_.block);
  screen.set_cursor_shape(shape.start_line, shape.stop_line);
  close_files();
  pc_.register_log().end_operation();
  directory_.leave();
  hand_over(std::string(texts::kNextProgram), 2);
}

void Vldeprec::close_masters() {
  if (!masters_) return;
  // Moved out and masters_ emptied before the close, so that when the close throws, a repeated
  // call finds nothing left to close.
  records::MasterFiles closing = std::move(*masters_);
  masters_.reset();
  closing.close();
}

void Vldeprec::close_files() {
  worked_ahead_.reset();
  company_file_.reset();
  // A refusal of what the master files had not stored yet reaches the
  // handler with the files closed all the same.
  std::optional<platform::DosError> refused;
  try {
    close_masters();
  } catch (const platform::DosError& e) {
    refused = e;
  }
  pc_.printer().close();
  if (refused) throw *refused;
}

// With a first record of 0 choose_mode no longer finds a pass pending; a 5 left there would start
// one again with record_ at 4. The write needs the company file still open, so this comes before
// close_files.
void Vldeprec::clear_adjustment_range() {
  if (!company_file_) return;
  company_.set_adjust_first_record(0);
  company_.set_adjust_last_record(0);
  company_file_->write(1, company_.bytes());
}

// With clear_range false the range stays in the company record, and a pending adjustment pass is
// offered again by the next run.
void Vldeprec::leave_for_menu(bool clear_range) {
  ui::disarm_run_keys(pc_.keyboard());
  // A failing rewrite of the company record resumes at the clearing again.
  set_restart(rp::kToMenu, clear_range ? Step::kAdjustmentEnd : Step::kDone);
  if (clear_range) clear_adjustment_range();
  // The range is cleared by now, so a failure from here on does not go back to kAdjustmentEnd.
  set_restart(rp::kToMenu, Step::kDone);
  close_files();
  // A run left with ESC keeps what it stored: the operation ends here.
  pc_.register_log().end_operation();
  if (diskette::one_drive(run_.block, pc_.files())) {
    set_restart(rp::kFlushThenMenu, Step::kDone);
    diskette::clear_for_prompt(pc_.screen(), colours_, diskette::kVldeprecDataDiskette.clear,
                               ui::kStandardFrame);
    for (const auto& line : diskette::kVldeprecDataDiskette.lines) {
      diskette::show_line(pc_.screen(), colours_, line);
    }
    pc_.keyboard().wait_key();
    directory_.leave();
    pc_.keyboard().flush_type_ahead();
  } else {
    directory_.leave();
  }
  hand_over(std::string(texts::kMenuProgram), 1);
}

}  // namespace veldar::deprun::vldeprec
