/*
 * Checks TextScreen by writing to it and reading cells, text and cursor back, and checks how
 * colour numbers are packed into an attribute byte. Each screen test builds its own TextScreen,
 * blank in 0x07, and several expectations rely on that for the cells around the written ones.
 */
#include "common/platform/text_screen.h"

#include <gtest/gtest.h>

namespace veldar::platform {
namespace {

TEST(TextScreenTest, PrintPlacesCodesAndAttributeFromRowAndColumn) {
  TextScreen s;
  const Attribute yellow_on_blue = make_attribute(14, 1);
  // Twelve characters from column 19 end in column 30, so columns 18 and 31 must be untouched and
  // the cursor rests on 31.
  s.print(12, 19, "121 - PLEASE", yellow_on_blue);
  EXPECT_EQ(s.text_at(12, 19, 12), "121 - PLEASE");
  EXPECT_EQ(s.cell(12, 19), (Cell{'1', 0x1E}));
  EXPECT_EQ(s.cell(12, 30).attribute, 0x1E);
  EXPECT_EQ(s.cell(12, 18), (Cell{' ', 0x07}));
  EXPECT_EQ(s.cell(12, 31), (Cell{' ', 0x07}));
  // The cursor rests after the text, as PRINT ...; leaves it.
  EXPECT_EQ(s.cursor_row(), 12);
  EXPECT_EQ(s.cursor_column(), 31);
}

TEST(TextScreenTest, PrintWrapsAtColumnEightyAndStopsAtTheEndOfTheScreen) {
  TextScreen s;
  s.print(3, 79, "ABCD", 0x07);
  EXPECT_EQ(s.text_at(3, 79, 2), "AB");
  EXPECT_EQ(s.text_at(4, 1, 2), "CD");
  // X and Y take the last two cells; Z has no cell left and is dropped, and the cursor stays on
  // column 80.
  s.print(25, 79, "XYZ", 0x70);
  EXPECT_EQ(s.text_at(25, 79, 2), "XY");
  EXPECT_EQ(s.row_text(1)[0], ' ');  // nothing scrolled in at the top
  EXPECT_EQ(s.cursor_row(), 25);
  EXPECT_EQ(s.cursor_column(), 80);
}

TEST(TextScreenTest, FrameCharactersStayCp437Codes) {
  TextScreen s;
  s.print(1, 1, std::string{'\xC9', '\xCD', '\xBB'}, 0x17);
  // Codes above 127 must come back as unsigned values, 0xC9 as 201, even where char is signed.
  EXPECT_EQ(s.cell(1, 1).code, 201);
  EXPECT_EQ(s.cell(1, 2).code, 205);
  EXPECT_EQ(s.cell(1, 3).code, 187);
}

TEST(TextScreenTest, ClearWindowFillsOnlyTheRectangleWithBlanksInTheAttribute) {
  TextScreen s;
  // Filled with x first, so that a blank outside the rectangle would show.
  for (int r = 1; r <= kScreenRows; ++r) s.print(r, 1, std::string(80, 'x'), 0x07);
  // Inside of the frame with background 1, normal colour 7: attribute 1 * 16 + 7.
  s.clear_window(2, 2, 21, 79, 0x17);
  EXPECT_EQ(s.cell(2, 2), (Cell{' ', 0x17}));
  EXPECT_EQ(s.cell(21, 79), (Cell{' ', 0x17}));
  EXPECT_EQ(s.cell(1, 2), (Cell{'x', 0x07}));
  EXPECT_EQ(s.cell(2, 1), (Cell{'x', 0x07}));
  EXPECT_EQ(s.cell(22, 40), (Cell{'x', 0x07}));
  EXPECT_EQ(s.cell(10, 80), (Cell{'x', 0x07}));
}

TEST(TextScreenTest, ClearTakesTheWholeScreenAndHomesTheCursor) {
  TextScreen s;
  // Leaves the cursor at row 20, column 24, so finding it home proves that clear() moved it.
  s.print(20, 20, "text", 0x0F);
  s.clear(0x1F);
  EXPECT_EQ(s.cell(20, 20), (Cell{' ', 0x1F}));
  EXPECT_EQ(s.cell(25, 80), (Cell{' ', 0x1F}));
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_column(), 1);
}

TEST(TextScreenTest, OffScreenPositionsAreIgnored) {
  TextScreen s;
  s.print(0, 1, "A", 0x07);
  s.print(26, 1, "A", 0x07);
  // Column 81 is not taken as column 1 of the next row.
  s.print(1, 81, "A", 0x07);
  std::string blank;
  for (int r = 0; r < 25; ++r) blank += std::string(80, ' ') + "\n";
  EXPECT_EQ(s.dump(), blank);
  EXPECT_EQ(s.cell(0, 0), Cell{});
}

TEST(TextScreenTest, CursorStateAndBlinkSetting) {
  TextScreen s;
  s.set_cursor(12, 40);
  s.show_cursor(true);
  s.set_cursor_shape(0, 7);
  s.set_blink_enabled(false);
  EXPECT_EQ(s.cursor_row(), 12);
  EXPECT_EQ(s.cursor_column(), 40);
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_EQ(s.cursor_start_line(), 0);
  EXPECT_EQ(s.cursor_stop_line(), 7);
  EXPECT_FALSE(s.blink_enabled());
}

TEST(AttributeTest, ColourNumbersAsBasicColorSetsThem) {
  struct Case {
    int fg, bg;
    Attribute want;
  };
  for (const Case& c : {Case{7, 0, 0x07}, Case{14, 1, 0x1E}, Case{0, 7, 0x70},
                        Case{20, 1, 0x94},  // 16 + 4: red blinking on blue
                        Case{15, 9, 0x1F}}) {  // background above 7 loses its high bit
    EXPECT_EQ(make_attribute(c.fg, c.bg), c.want) << c.fg << "," << c.bg;
  }
  // 0x9E is 128 + 1 * 16 + 14: the blink bit, background 1 and foreground 14.
  EXPECT_EQ(foreground_of(0x9E), 14);
  EXPECT_EQ(background_of(0x9E), 1);
  EXPECT_TRUE(blinks(0x9E));
}

}  // namespace
}  // namespace veldar::platform
