// The error handler every program installs after its start-up step.
//
// A program catches the DosError of a failing step and hands the handler the
// error number with its step (`current_step`) and where it arose; the
// handler deals with the expected failures silently, otherwise shows the
// error display (frame, title, tone, the numbered message in the warning
// colour, further lines), runs the ending (EXIT, READY or ABORT) with the
// program's prompts and keys, and answers what the program does next:
// resume the step, take its ESC or closing path, hand over to a menu,
// repeat its pending hand-over, start again, or stop. The handler neither
// closes files nor leaves the company directory: the answer says where to
// go, and the hand-over does both on the way.
#pragma once

#include <string>

#include "common/errors/error_messages.h"
#include "common/errors/error_profiles.h"
#include "common/platform/machine.h"
#include "common/ui/colours.h"
#include "common/ui/program_id.h"

namespace veldar::errors {

// The failure as the program knows it.
struct Failure {
  int error_number = 0;
  int current_step = 0;  // 0: no step set yet
  int error_line = 0;    // shown on the ABORT display
  // The program file of a hand-over target was being tested.
  bool testing_program_file = false;
  // The run was testing for its program diskettes (VLDRIVE1.VLD, VLLIFE.EXE).
  bool at_program_diskette_checks = false;
  // The run was computing one asset.
  bool computing_asset = false;
};

enum class Action {
  kResume,                 // begin the current step again
  kResumePrinting,         // the run's report continues where printing stopped
  kProgramDiskettePrompt,  // back to the program-diskette prompt and test
  kSkipAsset,              // go on with the next record
  kEscapePath,             // the program's ESC path
  kClosingPath,            // the disposal's closing path
  kHandOver,               // close all files, leave the directory, start `target`
  kRepeatHandOver,         // the selection's pending hand-over again
  kRestart,                // the program starts again from its beginning
  kStop,                   // the program stops
};

struct Outcome {
  Action action = Action::kResume;
  std::string target = {};  // for kHandOver: "VLMENU", "VLPR1"
  int diskette = 0;         // its program diskette; 0 = started without the existence test
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

class ErrorHandler {
 public:
  ErrorHandler(platform::Machine& machine, ui::ProgramId program, const ui::ColourRoles& colours,
               std::string data_drive);

  Outcome handle(const Failure& failure);

 private:
  bool expected(const Failure& failure, Outcome& outcome);
  void show_display(const ErrorMessage& message);
  Outcome exit_ending(const Failure& failure);
  Outcome ready_ending(const Failure& failure);
  Outcome abort_ending(const Failure& failure);
  Outcome after_abort();
  platform::Attribute attribute(Colour colour) const;
  void show(const PromptPiece& piece);

  platform::Machine& machine_;
  ui::ProgramId program_;
  ui::ColourRoles colours_;
  std::string data_drive_;
  const ErrorProfile& profile_;
};

}  // namespace veldar::errors
