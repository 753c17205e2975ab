/*
 * Drives the depreciation run as a state machine. run() calls step_once() again and again; the
 * step methods do the work and choose the next step, until hand_over() fills hand_over_ and so
 * ends the loop. Before work that can fail, a step calls set_restart(). When a DosError comes up,
 * handle_failure() passes that restart point to the error handler and turns the answer into a step
 * to resume, printing to continue or a way out.
 */
#include "deprun/vldeprec/vldeprec.h"

#include <utility>

#include "common/diskette/hand_over.h"
#include "common/platform/dos_error.h"
#include "common/ui/program_id.h"
#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

// Members are initialised in the order the header declares them, and later ones read earlier ones:
// run_ reads shared_, colours_ reads run_, and report_ takes both run_ and colours_. Keep that
// order when adding a member. The parameter shared is moved from at once, so run_ is built from
// shared_.
Vldeprec::Vldeprec(platform::Machine& machine, records::SharedVariables shared,
                   VldeprecOptions options)
    : pc_(machine),
      shared_(std::move(shared)),
      options_(options),
      run_(RunParameters::from_shared(shared_)),
      colours_(ui::colour_roles_of(run_.block)),
      handler_(machine, ui::ProgramId::kVldeprec, colours_, run_.block.data_drive()),
      directory_(machine.files(), run_.block),
      report_(machine, run_, colours_),
      company_(records::CompanyRecord::blank()) {}

Vldeprec::~Vldeprec() = default;

// The code is what the error handler gets to see; the step is where the loop goes on if the answer
// is to resume. Both must be set before the work they cover, or a failure resumes at an earlier
// point.
void Vldeprec::set_restart(int code, Step resume) {
  restart_point_ = code;
  resume_step_ = resume;
}

// Meant for one call per object: hand_over_ stays set after it is moved out, so a second call
// would skip the loop. Exceptions other than DosError pass through to the caller.
platform::HandOver Vldeprec::run() {
  while (!hand_over_) {
    std::optional<int> error;
    try {
      step_once();
    } catch (const platform::DosError& e) {
      // The number is copied out so that the handling happens outside this catch, where a further
      // DosError can be caught too.
      error = e.number();
      failure_detail_ = e.what();
    }
    // Carrying out the handler's answer can fail in its turn (printing
    // resumed on a printer still out of paper): that failure is handled the same way.
    while (error && !hand_over_) {
      try {
        handle_failure(*error);
        // Reached without a throw, the reset below ends the inner loop; a new failure replaces the
        // number instead and goes round again.
        error.reset();
      } catch (const platform::DosError& e) {
        error = e.number();
        failure_detail_ = e.what();
      }
    }
  }
  return std::move(*hand_over_);
}

// Two separate try blocks, so that a refusal while closing does not keep the directory from being
// left.
void Vldeprec::leave_quietly() {
  try {
    close_files();
  } catch (const platform::DosError&) {
    // What the master files had not stored, refused again on the way out
    // after a failure: the failure that ends the run is the one reported.
  }
  try {
    directory_.leave();
  } catch (const platform::DosError&) {
    // On the way out after a failure: the next program enters its directory itself.
  }
}

// A step that returns without changing step_ is run again on the next turn; adjustment_book() goes
// through a record's books that way.
void Vldeprec::step_once() {
  switch (step_) {
    case Step::kStart:
      return start();
    case Step::kOpenPrinter:
      return open_printer();
    case Step::kUserTables:
      return load_user_tables();
    case Step::kProgramDiskette2:
      return check_program_diskette_2();
    case Step::kCapsLock:
      pc_.keyboard().set_caps_lock(true);
      step_ = Step::kOneDrivePrompt;
      return;
    case Step::kOneDrivePrompt:
      return one_drive_prompt();
    case Step::kEnterDirectory:
      return enter_directory();
    case Step::kOpenCompany:
      return open_company();
    case Step::kOpenMasters:
      return open_masters();
    case Step::kChooseMode:
      return choose_mode();
    case Step::kRunStart:
      return start_run();
    case Step::kNextRecord:
      return next_record();
    case Step::kReadRecord:
      return read_record();
    case Step::kAsset:
      return work_asset();
    case Step::kEndOfDiskette:
      return end_of_diskette();
    case Step::kFurtherDiskette:
      return further_diskette_question();
    case Step::kSubtotalReport:
      return subtotal_report();
    case Step::kSubtotalScreens:
      return subtotal_screens();
    case Step::kTotalsBlock:
      return totals_block();
    case Step::kNoAssets:
      return no_assets();
    case Step::kTotalsScreens:
      return totals_screens();
    case Step::kAdjustmentNext:
      return adjustment_next();
    case Step::kAdjustmentBook:
      return adjustment_book();
    case Step::kAdjustmentEnd:
      return adjustment_end();
    case Step::kDone:
      hand_over(std::string(texts::kMenuProgram), 1);
      return;
  }
}

// Translates the handler's answer into the loop's next move. A DosError raised in here goes back
// to run(), which calls this again with the new number.
void Vldeprec::handle_failure(int error_number) {
  errors::Failure failure;
  failure.error_number = error_number;
  failure.current_step = restart_point_;
  failure.error_line = restart_point_;
  // Batch runs do not reach the handler. The failure is stored for failure(), and the run ends by
  // way of the menu program.
  if (options_.stop_on_error) {
    failure_ = failure;
    leave_quietly();
    hand_over(std::string(texts::kMenuProgram), 1);
    return;
  }
  const errors::Outcome outcome = handler_.handle(failure);
  switch (outcome.action) {
    case errors::Action::kResume:
    case errors::Action::kProgramDiskettePrompt:
      step_ = resume_step_;
      return;
    case errors::Action::kResumePrinting:
      // The printer took everything up to the failing line; the stage that
      // queued it is complete, so the step under way simply continues after
      // the rest has gone out.
      report_.recover_printing();
      return;
    case errors::Action::kSkipAsset:
      step_ = Step::kNextRecord;
      return;
    case errors::Action::kEscapePath:
      // An escape during the adjustment pass also clears the pending range.
      leave_for_menu(adjustment_pass_);
      return;
    case errors::Action::kHandOver:
      leave_quietly();
      hand_over(outcome.target, outcome.diskette);
      return;
    default:
      leave_quietly();
      hand_over(std::string(texts::kMenuProgram), 1);
      return;
  }
}

// Setting hand_over_ is what stops run(). The shared variables are read at this point, so changes
// to them must be made before the call.
void Vldeprec::hand_over(std::string target, int diskette) {
  pc_.keyboard().disarm_trap(platform::keys::kF1);
  pc_.keyboard().disarm_trap(platform::keys::kF10);
  hand_over_ = platform::HandOver::start(std::move(target), diskette, shared_.values());
}

std::unique_ptr<platform::Program> make_vldeprec(platform::Machine& pc,
                                                 records::SharedVariables shared) {
  // Options stay at their defaults: failures go to the error handler, and no records are worked
  // ahead.
  return std::make_unique<Vldeprec>(pc, std::move(shared));
}

// Needs just the shared variables, not a Vldeprec object.
void vldeprec_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                              int diskette) {
  diskette::show_program_diskette_prompt(pc, ui::ProgramId::kVldeprec, shared.hand_off_block(),
                                         diskette);
}

}  // namespace veldar::deprun::vldeprec
