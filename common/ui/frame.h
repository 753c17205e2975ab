// The double-line frame, the divider and the windows the programs clear.
//
// The frame is drawn with the code page 437 characters 201 187 200 188
// (corners), 205 (horizontal) and 186 (vertical): the top line on its first
// row, the sides on the rows between, the bottom line on its last row.
// draw_frame() first sets the normal colours, clears the whole screen (it
// takes the background colour) and hides the cursor, as every framed screen
// of the suite begins. Windows are cleared with the window attribute.
#pragma once

#include "common/platform/machine.h"
#include "common/ui/colours.h"

namespace veldar::ui {

struct Box {
  int top;
  int left;
  int bottom;
  int right;
};

// Rows 1-22, columns 1-80: the frame of most screens.
inline constexpr Box kStandardFrame{1, 1, 22, 80};
// Rows 1-21, columns 2-79: the quarterly acquisitions report's frame.
inline constexpr Box kQuarterlyFrame{1, 2, 21, 79};
// Rows 1-23, columns 1-80: the disposal screen's frame.
inline constexpr Box kDisposalFrame{1, 1, 23, 80};

// The windows the programs clear.
inline constexpr Box kInsideFrame{2, 2, 21, 79};
inline constexpr Box kMessageLines{23, 1, 25, 79};
inline constexpr Box kBottomTwoLines{24, 1, 25, 80};
inline constexpr Box kLowerInside{16, 2, 21, 78};
inline constexpr Box kLowerHalf{14, 2, 21, 79};

namespace frame_chars {
inline constexpr char kTopLeft = static_cast<char>(201);
inline constexpr char kTopRight = static_cast<char>(187);
inline constexpr char kBottomLeft = static_cast<char>(200);
inline constexpr char kBottomRight = static_cast<char>(188);
inline constexpr char kHorizontal = static_cast<char>(205);
inline constexpr char kVertical = static_cast<char>(186);
inline constexpr char kDividerLeft = static_cast<char>(204);
inline constexpr char kDividerRight = static_cast<char>(185);
}  // namespace frame_chars

// Normal colours, whole screen cleared, cursor hidden, frame lines drawn.
void draw_frame(platform::Screen& screen, const ColourRoles& colours, Box frame = kStandardFrame);
// Only the frame's lines, in the normal colours, over what is on the screen.
void draw_frame_lines(platform::Screen& screen, const ColourRoles& colours,
                      Box frame = kStandardFrame);
// 204, 78 x 205, 185 across `row` (columns 1-80).
void draw_divider(platform::Screen& screen, const ColourRoles& colours, int row = 12);
// The rectangle in the window attribute (background x 16 + normal).
void clear_window(platform::Screen& screen, const ColourRoles& colours, Box window);
// The work area of the utilities and the disposal: the inside of the frame
// through the window call, then rows 23-25 as 79 blanks from column 1.
void clear_work_area(platform::Screen& screen, const ColourRoles& colours);
// `count` blanks from (row, column) in the normal colours.
void blank(platform::Screen& screen, const ColourRoles& colours, int row, int column, int count);

}  // namespace veldar::ui
