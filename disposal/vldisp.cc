/*
 * Runs the disposal program from its first prompt to the hand-over to the next program. run()
 * calls proceed(), which goes through diskette prompt, directory and files and then stays in the
 * dialogue until a field is left with ESC. A DosError thrown on the way comes back to run() and is
 * put to the error handler, whose answer act_on() turns into a hand-over or into the stage at
 * which proceed() continues. session_ holds the company record, master files and current step that
 * the screens share. The step and error_line_ describe the call that follows them, so they are set
 * before it.
 */
#include "disposal/vldisp.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "common/diskette/company_file.h"
#include "common/diskette/diskette_prompts.h"
#include "common/diskette/hand_over.h"
#include "common/errors/error_profiles.h"
#include "common/platform/dos_error.h"
#include "disposal/vldisp_screen.h"
#include "disposal/vldisp_selection.h"
#include "disposal/vldisp_texts.h"

namespace veldar::disposal {

using platform::HandOver;
using records::SharedVariables;
using ui::ProgramId;
namespace steps = errors::vldisp_steps;

namespace {

// Where a failure arose, for the ABORT display.
namespace lines {
constexpr int kEnterDirectory = 100;
constexpr int kOpenCompany = 200;
constexpr int kReadCompany = 210;
constexpr int kDeleteEmptyCompany = 220;
// Covers the presence check, the prompt for missing master files and both opens; current_step
// tells the first file from the second.
constexpr int kOpenMasters = 300;
constexpr int kDialogue = 400;
constexpr int kClosingPath = 500;
}  // namespace lines

}  // namespace

// Members are built in the order the class declares them: shared_ first, because session_ reads
// its hand-off block, then handler_ and directory_, which read session_. A set of fewer than
// kShortCount variables is extended to that count.
Vldisp::Vldisp(platform::Machine& pc, SharedVariables shared)
    : pc_(pc),
      shared_(shared.size() < SharedVariables::kShortCount
                  ? shared.resized(SharedVariables::kShortCount)
                  : std::move(shared)),
      session_(pc, shared_.hand_off_block()),
      handler_(pc, ProgramId::kVldisp, session_.colours, session_.block.data_drive()),
      directory_(pc.files(), session_.block) {}

HandOver Vldisp::run() {
  for (;;) {
    std::optional<int> error;
    try {
      return proceed();
    } catch (const platform::DosError& failure) {
      error = failure.number();
    }
    // Carrying out the handler's answer (the closing path) can fail in its
    // turn: that failure reaches the handler too.
    while (error) {
      const errors::Outcome outcome =
          handler_.handle(errors::Failure{*error, session_.current_step, error_line_});
      try {
        // No hand-over means go on: clearing the error ends the inner loop, and proceed() is
        // called again at stage_.
        if (std::optional<HandOver> next = act_on(outcome)) return *next;
        error.reset();
      } catch (const platform::DosError& again) {
        error = again.number();
      }
    }
  }
}

// Enters at stage_ and falls through to the dialogue. stage_ advances only after a step has
// succeeded, so a failing enter() is repeated without showing the diskette prompt again.
HandOver Vldisp::proceed() {
  switch (stage_) {
    case Stage::kStart:
      // The day table is the constant compute::kDayTable: nothing to read.
      if (diskette::ask_for_data_diskette(pc_, session_.colours, ProgramId::kVldisp, session_.block,
                                          directory_) == diskette::PromptAnswer::kEscape) {
        return closing_path();
      }
      stage_ = Stage::kEnterDirectory;
      [[fallthrough]];
    case Stage::kEnterDirectory:
      error_line_ = lines::kEnterDirectory;
      directory_.enter();
      stage_ = Stage::kOpenCompany;
      [[fallthrough]];
    case Stage::kOpenCompany:
      if (std::optional<HandOver> early = open_files()) return *early;
      return dialogue();
  }
  return dialogue();
}

std::optional<HandOver> Vldisp::open_files() {
  auto& files = pc_.files();
  // A repeated attempt can find files still held from the one before; they are released before the
  // same names are opened again.
  close_files();
  const std::string name = session_.block.data_drive() + std::string(diskette::kCompanyFileName);
  for (;;) {
    session_.current_step = steps::kOpenCompany;
    error_line_ = lines::kOpenCompany;
    auto file = files.open_records(name, records::layout::kCompanySize);
    if (file->record_count() > 0) {
      company_file_ = std::move(file);
      break;
    }
    // No data diskette (or the wrong one): the empty file the open made goes again.
    file.reset();
    session_.current_step = steps::kDeleteEmptyCompany;
    error_line_ = lines::kDeleteEmptyCompany;
    // The reset above has already let go of the file, so the delete does not meet it open. After
    // the prompt the loop opens the same name again.
    files.remove(name);
    const diskette::PromptAnswer answer = diskette::show_data_diskette_prompt(
        pc_, session_.colours, diskette::kVldispEmptyCompanyFile, ui::kStandardFrame, directory_);
    if (answer == diskette::PromptAnswer::kEscape) return closing_path();
  }
  session_.current_step = steps::kReadCompany;
  error_line_ = lines::kReadCompany;
  session_.company = diskette::read_company_record(*company_file_);
  if (!diskette::conversion_accepted(ProgramId::kVldisp, session_.company)) {
    // New-layout fields written into an old-layout diskette would corrupt
    // it: refused before the master files are opened.
    close_files();
    diskette::show_not_converted(pc_, session_.colours, ProgramId::kVldisp);
    return closing_path();
  }
  const std::string drive = session_.block.data_drive();
  session_.current_step = steps::kOpenMaster1;
  error_line_ = lines::kOpenMasters;
  // A company record without its master files is not the data diskette:
  // opened, they would be created empty on it.
  if (!diskette::master_files_present(files, drive)) {
    close_files();
    if (diskette::ask_for_diskette_with_masters(pc_, session_.colours, ProgramId::kVldisp,
                                                directory_) == diskette::PromptAnswer::kEscape) {
      return closing_path();
    }
    // Begins again with the company record, since another diskette may now be in the drive and the
    // record just read would belong to the previous one.
    return open_files();
  }
  auto first =
      files.open_records(drive + std::string(texts::kMaster1File), records::MasterRecord1::kSize);
  session_.current_step = steps::kOpenMaster2;
  auto second =
      files.open_records(drive + std::string(texts::kMaster2File), records::MasterRecord2::kSize);
  // Filled only when both opens have succeeded. If the second throws, the first file is released
  // with its local variable and session_.masters stays empty.
  session_.masters.emplace(std::move(first), std::move(second));
  return std::nullopt;
}

// Alternates the two screens until ESC or a failure. When a failure leads back here, a new
// selection starts and values not yet written are gone.
HandOver Vldisp::dialogue() {
  error_line_ = lines::kDialogue;
  for (;;) {
    AssetSelection selection(session_);
    const std::optional<ChosenAsset> chosen = selection.run();
    if (!chosen) return escape_in_field();
    DisposalScreen screen(session_, *chosen);
    const std::optional<compute::DisposalValues> values = screen.run();
    if (!values) return escape_in_field();
    // A copy, so that the records as read remain for the comparison. A recapture accepted from the
    // proposal counts as a change when it differs from the recorded amount.
    records::AssetRecords updated = chosen->records;
    compute::record_disposal(updated, *values);
    // A confirmation that changes nothing writes nothing.
    if (updated != chosen->records) {
      session_.current_step = steps::kReadWriteAsset;
      nlohmann::json parameters = {
          {"asset", updated.first.asset_number()},
          {"disposal_date", static_cast<long>(updated.first.disposal_date())},
          {"disposal_method", updated.first.disposal_method()},
          {"sales_price", updated.first.sales_price()},
          {"itc_recapture", updated.first.itc_recapture()}};
      // With the replace handler, bytes that are not valid UTF-8 become replacement characters.
      // The default handler would throw before the asset is written, and run() catches only
      // DosError.
      session_.pc.register_log().begin_operation(
          "disposal", parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
      session_.masters->write(chosen->record_number, updated);
      session_.pc.register_log().end_operation();
    }
  }
}

HandOver Vldisp::escape_in_field() {
  // Set before the closing path, which passes on the values of shared_. The code also survives a
  // failure there, so a second closing path still hands it over.
  shared_.set(SharedVariables::kMenuReturnCode, std::string(texts::kEscapeReturnCode));
  close_files();
  session_.current_step = steps::kLeavingAfterEscape;
  return closing_path();
}

HandOver Vldisp::closing_path() {
  error_line_ = lines::kClosingPath;
  // The files are closed before their directory is left. After ESC in a field they are closed
  // already, and this call finds nothing to do.
  close_files();
  directory_.leave();
  return HandOver::start(std::string(texts::kMaintenanceMenu), texts::kMaintenanceMenuDiskette,
                         shared_.values());
}

// Resetting an empty holder does nothing, so callers need not know what is open. The company
// record in session_ stays as last read.
void Vldisp::close_files() {
  session_.masters.reset();
  company_file_.reset();
}

std::optional<HandOver> Vldisp::act_on(const errors::Outcome& outcome) {
  switch (outcome.action) {
    case errors::Action::kResume:
      // Only the opening of the company record (step 3) resumes; before it
      // the company directory is entered again.
      if (session_.current_step != steps::kOpenCompany) stage_ = Stage::kEnterDirectory;
      return std::nullopt;
    case errors::Action::kRestart:
      close_files();
      directory_.leave();
      // Cleared after leave(), so that a failure while leaving is still reported under the step
      // that was in force.
      session_.current_step = 0;
      stage_ = Stage::kStart;
      return std::nullopt;
    case errors::Action::kStop:
      // Ends the program without the menu and without leaving the company directory.
      close_files();
      return HandOver::end_after_failure();
    default:
      return closing_path();
  }
}

std::unique_ptr<platform::Program> make_vldisp(platform::Machine& pc, SharedVariables shared) {
  return std::make_unique<Vldisp>(pc, std::move(shared));
}

void vldisp_diskette_prompt(platform::Machine& pc, const SharedVariables& shared, int diskette) {
  diskette::show_program_diskette_prompt(pc, ProgramId::kVldisp, shared.hand_off_block(), diskette);
}

}  // namespace veldar::disposal
