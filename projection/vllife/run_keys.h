// Waiting for a key while the run's F1 and F10 traps may be armed.
//
// From the first walk on, F1 (pause) and F10 (abort) stay trapped. A trapped
// key never arrives as an ordinary key, so every wait of the projection
// looks for the traps in turn with the keyboard: F1 pauses there as between
// two steps (the pause line, any key, the line blanked) and the wait goes
// on; F10 ends the wait as an abort, which the caller takes as its way to
// the further-diskette question. Without armed traps this is a plain wait.
#pragma once

#include <optional>

#include "common/platform/machine.h"
#include "common/ui/colours.h"
#include "common/ui/prompts.h"

namespace veldar::projection::vllife {

// The key, or nothing when F10 was pressed.
std::optional<platform::Key> wait_key_or_abort(platform::Machine& pc,
                                               const ui::ColourRoles& colours);

// Between two steps of the walk: kAbort when F10 asks to leave the
// diskette, kPaused after F1 has paused (the pause line covered row 25).
ui::RunKey check_keys(platform::Machine& pc, const ui::ColourRoles& colours);

}  // namespace veldar::projection::vllife
