// The message table of the error display: for a program and an error number,
// the numbered message at row 9, the further lines below it and the ending
// that follows (EXIT, READY or ABORT).
//
// A program without an entry for a number shows its unrecognised-error text
// with the ABORT ending. The quarterly report shows every message and
// further line at column 28; the disposal shows every message at column 21,
// 906 at column 31.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/ui/program_id.h"

namespace veldar::errors {

enum class Ending { kExit, kReady, kAbort };

struct Line {
  int row = 9;
  int column = 1;
  std::string text;
  friend bool operator==(const Line&, const Line&) = default;
};

struct ErrorMessage {
  Line message;
  std::vector<Line> further;
  Ending ending = Ending::kAbort;
};

// Each character followed by one blank: "DISK FULL" -> "D I S K   F U L L ".
std::string letter_spaced(std::string_view words);
// A number as STR$ gives it: a blank in the sign position of a positive number.
std::string basic_number(long n);

// `data_drive` is the hand-off block's drive ("B:"); `error_line` where the
// failure arose (the run's invalid-drive message names it).
ErrorMessage error_message(ui::ProgramId program, int error_number, std::string_view data_drive,
                           int error_line);

}  // namespace veldar::errors
