/*
 * Swaps the red and blue bits of a PC colour number and carries the bright bit over unchanged.
 */
#include "common/platform/terminal_colours.h"

namespace veldar::platform {

int terminal_colour(int pc) {
  static constexpr int kBase[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kBase[pc & 7] + ((pc & 8) != 0 ? 8 : 0);
}

TerminalLook terminal_look(Attribute attribute, bool blink_enabled) {
  TerminalLook look;
  look.foreground = terminal_colour(foreground_of(attribute));
  int background = background_of(attribute);
  if (blinks(attribute)) {
    if (blink_enabled) {
      look.blink = true;
    } else {
      // Bit 7 becomes the bright bit: 0x9E has background 1, which turns into 9 and then terminal
      // 12.
      background += 8;
    }
  }
  look.background = terminal_colour(background);
  return look;
}

}  // namespace veldar::platform
