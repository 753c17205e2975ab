#include "common/platform/terminal_colours.h"

#include <gtest/gtest.h>

namespace veldar::platform {
namespace {

TEST(TerminalColoursTest, PcColoursInTerminalOrder) {
  // PC: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 light grey, +8 bright.
  // Terminal: 0 black 1 red 2 green 3 yellow 4 blue 5 magenta 6 cyan 7 white, +8 bright.
  const int want[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(terminal_colour(pc), want[pc]) << pc;
}

TEST(TerminalColoursTest, BlinkBitBlinksOrBrightensTheBackground) {
  const Attribute yellow_on_blue_blinking = 0x9E;
  const TerminalLook blinking = terminal_look(yellow_on_blue_blinking, true);
  EXPECT_EQ(blinking.foreground, 11);  // yellow: bright brown
  EXPECT_EQ(blinking.background, 4);   // blue
  EXPECT_TRUE(blinking.blink);
  const TerminalLook bright = terminal_look(yellow_on_blue_blinking, false);
  EXPECT_FALSE(bright.blink);
  EXPECT_EQ(bright.background, 12);  // light blue
  const TerminalLook plain = terminal_look(0x17, true);
  EXPECT_EQ(plain.foreground, 7);
  EXPECT_EQ(plain.background, 4);
  EXPECT_FALSE(plain.blink);
}

}  // namespace
}  // namespace veldar::platform
