// The first screen of the depreciation run selection: trial or final run,
// the set of books among those the company keeps, the modified ACRS
// mid-quarter convention, and the confirmation.
//
// The screen starts from the run type and book code in the session's
// choices and leaves them, with `mid_quarter_code`, set as the user chose.
// Shift+Tab at the book prompt goes back to the run type. The confirmation's
// "N" ends the screen with ScreenEnd::kAgain: the program reads the company
// record again and shows the screen anew with the current run type and book
// code. ESC at any prompt ends it with ScreenEnd::kEscape.
#pragma once

#include "deprun/vlprec/vlprec_session.h"

namespace veldar::deprun::vlprec {

class FirstScreen {
 public:
  explicit FirstScreen(VlprecSession& session) : s_(session) {}

  ScreenEnd run();

 private:
  enum class Step { kRunType, kBook, kMidQuarter, kConfirmation };
  enum class BookEnd { kChosen, kBack, kEscape };

  void draw();
  void draw_selection_rows();
  bool ask_run_type();
  void show_run_type_choice(char letter);
  BookEnd ask_book();
  bool ask_mid_quarter();
  ScreenEnd confirm();

  VlprecSession& s_;
};

}  // namespace veldar::deprun::vlprec
