// The second screen of the depreciation run selection: the ending date (or,
// with F1 where the installation offers short years, the beginning and
// ending month of a short tax year), the selection method and value, the
// output of the expense report and the confirmation.
//
// The screen starts with its presets applied to the session's choices and
// ends with every choice of shared variables 4 to 19 made, the selection
// title built and the ending date's text set. Shift+Tab in the selection
// value starts the screen again from its presets; the confirmation's "N"
// offers every value again from the ending date on. ESC in any field or at
// any prompt ends the screen with ScreenEnd::kEscape.
#pragma once

#include "common/ui/field_editor.h"
#include "deprun/vlprec/vlprec_session.h"

namespace veldar::deprun::vlprec {

class SecondScreen {
 public:
  explicit SecondScreen(VlprecSession& session) : s_(session) {}

  ScreenEnd run();

 private:
  enum class Step {
    kStart,  // presets, screen drawn
    kOffer,  // the F1 offer, then the ending date
    kEndingDate,
    kShortYear,
    kMethod,
    kValue,
    kOutput,
    kConfirmation,
    kConfirmed,  // the screen ends: hand over
    kEscape,     // the screen ends: ESC
  };

  void draw();
  Step ending_date(bool offer_short_year);
  Step short_year();
  Step selection_method();
  Step selection_value();
  Step output();
  Step confirm();

  ui::EditResult edit(int row, int column, int width, int kind, const std::string& start);
  void refuse(std::string_view message, int row, int column);

  VlprecSession& s_;
};

}  // namespace veldar::deprun::vlprec
