// The utilities menu: the five utilities on F1 to F5, ESC back to the main
// menu. Any other key sounds and is otherwise ignored.
#pragma once

#include "utilities/session.h"

namespace veldar::utilities {

// Draws the menu and waits: the number 1-5 of the function key pressed, or 0 for ESC.
int run_menu(Session& session);

}  // namespace veldar::utilities
