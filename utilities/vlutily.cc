/*
 * Runs the utilities menu as a loop: a key choice becomes a function number, the data files are
 * opened before the first utility runs, and the Flow that comes back decides whether the menu
 * returns or the program hands over. The normal and the error endings meet in to_menu_program,
 * which resets the soft keys and passes the shared variables on. A failure that ends the program
 * reaches run as an ErrorEnding and leaves through after_error. The session carries the current
 * step and the chosen function between these methods.
 */
#include "utilities/vlutily.h"

#include <string>
#include <utility>

#include "common/diskette/hand_over.h"
#include "common/platform/dos_error.h"
#include "common/ui/frame.h"
#include "utilities/blank_forms.h"
#include "utilities/global_change.h"
#include "utilities/inactivate.h"
#include "utilities/inquiry.h"
#include "utilities/menu.h"
#include "utilities/vlutily_steps.h"
#include "utilities/zero_depreciation.h"

namespace veldar::utilities {

using platform::HandOver;
using records::SharedVariables;

// shared_ is brought to kShortCount variables before session_ takes the hand-off block from it.
// This works because the class declares shared_ first, so the two members must keep that order.
Vlutily::Vlutily(platform::Machine& pc, SharedVariables shared)
    : shared_(shared.size() == SharedVariables::kShortCount
                  ? std::move(shared)
                  : shared.resized(SharedVariables::kShortCount)),
      session_(pc, shared_.hand_off_block()) {}

HandOver Vlutily::run() {
  ui::draw_frame(session_.pc.screen(), session_.colours);
  session_.cursor(true);
  try {
    return menu_loop();
  } catch (const ErrorEnding& ending) {
    return after_error(ending.outcome);
  }
}

HandOver Vlutily::menu_loop() {
  Session& s = session_;
  for (;;) {
    const int function = run_menu(s);
    if (function == 0) return escape_path();
    // Zero means that no utility has run yet. The function is stored only after a successful
    // opening, so a later choice finds a nonzero value and skips the diskette.
    if (s.current_function == 0) {
      const Flow opened = open_data_files(s, true);
      if (opened != Flow::kContinue) return finish(opened);
    }
    s.current_function = function;
    const Flow flow = run_utility(function);
    if (flow != Flow::kContinue) return finish(flow);
  }
}

Flow Vlutily::run_utility(int function) {
  switch (function) {
    case 1:
      AssetInquiry(session_).run();
      return Flow::kContinue;
    case 2:
      // A failed read of the inactivation goes on as an inquiry of that asset.
      if (const std::optional<long> record = Inactivation(session_).run()) {
        AssetInquiry(session_).run(*record);
      }
      return Flow::kContinue;
    case 3:
      GlobalChange(session_).run();
      return Flow::kContinue;
    case 4:
      return BlankForms(session_).run();
    default:
      ZeroDepreciation(session_).run();
      return Flow::kContinue;
  }
}

// kEscapePath goes through the closing steps; any other flow hands over at once, with no closing
// here.
HandOver Vlutily::finish(Flow flow) {
  if (flow == Flow::kEscapePath) return escape_path();
  return to_menu_program(std::string(texts::kMenuProgram), texts::kMenuDiskette);
}

HandOver Vlutily::escape_path() {
  Session& s = session_;
  s.perform(steps::kEscapeClosing, [&] {
    s.pc.printer().close();
    close_data_files(s);
  });
  s.perform(steps::kLeavingForMenu, [&] { s.directory.leave(); });
  return to_menu_program(std::string(texts::kMenuProgram), texts::kMenuDiskette);
}

HandOver Vlutily::to_menu_program(std::string target, int diskette) {
  session_.reset_soft_keys();
  return HandOver::start(std::move(target), diskette, shared_.values());
}

HandOver Vlutily::after_error(const errors::Outcome& outcome) {
  Session& s = session_;
  // The step is set directly, not through perform, so a failure to leave the directory below is
  // dropped and not tried again.
  s.current_step = steps::kClosingAfterExit;
  s.pc.printer().close();
  close_data_files(s);
  try {
    s.directory.leave();
  } catch (const platform::DosError&) {
    // On the way out after a failure: the next program enters its directory itself.
  }
  if (outcome.action == errors::Action::kHandOver) {
    return to_menu_program(outcome.target, outcome.diskette);
  }
  return to_menu_program(std::string(texts::kMenuProgram), texts::kMenuDiskette);
}

std::unique_ptr<platform::Program> make_vlutily(platform::Machine& pc, SharedVariables shared) {
  return std::make_unique<Vlutily>(pc, std::move(shared));
}

void vlutily_diskette_prompt(platform::Machine& pc, const SharedVariables& shared, int diskette) {
  diskette::show_program_diskette_prompt(pc, ui::ProgramId::kVlutily, shared.hand_off_block(),
                                         diskette);
}

}  // namespace veldar::utilities
