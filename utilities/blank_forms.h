// Print Blank Input Form (F4): the number of forms and the kind (O owned, L
// leased) asked, then the forms printed on the hand-off block's printer,
// each followed by the page eject. F1 halts the printing until a key, F10
// suspends it. Printing over (or suspended), every file is closed and the
// data files are opened again, and the utilities menu follows.
//
// A printer failure while a form is printed goes on, after the READY key,
// with that form's page eject and the next form: the interrupted form is not
// printed again.
#pragma once

#include <string>
#include <vector>

#include "utilities/data_files.h"
#include "utilities/session.h"

namespace veldar::utilities {

class BlankForms {
 public:
  explicit BlankForms(Session& session) : s_(session) {}

  Flow run();

 private:
  void draw_dialogue();
  void draw_printing_screen();
  // The dialogue's two answers; false on ESC.
  bool ask();
  // The forms, until the last one or F10.
  void print();
  // One line to the printer, ended by CR LF.
  void send(const std::string& line);
  // F1 and F10 between two printed lines; true when F10 asked to suspend.
  bool suspend_requested();

  Session& s_;
  std::string count_ = "0001";
  std::string kind_ = "O";
};

}  // namespace veldar::utilities
