/*
 * Drives the selection dialogue as a restartable sequence that ends in a hand-over to another
 * program. run() calls proceed(), which picks its entry point from current_step_; from there
 * dialogue() reads the company record, shows the two screens and stores the answers in shared_. A
 * DOS error thrown anywhere on that path goes to the error handler, and act_on() turns the answer
 * into a resume or a hand-over. Each stage must therefore set current_step_ and error_line_ before
 * the work that can fail.
 */
#include "deprun/vlprec/vlprec.h"

#include <utility>

#include "common/diskette/company_file.h"
#include "common/diskette/diskette_prompts.h"
#include "common/diskette/hand_over.h"
#include "common/errors/error_profiles.h"
#include "common/platform/dos_error.h"
#include "common/ui/frame.h"
#include "deprun/vlprec/vlprec_screen1.h"
#include "deprun/vlprec/vlprec_screen2.h"

namespace veldar::deprun::vlprec {

using platform::HandOver;
using records::SharedVariables;
namespace steps = errors::vlprec_steps;

namespace {

constexpr char kDeprecName[] = "VLDEPREC";
constexpr char kMenuName[] = "VLMENU";
constexpr int kDeprecDiskette = 2;
constexpr int kMenuDiskette = 1;

// Where a failure arose, for the ABORT display.
namespace lines {
// These values are only passed on to the error handler. Where the program resumes depends on
// current_step_ alone.
constexpr int kEnterDirectory = 100;
constexpr int kOpenCompany = 200;
constexpr int kReadCompany = 210;
constexpr int kDataDiskettePrompt = 220;
constexpr int kDialogue = 300;
constexpr int kNotConverted = 400;
constexpr int kEscape = 500;
constexpr int kHandOver = 600;
}  // namespace lines

}  // namespace

// The members are built in the order the class declares them, and each needs the one before:
// session_ reads shared_, and handler_ and directory_ read session_. A set of variables shorter
// than a run needs is widened first, so that the later reads and writes find their places.
Vlprec::Vlprec(platform::Machine& pc, SharedVariables shared)
    : pc_(pc),
      shared_(shared.size() < SharedVariables::kRunCount
                  ? shared.resized(SharedVariables::kRunCount)
                  : std::move(shared)),
      session_(pc, shared_.hand_off_block()),
      handler_(pc, ui::ProgramId::kVlprec, session_.colours, session_.block.data_drive()),
      directory_(pc.files(), session_.block) {
  // The received choices are loaded first and then two are overridden, so a new start offers run
  // type "T" and book "1" whatever the last run used.
  session_.choices = RunChoices::from_shared(shared_);
  session_.choices.run_type = "T";
  session_.choices.book_code = "1";
}

HandOver Vlprec::run() {
  // Set once, outside the loop: after a resume, proceed() must find the step that failed and not
  // start from the beginning.
  current_step_ = steps::kEnterDirectory;
  for (;;) {
    std::optional<int> error;
    try {
      return proceed();
    } catch (const platform::DosError& failure) {
      error = failure.number();
    }
    // Carrying out the handler's answer (the way back to the menu, a repeated
    // hand-over) can fail in its turn: that failure reaches the handler too.
    while (error) {
      const errors::Outcome outcome =
          handler_.handle(errors::Failure{*error, current_step_, error_line_});
      try {
        // An empty answer means resume. The error is cleared, the inner loop ends and the outer
        // one calls proceed() again.
        if (std::optional<HandOver> next = act_on(outcome)) return *next;
        error.reset();
      } catch (const platform::DosError& again) {
        // The new number replaces the old one, and the handler is asked again with the step and
        // line that act_on() had reached by then.
        error = again.number();
      }
    }
  }
}

// Chooses how much is repeated after an error. Once the not-converted message is acknowledged,
// only the way to the menu remains; from the company record onwards, the directory is not entered
// again; any other step starts by entering it.
HandOver Vlprec::proceed() {
  switch (current_step_) {
    case steps::kNotConvertedAcknowledged:
      return not_converted_to_menu();
    case steps::kReadCompany:
      return dialogue();
    default:
      error_line_ = lines::kEnterDirectory;
      directory_.enter();
      return dialogue();
  }
}

// An empty result means the record is in session_.company and the dialogue may go on.
std::optional<HandOver> Vlprec::read_company() {
  auto& files = pc_.files();
  // A repeated dialogue or a resume can arrive here with the file still held, so it is released
  // before being opened again.
  company_file_.reset();
  const std::string name = session_.block.data_drive() + std::string(diskette::kCompanyFileName);
  for (;;) {
    // Set on each pass, because the diskette prompt below changes both values before the loop
    // comes round.
    current_step_ = steps::kReadCompany;
    error_line_ = lines::kOpenCompany;
    auto file = files.open_records(name, records::layout::kCompanySize);
    if (file->record_count() > 0) {
      company_file_ = std::move(file);
      break;
    }
    // No data diskette (or the wrong one): the empty file the open made goes again.
    file.reset();
    files.remove(name);
    current_step_ = steps::kDataDiskettePrompt;
    error_line_ = lines::kDataDiskettePrompt;
    ui::draw_frame_lines(pc_.screen(), session_.colours);
    const diskette::PromptAnswer answer = diskette::show_data_diskette_prompt(
        pc_, session_.colours, diskette::kVlprecDataDiskette, ui::kStandardFrame, directory_);
    if (answer == diskette::PromptAnswer::kEscape) return escape_path();
  }
  error_line_ = lines::kReadCompany;
  session_.company = diskette::read_company_record(*company_file_);
  if (session_.company.adjust_first_record() >= 1) {
    // A pending adjustment pass: VLDEPREC at once. The dialogue fills nothing;
    // only what VLPREC has set by now goes with the variables it received: the
    // run type and book of its start (or as chosen before a first-screen "N")
    // and the mid-quarter answer, if given.
    shared_.set(SharedVariables::kMidQuarterCode, session_.choices.mid_quarter_code);
    shared_.set(SharedVariables::kRunType, session_.choices.run_type);
    shared_.set(SharedVariables::kBookCode, session_.choices.book_code);
    return hand_over_to(Target{kDeprecName, kDeprecDiskette});
  }
  // Reached only when no adjustment pass is pending, since that case has already returned.
  if (!diskette::conversion_accepted(ui::ProgramId::kVlprec, session_.company)) {
    error_line_ = lines::kNotConverted;
    ui::draw_frame_lines(pc_.screen(), session_.colours);
    diskette::show_not_converted(pc_, session_.colours, ui::ProgramId::kVlprec);
    // Set only after the message has been shown, so an error while leaving resumes with the
    // hand-over and does not show the message again.
    current_step_ = steps::kNotConvertedAcknowledged;
    return not_converted_to_menu();
  }
  return std::nullopt;
}

// One pass is one complete dialogue. When the first screen asks to start again, the company record
// is read anew and a new first screen is made, while the choices stay in session_.
HandOver Vlprec::dialogue() {
  for (;;) {
    if (std::optional<HandOver> early = read_company()) return *early;
    error_line_ = lines::kDialogue;
    FirstScreen first(session_);
    const ScreenEnd first_end = first.run();
    if (first_end == ScreenEnd::kEscape) return escape_path();
    if (first_end == ScreenEnd::kAgain) continue;
    SecondScreen second(session_);
    if (second.run() == ScreenEnd::kEscape) return escape_path();
    // The answers reach shared_ only here. An ESC on either screen returns earlier, so
    // half-finished choices are not passed to the menu.
    session_.choices.store(shared_);
    return hand_over_to(Target{kDeprecName, kDeprecDiskette});
  }
}

HandOver Vlprec::not_converted_to_menu() {
  error_line_ = lines::kNotConverted;
  return hand_over_to(Target{kMenuName, kMenuDiskette});
}

HandOver Vlprec::escape_path() {
  current_step_ = steps::kEscape;
  error_line_ = lines::kEscape;
  // Recorded before anything that can fail, so that a repeated hand-over leads to the menu and not
  // to an earlier target.
  pending_ = Target{kMenuName, kMenuDiskette};
  company_file_.reset();
  // With one drive, leaving involves a diskette prompt, so the step names that prompt until
  // leave_for_menu() has returned.
  current_step_ = diskette::one_drive(session_.block, pc_.files()) ? steps::kDataDiskettePromptKey
                                                                   : steps::kEscapeMenu;
  diskette::leave_for_menu(pc_, session_.colours, session_.block, directory_);
  current_step_ = steps::kEscapeMenu;
  return HandOver::start(kMenuName, kMenuDiskette, shared_.values());
}

// Remembers the target first, so that act_on() can repeat the hand-over if closing the file,
// leaving the directory or starting the program fails. The company file is closed while its
// directory is still entered.
HandOver Vlprec::hand_over_to(const Target& target) {
  error_line_ = lines::kHandOver;
  pending_ = target;
  company_file_.reset();
  directory_.leave();
  return HandOver::start(target.name, target.diskette, shared_.values());
}

std::optional<HandOver> Vlprec::act_on(const errors::Outcome& outcome) {
  switch (outcome.action) {
    case errors::Action::kResume:
      return std::nullopt;
    case errors::Action::kEscapePath:
      return escape_path();
    case errors::Action::kRepeatHandOver:
      // Before any hand-over was pending there is nothing to repeat: the menu.
      return hand_over_to(pending_.value_or(Target{kMenuName, kMenuDiskette}));
    case errors::Action::kHandOver:
      return hand_over_to(Target{outcome.target, outcome.diskette});
    // Any other answer of the handler ends at the menu, so an error always has a way out.
    default:
      return hand_over_to(Target{kMenuName, kMenuDiskette});
  }
}

std::unique_ptr<platform::Program> make_vlprec(platform::Machine& pc, SharedVariables shared) {
  return std::make_unique<Vlprec>(pc, std::move(shared));
}

// Needs no Vlprec object: the hand-off block is taken straight from the shared variables.
void vlprec_diskette_prompt(platform::Machine& pc, const SharedVariables& shared, int diskette) {
  diskette::show_program_diskette_prompt(pc, ui::ProgramId::kVlprec, shared.hand_off_block(),
                                         diskette);
}

}  // namespace veldar::deprun::vlprec
