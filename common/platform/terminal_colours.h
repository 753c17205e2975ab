// PC text attributes as terminal colours: the 16 foreground and 8
// background colours of the PC, blinking, and the bright backgrounds that
// attribute bit 7 selects when blinking is switched off.
//
// PC colour numbers run blue-green-cyan-red (1, 2, 3, 4); terminal (ANSI)
// numbers run red-green-yellow-blue (1, 2, 3, 4), with 8-15 the bright ones.
#pragma once

#include "common/platform/machine.h"

namespace veldar::platform {

// The terminal colour number (0-15) of PC colour `pc` (0-15).
int terminal_colour(int pc);

struct TerminalLook {
  int foreground = 7;  // terminal colour 0-15
  int background = 0;  // terminal colour 0-15 (8-15 only with blinking off)
  bool blink = false;
};

TerminalLook terminal_look(Attribute attribute, bool blink_enabled);

}  // namespace veldar::platform
