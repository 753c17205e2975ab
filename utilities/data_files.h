// Opening and closing the data diskette's files: the company record and the
// two master files, opened when the first utility is chosen and again after
// the blank forms have been printed, with the data-diskette prompts, the
// empty company file and the conversion check of a utilities start.
#pragma once

#include "utilities/session.h"

namespace veldar::utilities {

// How a utility, or the opening of the files, goes on.
enum class Flow {
  kContinue,    // the files are open; a utility returns to the utilities menu
  kEscapePath,  // ESC at a data-diskette prompt: VLUTILY's way back to the main menu
  kMainMenu,    // the company directory has been left: straight to the main menu
};

// Enters the company directory (when not inside it), opens COMPANY1.VLD
// (deleting an empty one and asking for the data diskette until it is
// there), reads and checks the company record and opens MASTER1.VLD and
// MASTER2.VLD. `first_use` adds the data-diskette prompt of a one-drive
// installation before anything else. A diskette that is not converted shows
// message 152; after the key the directory is left and kMainMenu follows.
Flow open_data_files(Session& session, bool first_use);

// Closes the company record and the master files (the directory stays entered).
void close_data_files(Session& session);

}  // namespace veldar::utilities
