/*
 * Draws frames and dividers and blanks areas directly on the screen passed in, keeping no state of
 * its own. draw_frame() clears the whole screen before it draws, so text belonging inside must be
 * printed afterwards, while draw_frame_lines() overwrites just the border cells.
 */
#include "common/ui/frame.h"

#include <string>

namespace veldar::ui {

void draw_frame_lines(platform::Screen& screen, const ColourRoles& colours, Box frame) {
  using namespace frame_chars;
  const platform::Attribute a = colours.normal_attribute();
  // The corners take one column each: 80 - 1 - 1 gives 78. The right edge must lie beyond the left
  // one, or the negative count becomes a huge string length.
  const std::string line(frame.right - frame.left - 1, kHorizontal);
  screen.print(frame.top, frame.left, std::string(1, kTopLeft) + line + kTopRight, a);
  for (int row = frame.top + 1; row < frame.bottom; ++row) {
    screen.print(row, frame.left, std::string(1, kVertical), a);
    screen.print(row, frame.right, std::string(1, kVertical), a);
  }
  screen.print(frame.bottom, frame.left, std::string(1, kBottomLeft) + line + kBottomRight, a);
}

void draw_frame(platform::Screen& screen, const ColourRoles& colours, Box frame) {
  screen.clear(colours.normal_attribute());
  screen.show_cursor(false);
  draw_frame_lines(screen, colours, frame);
}

void draw_divider(platform::Screen& screen, const ColourRoles& colours, int row) {
  using namespace frame_chars;
  screen.print(row, 1, std::string(1, kDividerLeft) + std::string(78, kHorizontal) + kDividerRight,
               colours.normal_attribute());
}

void clear_window(platform::Screen& screen, const ColourRoles& colours, Box window) {
  screen.clear_window(window.top, window.left, window.bottom, window.right,
                      colours.window_attribute());
}

void clear_work_area(platform::Screen& screen, const ColourRoles& colours) {
  clear_window(screen, colours, kInsideFrame);
  for (int row = 23; row <= 25; ++row) blank(screen, colours, row, 1, 79);
}

void blank(platform::Screen& screen, const ColourRoles& colours, int row, int column, int count) {
  // A negative count would likewise convert to a huge length, so zero and below print nothing.
  if (count > 0) screen.print(row, column, std::string(count, ' '), colours.normal_attribute());
}

}  // namespace veldar::ui
