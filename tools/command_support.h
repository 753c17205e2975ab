// What the batch sub-commands share: user rate tables from the command line
// and the asset number as a JSON line shows it.
#pragma once

#include <string>

#include "common/methods/user_rate_tables.h"
#include "common/records/hand_off_block.h"
#include "outputs/printout.h"

namespace veldar::tools {

// The user rate tables whose lengths `rate_table_slots` gives (the hand-off
// block's 72 digits, two per table), read from the VLDRIVE1.VLD at `file`
// when any table is defined. Raises std::runtime_error when the file holds
// no record.
methods::UserRateTables load_user_tables(const std::string& file,
                                         const std::string& rate_table_slots);

// The printer control sequences of a hand-off block, for reading a printout
// back; a block without a page-eject sequence pages by form feeds.
outputs::PrinterControls printer_controls(const records::HandOffBlock& block);

// A text field without its trailing blanks (and NULs).
std::string trimmed(std::string text);

}  // namespace veldar::tools
