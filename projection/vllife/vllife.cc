#include "projection/vllife/vllife.h"

#include <utility>

#include "common/diskette/hand_over.h"
#include "common/platform/dos_error.h"
#include "common/ui/program_id.h"
#include "common/ui/prompts.h"
#include "projection/vllife/vllife_texts.h"

namespace veldar::projection::vllife {

Vllife::Vllife(platform::Machine& pc, records::SharedVariables shared, VllifeOptions options)
    : pc_(pc),
      shared_(shared.resized(records::SharedVariables::kShortCount)),
      options_(options),
      // 1. The hand-off block cut into its items; the error handler installed.
      block_(shared_.hand_off_block()),
      colours_(ui::colour_roles_of(block_)),
      years_(records::CenturyWindow::of(pc)),
      handler_(pc, ui::ProgramId::kVllife, colours_, block_.data_drive()),
      directory_(pc.files(), block_),
      printed_(block_),
      screen_(pc, colours_),
      company_(records::CompanyRecord::blank()) {}

Vllife::~Vllife() = default;

platform::HandOver Vllife::run() {
  while (!hand_over_) {
    std::optional<int> error;
    try {
      step_once();
    } catch (const platform::DosError& e) {
      error = e.number();
    }
    // Carrying out the handler's answer can fail in its turn (a printer
    // still out of paper): that failure is handled the same way.
    while (error && !hand_over_) {
      try {
        handle_failure(*error);
        error.reset();
      } catch (const platform::DosError& e) {
        error = e.number();
      }
    }
  }
  return std::move(*hand_over_);
}

void Vllife::step_once() {
  switch (step_) {
    case Step::kStart:
      step_ = Step::kOpenPrinter;
      return;
    case Step::kOpenPrinter:
      return open_printer();
    case Step::kScreen:
      // 3. The 80-column text screen, cleared.
      pc_.screen().clear(colours_.normal_attribute());
      step_ = Step::kUserTables;
      return;
    case Step::kUserTables:
      return user_tables();
    case Step::kCapsLock:
      // 5.
      pc_.keyboard().set_caps_lock(true);
      step_ = Step::kSequence;
      return;
    case Step::kSequence:
      return read_sequence();
    case Step::kDataDiskette:
      return data_diskette();
    case Step::kOpenCompany:
      return open_company();
    case Step::kReadCompany:
      return read_company();
    case Step::kOpenMasters:
      return open_masters();
    case Step::kMidQuarter:
      return mid_quarter_question();
    case Step::kFirstWalk:
      return first_walk();
    case Step::kNextRecord:
      return next_record();
    case Step::kReadRecord:
      return read_record();
    case Step::kAsset:
      return list_asset();
    case Step::kFurtherDiskette:
      return further_diskette_question();
    case Step::kEndReport:
      return end_report();
    case Step::kHandOver:
      // 18. The dispatcher tests for VLPR1.EXE and shows this program's
      // prompt for program diskette 3 while it is missing.
      shared_.set(records::SharedVariables::kMenuReturnCode, texts::kMenuReturnCode);
      hand_over(texts::kReportingMenu, texts::kReportingMenuDiskette);
      return;
  }
}

void Vllife::handle_failure(int error_number) {
  errors::Failure failure;
  failure.error_number = error_number;
  failure.current_step = current_step();
  failure.error_line = current_step();
  if (options_.stop_on_error) {
    failure_ = failure;
    leave_quietly();
    hand_over(texts::kMainMenu, 0);
    return;
  }
  calculating_shown_ = false;
  const errors::Outcome outcome = handler_.handle(failure);
  if (outcome.action == errors::Action::kResume) {
    // The step under way goes on with the operation that failed. The error
    // display has covered the screen listing's heading.
    if (step_ == Step::kAsset && stage_ == Stage::kSending) heading_covered_ = true;
    return;
  }
  leave_quietly();
  if (outcome.action == errors::Action::kHandOver) {
    hand_over(outcome.target, outcome.diskette);
  } else {
    hand_over(texts::kMainMenu, 0);
  }
}

void Vllife::close_data_files() {
  worked_ahead_.reset();
  printout_ = nullptr;
  company_file_.reset();
  masters_.reset();
}

void Vllife::close_files() {
  close_data_files();
  pc_.printer().close();
}

void Vllife::leave_quietly() {
  close_files();
  try {
    directory_.leave();
  } catch (const platform::DosError&) {
    // On the way out after a failure: the next program enters its directory itself.
  }
}

void Vllife::hand_over(std::string target, int diskette) {
  ui::disarm_run_keys(pc_.keyboard());
  hand_over_ = platform::HandOver::start(std::move(target), diskette, shared_.values());
}

std::unique_ptr<platform::Program> make_vllife(platform::Machine& pc,
                                               records::SharedVariables shared) {
  return std::make_unique<Vllife>(pc, std::move(shared));
}

void vllife_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                            int diskette) {
  diskette::show_program_diskette_prompt(pc, ui::ProgramId::kVllife, shared.hand_off_block(),
                                         diskette);
}

}  // namespace veldar::projection::vllife
