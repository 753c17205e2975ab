// VLPR1, the reporting menu: the depreciation projection (VLLIFE), the
// quarterly acquisitions report (VLPRQTR), the Form 4562 summary of the IRS
// book (printed by the menu itself, form4562_choice.h), or back to the main
// menu.
//
// For the projection it asks the selection kind (1 all assets, 2 the
// ten-position user field `custom_text_1`, 3 the location code, 4 one asset
// number, 5 the classification code, 6 the user field `custom_text_3`), the
// value the assets' field must hold (a blank-padded text of that field's
// width; an asset number right-justified with zeros) and the output code
// (D, P or B), writes them into SEQUENCE.VLD on the current drive and starts
// VLLIFE from program diskette 2. ESC at any question returns to this menu.
#pragma once

#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/records/hand_off_block.h"
#include "common/records/sequence_file.h"
#include "common/records/shared_variables.h"
#include "common/ui/colours.h"

namespace veldar::outside {

inline constexpr char kVlpr1Name[] = "VLPR1";

class Vlpr1 : public platform::Program {
 public:
  Vlpr1(platform::Machine& pc, records::SharedVariables shared);
  platform::HandOver run() override;

 private:
  // The projection's parameters, or nothing after ESC.
  std::optional<records::SequenceParameters> ask_projection();

  platform::Machine& pc_;
  records::SharedVariables shared_;
  records::HandOffBlock block_;
  ui::ColourRoles colours_;
};

}  // namespace veldar::outside
