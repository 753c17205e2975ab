/*
 * Checks frames, window clearing, colour packing and the ESC hints by reading characters and
 * attributes back from a scripted machine's screen. Each test that draws has its own machine, so
 * nothing carries over between tests, but draws within one test build on each other. The clearing
 * tests therefore print leftover text after the frame is drawn and before the call under test.
 */
#include "common/ui/frame.h"

#include <gtest/gtest.h>

#include <string>

#include "common/platform/scripted_machine.h"
#include "common/ui/prompts.h"

namespace veldar::ui {
namespace {

// Normal 14 and warning 28 reach the special cases of attribute packing: a bright colour that must
// lose its intensity as a background, and a blinking one.
constexpr ColourRoles kColours{
    .normal = 14, .background = 1, .highlight = 15, .warning = 28, .second_warning = 13};

// The cast matches the one used for the frame constants, so codes above 127 compare equal whether
// char is signed or not.
std::string chars(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

TEST(FrameTest, StandardFrameRowsOneToTwentyTwo) {
  platform::ScriptedMachine m;
  // Old text in a foreign attribute shows that drawing the frame clears both the characters and
  // the colours inside it.
  m.screen().print(10, 10, "OLD", 0x4F);
  draw_frame(m.screen(), kColours);
  EXPECT_EQ(m.text_at(1, 1, 1), chars({201}));
  EXPECT_EQ(m.text_at(1, 2, 78), std::string(78, static_cast<char>(205)));
  EXPECT_EQ(m.text_at(1, 80, 1), chars({187}));
  for (int row = 2; row <= 21; ++row) {
    EXPECT_EQ(m.text_at(row, 1, 1), chars({186})) << row;
    EXPECT_EQ(m.text_at(row, 80, 1), chars({186})) << row;
  }
  EXPECT_EQ(m.text_at(22, 1, 1), chars({200}));
  EXPECT_EQ(m.text_at(22, 80, 1), chars({188}));
  EXPECT_EQ(m.text_at(10, 10, 3), "   ");
  EXPECT_EQ(m.attribute_at(10, 10), kColours.normal_attribute());
  EXPECT_EQ(m.attribute_at(1, 1), kColours.normal_attribute());
  EXPECT_FALSE(m.screen().cursor_visible());
}

TEST(FrameTest, QuarterlyAndDisposalVariants) {
  platform::ScriptedMachine m;
  draw_frame(m.screen(), kColours, kQuarterlyFrame);
  // This frame starts at column 2, so columns 1 and 80 must stay blank.
  EXPECT_EQ(m.text_at(1, 1, 3), " " + chars({201, 205}));
  EXPECT_EQ(m.text_at(1, 79, 2), chars({187}) + " ");
  EXPECT_EQ(m.text_at(20, 2, 1), chars({186}));
  EXPECT_EQ(m.text_at(21, 2, 1), chars({200}));
  EXPECT_EQ(m.text_at(21, 79, 1), chars({188}));
  EXPECT_EQ(m.text_at(22, 1, 80), std::string(80, ' '));
  // Drawn over the smaller frame: row 22, blank until now, becomes a side row because the bottom
  // line moves to row 23.
  draw_frame(m.screen(), kColours, kDisposalFrame);
  EXPECT_EQ(m.text_at(22, 1, 1), chars({186}));
  EXPECT_EQ(m.text_at(23, 1, 1), chars({200}));
}

TEST(FrameTest, DividerAcrossRowTwelve) {
  platform::ScriptedMachine m;
  draw_divider(m.screen(), kColours);
  EXPECT_EQ(m.text_at(12, 1, 2), chars({204, 205}));
  EXPECT_EQ(m.text_at(12, 79, 2), chars({205, 185}));
}

TEST(FrameTest, WindowsClearWithBackgroundTimesSixteenPlusNormal) {
  platform::ScriptedMachine m;
  draw_frame(m.screen(), kColours);
  m.screen().print(5, 5, "TEXT", kColours.highlight_attribute());
  clear_window(m.screen(), kColours, kInsideFrame);
  EXPECT_EQ(m.text_at(5, 5, 4), "    ");
  EXPECT_EQ(m.attribute_at(5, 5), 1 * 16 + 14);
  EXPECT_EQ(m.text_at(5, 1, 1), chars({186}));  // the frame stays
  // A blinking normal colour spills into the background bits, as on the PC.
  ColourRoles blinking = kColours;
  // 18 is colour 2 with 16 added for blinking. The plain sum 16 + 18 is 34, or 0x22, so the
  // background turns from 1 to 2.
  blinking.normal = 18;
  EXPECT_EQ(blinking.window_attribute(), 1 * 16 + 18);
}

TEST(FrameTest, WorkAreaKeepsTheFrameAndBlanksTheLinesBelow) {
  platform::ScriptedMachine m;
  draw_frame(m.screen(), kColours);
  m.screen().print(10, 30, "ASSET", kColours.highlight_attribute());
  m.screen().print(24, 1, "* * *   101 - MESSAGE", kColours.warning_attribute());
  m.screen().print(25, 80, "X", kColours.warning_attribute());
  clear_work_area(m.screen(), kColours);
  EXPECT_EQ(m.text_at(10, 30, 5), "     ");
  EXPECT_EQ(m.text_at(24, 1, 21), std::string(21, ' '));
  EXPECT_EQ(m.attribute_at(24, 1), kColours.normal_attribute());
  EXPECT_EQ(m.text_at(25, 80, 1), "X");  // 79 blanks only
  EXPECT_EQ(m.text_at(22, 1, 1), chars({200}));
}

TEST(FrameTest, ColourRolesOnTheBackground) {
  EXPECT_EQ(kColours.normal_attribute(), 0x1E);
  EXPECT_EQ(kColours.highlight_attribute(), 0x1F);
  EXPECT_EQ(kColours.reverse_attribute(), 0x61);  // background 1 on normal 14 (6 as background)
  EXPECT_EQ(kColours.warning_attribute(), 0x80 | 0x10 | 12);  // 28 = 12 blinking
}

TEST(FrameTest, ColoursAndCursorFromTheHandOffBlock) {
  std::string text(200, ' ');
  // Eight two-digit numbers starting at offset 13. The fifth, 04, belongs to none of the values
  // checked below; the last two are the cursor lines.
  text.replace(13, 16, "0701151204140607");
  const records::HandOffBlock block(text);
  const ColourRoles roles = colour_roles_of(block);
  EXPECT_EQ(roles.normal, 7);
  EXPECT_EQ(roles.background, 1);
  EXPECT_EQ(roles.highlight, 15);
  EXPECT_EQ(roles.warning, 12);
  EXPECT_EQ(roles.second_warning, 14);
  EXPECT_EQ(cursor_shape_of(block).start_line, 6);
  EXPECT_EQ(cursor_shape_of(block).stop_line, 7);
}

TEST(HintTest, EscHintPerProgram) {
  platform::ScriptedMachine m;
  m.screen().print(23, 1, "* * * 208 - You Must Enter T or F * * *", 0x0C);
  // One call wipes the old message on row 23 and puts the hint back on row 25. Just the word ESC
  // is highlighted: columns 27 to 29, with column 31 normal again.
  clear_messages(m.screen(), kColours, ProgramId::kVlprec);
  EXPECT_EQ(m.text_at(23, 1, 40), std::string(40, ' '));
  EXPECT_EQ(m.text_at(25, 27, 32), "ESC to Return to Main Menu      ");
  EXPECT_EQ(m.attribute_at(25, 27), kColours.highlight_attribute());
  EXPECT_EQ(m.attribute_at(25, 31), kColours.normal_attribute());
  show_esc_hint(m.screen(), kColours, ProgramId::kVlprqtr);
  EXPECT_EQ(m.text_at(25, 21, 37), "Press ESC to Return to Reporting Menu");
  // "Press " takes columns 21 to 26, so column 28 is the S of ESC.
  EXPECT_EQ(m.attribute_at(25, 28), kColours.highlight_attribute());
}

}  // namespace
}  // namespace veldar::ui
