// The reporting menu's Form 4562 summary: the IRS book's figures of a
// fiscal year by the lines of the form, printed on the suite's printer.
//
// The company record is read from the data diskette (its prompt while the
// diskette is not there; ESC returns to the menu). The screen asks the two
// digits of the year the fiscal year ends in ("For The Fiscal Year Ending
// 12/" and the field), read through the installation's century window;
// ESC returns to the menu, a field that is not two digits is refused with
// message 201. Then the paper: any key prints, ESC returns. The summary is
// the one `veldar form4562` gives (deprun/form4562): a run of book 1 as of
// the fiscal year-end month over the register in the company directory,
// with the user rate tables of VLDRIVE1.VLD on the current drive when the
// hand-off block defines any, the mid-quarter marks as the register holds
// them, nothing written. It goes to the printer device of the hand-off
// block with its sequences. A failure of the PC (a file, the printer) shows
// the menu's error screen; every way out returns to the reporting menu.
#pragma once

#include "common/platform/machine.h"
#include "common/records/hand_off_block.h"
#include "common/ui/colours.h"

namespace veldar::outside {

void form4562_summary(platform::Machine& pc, const ui::ColourRoles& colours,
                      const records::HandOffBlock& block);

}  // namespace veldar::outside
