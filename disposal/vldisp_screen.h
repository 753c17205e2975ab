// The disposal screen: the asset's identification, the recorded disposal,
// and the fields date -> method -> sales price -> ITC recapture ->
// confirmation, each SHIFT-TAB going back one field (the date and the
// confirmation ask again). The date is checked against the acquisition date
// (115) and the last depreciation months of the IRS, internal and state books
// (176); an amount of 100,000,000 or more is refused (159); the recapture
// field offers the proposal for the date entered. The answer "Y" confirms the
// values; ESC in any field gives nothing, and the screen's changes are lost.
#pragma once

#include <optional>

#include "disposal/compute/disposal_record.h"
#include "disposal/vldisp_selection.h"
#include "disposal/vldisp_session.h"

namespace veldar::disposal {

class DisposalScreen {
 public:
  DisposalScreen(VldispSession& session, const ChosenAsset& asset) : s_(session), asset_(asset) {}

  // The confirmed values, or nothing after ESC.
  std::optional<compute::DisposalValues> run();

 private:
  enum class Field { kDateWithHint, kDate, kMethod, kPrice, kRecapture, kConfirm };
  struct AmountAnswer {
    bool escaped = false;
    bool back = false;
    double value = 0;
  };

  void draw();
  void show_amount(int row, double amount);
  AmountAnswer amount_field(int row, double start);

  VldispSession& s_;
  const ChosenAsset& asset_;
};

}  // namespace veldar::disposal
