/*
 * Turns a failed step into the answer to what the program does next. handle() first lets
 * expected() settle the failures that need no error display; for the others it looks up the
 * message, draws it and runs the ending the message names. The endings print their prompts over
 * that display and return an Outcome, which the caller has to carry out. Programs differ through
 * the profile picked at construction and through the switches on program_.
 */
#include "common/errors/error_handler.h"

#include <algorithm>
#include <utility>

#include "common/errors/error_texts.h"
#include "common/platform/dos_error.h"
#include "common/ui/frame.h"

namespace veldar::errors {
namespace {

using ui::ProgramId;
namespace e = platform::dos_errors;

Outcome hand_over(std::string target, int diskette) {
  return Outcome{Action::kHandOver, std::move(target), diskette};
}

// The errors after which VLDEPREC continues its printout instead of beginning the step again; see
// ready_ending().
bool is_printer_error(int n) {
  return n == e::kDeviceTimeout || n == e::kDeviceFault || n == e::kOutOfPaper;
}

}  // namespace

// Colours and data drive are held as copies, but the machine and the profile are references and
// must outlive the handler.
ErrorHandler::ErrorHandler(platform::Machine& machine, ProgramId program,
                           const ui::ColourRoles& colours, std::string data_drive)
    : machine_(machine),
      program_(program),
      colours_(colours),
      data_drive_(std::move(data_drive)),
      profile_(error_profile(program)) {}

platform::Attribute ErrorHandler::attribute(Colour colour) const {
  return colour == Colour::kHighlight ? colours_.highlight_attribute()
                                      : colours_.normal_attribute();
}

// Row 0 marks an unused piece, so a profile can leave slots of its prompts empty.
void ErrorHandler::show(const PromptPiece& piece) {
  if (piece.row > 0) {
    machine_.screen().print(piece.row, piece.column, piece.text, attribute(piece.colour));
  }
}

// Returns true with `outcome` filled in when the failure is settled here, and false with `outcome`
// untouched. The program-file test must stay first: for VLPRQTR a missing hand-over target would
// otherwise fall into the general file-not-found case below and end at the menu.
bool ErrorHandler::expected(const Failure& f, Outcome& outcome) {
  const int n = f.error_number;
  if (n == e::kFileNotFound && f.testing_program_file) {
    outcome = {Action::kProgramDiskettePrompt, "", 0};
    return true;
  }
  // The flags separate expected cases from real errors with the same number: a division by zero
  // skips the asset only while one is being computed, and otherwise gets the error display. A bad
  // file number needs no flag.
  if (program_ == ProgramId::kVldeprec) {
    if (n == e::kFileNotFound && f.at_program_diskette_checks) {
      outcome = {Action::kProgramDiskettePrompt, "", 0};
      return true;
    }
    if (n == e::kDivisionByZero && f.computing_asset) {
      outcome = {Action::kSkipAsset, "", 0};
      return true;
    }
    if (n == e::kBadFileNumber) {
      outcome = hand_over("VLMENU", 1);
      return true;
    }
  }
  // The key is not looked at, so ESC leads to the menu like any other key.
  if (program_ == ProgramId::kVlprqtr && n == e::kFileNotFound) {
    auto& screen = machine_.screen();
    ui::draw_frame(screen, colours_, ui::kQuarterlyFrame);
    screen.print(12, 15, texts::kQuarterlyLoadDiskette1, colours_.normal_attribute());
    screen.print(14, 27, texts::kPressKeyWhenReadyMixed, colours_.normal_attribute());
    machine_.keyboard().wait_key();
    outcome = hand_over("VLMENU", 1);
    return true;
  }
  return false;
}

void ErrorHandler::show_display(const ErrorMessage& message) {
  auto& screen = machine_.screen();
  // The background comes first, so that the title and message are printed on top of it.
  switch (profile_.frame) {
    case DisplayFrame::kStandard:
      ui::draw_frame(screen, colours_, ui::kStandardFrame);
      break;
    case DisplayFrame::kQuarterly:
      ui::draw_frame(screen, colours_, ui::kQuarterlyFrame);
      break;
    case DisplayFrame::kWindow:
      ui::clear_window(screen, colours_, ui::kInsideFrame);
      break;
  }
  screen.show_cursor(false);
  // A title takes precedence; title_blanks counts only for a profile without one, and with 0
  // blanks the title area is left as it is.
  if (!profile_.title.empty()) {
    screen.print(4, 26, profile_.title, colours_.highlight_attribute());
  } else if (profile_.title_blanks > 0) {
    ui::blank(screen, colours_, 3, 36, profile_.title_blanks);
  }
  ui::sound(machine_.speaker(), profile_.tone);
  const Line& m = message.message;
  screen.print(m.row, m.column, m.text, colours_.warning_attribute());
  for (const Line& l : message.further) {
    screen.print(l.row, l.column, l.text, colours_.normal_attribute());
  }
}

// Any key ends the wait; the way on depends on the program and, for VLDISP alone, on the error
// number, where running out of memory or string space restarts the program.
Outcome ErrorHandler::exit_ending(const Failure& f) {
  machine_.screen().print(20, profile_.exit_column, texts::kPressKeyToExit,
                          attribute(profile_.exit_colour));
  machine_.keyboard().wait_key();
  switch (program_) {
    case ProgramId::kVlprec:
      return {Action::kRepeatHandOver, "", 0};
    case ProgramId::kVldeprec:
      return hand_over("VLMENU", 1);
    case ProgramId::kVllife:
      // Diskette 0: VLLIFE starts the menu without the file test, here and in after_abort().
      return hand_over("VLMENU", 0);
    case ProgramId::kVlutily:
      return hand_over("VLMENU", 1);
    case ProgramId::kVldisp:
      if (f.error_number == e::kOutOfMemory || f.error_number == e::kOutOfStringSpace) {
        return {Action::kRestart, "", 0};
      }
      return {Action::kClosingPath, "", 0};
    case ProgramId::kVlprqtr:
      return hand_over("VLPR1", 3);
    case ProgramId::kVlmast:
      return {Action::kClosingPath, "", 0};
  }
  return hand_over("VLMENU", 1);
}

Outcome ErrorHandler::ready_ending(const Failure& f) {
  for (const PromptPiece& piece : profile_.ready_prompt) show(piece);
  const platform::Key key = machine_.keyboard().wait_key();
  // Without ready_escape, ESC resumes like any other key.
  if (profile_.ready_escape && key == platform::keys::kEscape) {
    const bool closing = program_ == ProgramId::kVldisp || program_ == ProgramId::kVlmast;
    return {closing ? Action::kClosingPath : Action::kEscapePath, "", 0};
  }
  // Checked after ESC, so that leaving wins over resumed printing when both could apply.
  if (program_ == ProgramId::kVldeprec && is_printer_error(f.error_number)) {
    return {Action::kResumePrinting, "", 0};
  }
  return {Action::kResume, "", 0};
}

// Not the same table as in exit_ending(): after an abort VLPREC goes to the menu instead of
// repeating its hand-over, and VLDISP stops.
Outcome ErrorHandler::after_abort() {
  switch (program_) {
    case ProgramId::kVldisp:
      return {Action::kStop, "", 0};
    case ProgramId::kVlprqtr:
      return hand_over("VLPR1", 3);
    case ProgramId::kVllife:
      return hand_over("VLMENU", 0);
    case ProgramId::kVlmast:
      return {Action::kClosingPath, "", 0};
    default:
      return hand_over("VLMENU", 1);
  }
}

Outcome ErrorHandler::abort_ending(const Failure& f) {
  auto& screen = machine_.screen();
  show(profile_.appendix);
  screen.print(profile_.code_row, profile_.code_column,
               std::string(texts::kErrorCode) + basic_number(f.error_number) +
                   std::string(profile_.code_line_word) + basic_number(f.error_line),
               colours_.normal_attribute());
  show(profile_.abort_prompt);
  // Without abort_waits the answer is returned at once, with the display still on the screen.
  if (profile_.abort_waits) machine_.keyboard().wait_key();
  return after_abort();
}

Outcome ErrorHandler::handle(const Failure& failure) {
  Outcome outcome;
  // Must come before show_display(), or an expected failure would wipe the program's screen and
  // sound the error tone.
  if (expected(failure, outcome)) return outcome;
  const ErrorMessage message =
      error_message(program_, failure.error_number, data_drive_, failure.error_line);
  show_display(message);
  switch (message.ending) {
    case Ending::kExit:
      return exit_ending(failure);
    case Ending::kReady: {
      // A READY message becomes an abort when the step cannot be begun again. Step 0 means no step
      // is set: it aborts only under resume_needs_step, and the test for nonzero keeps a 0 in the
      // list from matching it. A step such as 5 aborts only if the list holds 5.
      const auto& steps = profile_.no_resume_steps;
      const bool no_resume =
          (profile_.resume_needs_step && failure.current_step == 0) ||
          (failure.current_step != 0 &&
           std::find(steps.begin(), steps.end(), failure.current_step) != steps.end());
      return no_resume ? abort_ending(failure) : ready_ending(failure);
    }
    case Ending::kAbort:
      return abort_ending(failure);
  }
  // Reached only if `ending` holds none of the three values; the failure is then treated as an
  // abort.
  return abort_ending(failure);
}

}  // namespace veldar::errors
