#include "quarterly/vlprqtr.h"

#include <array>
#include <utility>

#include "common/diskette/company_file.h"
#include "common/diskette/diskette_prompts.h"
#include "common/diskette/hand_over.h"
#include "common/errors/error_profiles.h"
#include "common/platform/dos_error.h"
#include "common/ui/editor_style.h"
#include "common/ui/frame.h"
#include "quarterly/vlprqtr_texts.h"

namespace veldar::quarterly {

namespace steps = errors::vlprqtr_steps;
using ui::ProgramId;

namespace {
constexpr std::string_view kVlmenu = "VLMENU";
constexpr int kVlmenuDiskette = 1;
}  // namespace

// Members are initialised in the order the class declares them, and this matters: shared_ is first
// widened to at least kShortCount values, block_ is taken from it, and the colours, handler,
// directory and editor are then built from block_ or from each other.
Vlprqtr::Vlprqtr(platform::Machine& pc, records::SharedVariables shared, VlprqtrOptions options)
    : pc_(pc),
      shared_(shared.size() < records::SharedVariables::kShortCount
                  ? shared.resized(records::SharedVariables::kShortCount)
                  : std::move(shared)),
      options_(options),
      block_(shared_.hand_off_block()),
      colours_(ui::colour_roles_of(block_)),
      years_(records::CenturyWindow::of(pc)),
      handler_(pc, ProgramId::kVlprqtr, colours_, block_.data_drive()),
      directory_(pc.files(), block_),
      editor_(pc, colours_, ui::kVlprqtrEditor, ui::cursor_shape_of(block_)),
      typed_year_(texts::kPresetYear) {}

Vlprqtr::~Vlprqtr() = default;

// The resume point need not be the running step: empty_company_prompt names kEnterDirectory.
void Vlprqtr::set_step(int code, Step resume) {
  current_step_ = code;
  resume_step_ = resume;
}

platform::HandOver Vlprqtr::run() {
  while (!hand_over_) {
    // The number is carried out of the catch block so that handle_failure runs inside a try of its
    // own; a DosError thrown in the catch block itself would leave run().
    std::optional<int> error;
    try {
      step_once();
    } catch (const platform::DosError& e) {
      error = e.number();
    }
    // Carrying out the handler's answer (leaving the directory on the way to
    // a menu) can fail in its turn: that failure is handled the same way.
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

void Vlprqtr::step_once() {
  switch (step_) {
    case Step::kStart:
      return start();
    case Step::kDataDiskette:
      return data_diskette();
    case Step::kEnterDirectory:
      return enter_directory();
    case Step::kOpenCompany:
      return open_company();
    case Step::kDeleteEmptyCompany:
      return delete_empty_company();
    case Step::kEmptyCompanyPrompt:
      return empty_company_prompt();
    case Step::kReadCompany:
      return read_company();
    case Step::kYear:
      return year_dialogue();
    case Step::kCalculation:
      return calculation();
    case Step::kReadAsset:
      return read_assets();
    case Step::kEndOfDiskette:
      return end_of_diskette();
    case Step::kFurtherDiskette:
      return further_diskette();
    case Step::kFurtherDisketteYes:
      return further_diskette_yes();
    case Step::kPercentages:
      return compute_percentages();
    case Step::kResult:
      return result_screen();
    case Step::kPrinting:
      return printing();
  }
}

// Resuming starts a step again from its first line, not at the call that failed, so a step must
// leave its members fit for a second pass. With stop_on_error the handler is not asked at all and
// the failure is kept for failure().
void Vlprqtr::handle_failure(int error_number) {
  const errors::Failure failure{error_number, current_step_, current_step_};
  if (options_.stop_on_error) {
    failure_ = failure;
    hand_over_quietly(texts::kMenuProgram, texts::kMenuDiskette);
    return;
  }
  const errors::Outcome outcome = handler_.handle(failure);
  switch (outcome.action) {
    case errors::Action::kResume:
      step_ = resume_step_;
      return;
    case errors::Action::kHandOver:
      if (outcome.target == kVlmenu) {
        // A file not found: the directory is left on the way to the main
        // menu; a failure there ends at the reporting menu.
        current_step_ = steps::kLeavingForMenu;
        // The plain hand_over, not the quiet form, so that a failure here is thrown to run() and
        // comes back to handle_failure with the code set above.
        hand_over(kVlmenu, kVlmenuDiskette);
        return;
      }
      hand_over_quietly(outcome.target, outcome.diskette);
      return;
    default:
      hand_over_quietly(texts::kMenuProgram, texts::kMenuDiskette);
      return;
  }
}

// ------------------------------------------------------------------ start

void Vlprqtr::start() {
  for (int n = 1; n <= 10; ++n) pc_.keyboard().disarm_trap(platform::keys::function_key(n));
  ui::draw_frame(pc_.screen(), colours_, ui::kQuarterlyFrame);
  step_ = Step::kDataDiskette;
}

void Vlprqtr::data_diskette() {
  // A further data diskette is always asked for; the first one only when
  // programs and data share the drive.
  const diskette::PromptAnswer answer = diskette::ask_for_data_diskette(
      pc_, colours_, ProgramId::kVlprqtr, block_, directory_, continuation_);
  if (answer == diskette::PromptAnswer::kEscape) {
    hand_over(texts::kMenuProgram, texts::kMenuDiskette);
    return;
  }
  step_ = Step::kEnterDirectory;
}

void Vlprqtr::enter_directory() {
  set_step(steps::kEnterDirectory, Step::kEnterDirectory);
  directory_.enter();
  step_ = Step::kOpenCompany;
}

void Vlprqtr::open_company() {
  set_step(steps::kOpenCompany, Step::kOpenCompany);
  company_file_ = pc_.files().open_records(
      block_.data_drive() + std::string(diskette::kCompanyFileName), records::layout::kCompanySize);
  if (company_file_->record_count() > 0) {
    step_ = Step::kReadCompany;
    return;
  }
  // Closed before the next step removes it. Removal is a step of its own, so a failure there
  // repeats the removal and not the open.
  company_file_.reset();
  step_ = Step::kDeleteEmptyCompany;
}

void Vlprqtr::delete_empty_company() {
  // No data diskette (or the wrong one): the empty file the open made goes again.
  set_step(steps::kDeleteEmptyCompany, Step::kDeleteEmptyCompany);
  pc_.files().remove(block_.data_drive() + std::string(diskette::kCompanyFileName));
  step_ = Step::kEmptyCompanyPrompt;
}

void Vlprqtr::empty_company_prompt() {
  // The prompt leaves the directory before the key and enters it again
  // after it: a failure of either resumes by entering the directory.
  set_step(steps::kEnterDirectory, Step::kEnterDirectory);
  const diskette::PromptAnswer answer = diskette::show_data_diskette_prompt(
      pc_, colours_, diskette::empty_company_file_prompt(ProgramId::kVlprqtr), ui::kQuarterlyFrame,
      directory_);
  if (answer == diskette::PromptAnswer::kEscape) {
    hand_over(texts::kMenuProgram, texts::kMenuDiskette);
    return;
  }
  // Back to the open and not to kEnterDirectory, because the prompt has already entered the
  // directory again.
  step_ = Step::kOpenCompany;
}

void Vlprqtr::read_company() {
  set_step(steps::kReadCompany, Step::kReadCompany);
  const records::CompanyRecord company = diskette::read_company_record(*company_file_);
  if (!diskette::conversion_accepted(ProgramId::kVlprqtr, company)) {
    company_file_.reset();
    diskette::show_not_converted(pc_, colours_, ProgramId::kVlprqtr);
    hand_over(texts::kMenuProgram, texts::kMenuDiskette);
    return;
  }
  // A company record without MASTER1.VLD beside it is not the data
  // diskette: opened, the file would be created empty on it. A failure of
  // the look is one of opening the master file.
  set_step(steps::kOpenMaster, Step::kReadCompany);
  if (!diskette::master_files_present(pc_.files(), block_.data_drive(),
                                      diskette::MastersRead::kFirstOnly)) {
    company_file_.reset();
    step_ = Step::kEmptyCompanyPrompt;
    return;
  }
  company_name_ = company.company_name();
  year_end_month_text_ = company.text(records::company_fields::fiscal_year_end_month);
  year_end_month_ = company.fiscal_year_end_month();
  company_file_.reset();
  step_ = continuation_ ? Step::kCalculation : Step::kYear;
}

// -------------------------------------------------------------- hand-over

void Vlprqtr::close_files() {
  // Can be called with nothing open: resetting an empty pointer does nothing, and the printer is
  // closed only when open.
  company_file_.reset();
  master_file_.reset();
  if (pc_.printer().is_open()) pc_.printer().close();
}

// hand_over_ is filled last. If closing a file or leaving the directory throws, it stays empty and
// run() goes on to handle the failure.
void Vlprqtr::hand_over(std::string_view target, int diskette) {
  close_files();
  directory_.leave();
  hand_over_ = platform::HandOver::start(std::string(target), diskette, shared_.values());
}

// Ends the run even when closing or leaving fails with a DosError. Such a failure in close_files
// skips leaving the directory, but hand_over_ is still filled.
void Vlprqtr::hand_over_quietly(std::string_view target, int diskette) {
  try {
    close_files();
    directory_.leave();
  } catch (const platform::DosError&) {
    // On the way out after a failure: the next program enters its directory itself.
  }
  hand_over_ = platform::HandOver::start(std::string(target), diskette, shared_.values());
}

std::unique_ptr<platform::Program> make_vlprqtr(platform::Machine& pc,
                                                records::SharedVariables shared) {
  return std::make_unique<Vlprqtr>(pc, std::move(shared));
}

void vlprqtr_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                             int diskette) {
  diskette::show_program_diskette_prompt(pc, ProgramId::kVlprqtr, shared.hand_off_block(),
                                         diskette);
}

}  // namespace veldar::quarterly
