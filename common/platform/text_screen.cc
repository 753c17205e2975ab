/*
 * Keeps a PC text screen as one flat array of cells, row after row. Writers change the cells and
 * the cursor in place, and readers turn cells back into text. Positions become array indexes in
 * index_of(), which does no check, so its callers test or clamp first.
 */
#include "common/platform/text_screen.h"

#include <algorithm>

namespace veldar::platform {

namespace {
// Row 12, column 19 is 11 * 80 + 18 = 898.
int index_of(int row, int column) { return (row - 1) * kScreenColumns + (column - 1); }
}  // namespace

TextScreen::TextScreen() { clear(0x07); }

bool TextScreen::on_screen(int row, int column) {
  return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns;
}

void TextScreen::print(int row, int column, std::string_view text, Attribute attribute) {
  if (!on_screen(row, column)) return;
  int at = index_of(row, column);
  const int end = kScreenRows * kScreenColumns;
  // The flat index makes long text run on into the next row; what passes the last cell is dropped,
  // with no scrolling.
  for (char c : text) {
    if (at >= end) break;
    cells_[static_cast<std::size_t>(at)] = Cell{static_cast<std::uint8_t>(c), attribute};
    ++at;
  }
  // The cursor stays on the last cell when the text filled the screen to its end.
  at = std::min(at, end - 1);
  cursor_row_ = at / kScreenColumns + 1;
  cursor_column_ = at % kScreenColumns + 1;
}

void TextScreen::clear_window(int top, int left, int bottom, int right, Attribute attribute) {
  // Clipping leaves the part on the screen; a rectangle with bottom above top or right before left
  // clears nothing. The cursor stays.
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, kScreenRows);
  right = std::min(right, kScreenColumns);
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      cells_[static_cast<std::size_t>(index_of(r, c))] = Cell{' ', attribute};
    }
  }
}

void TextScreen::clear(Attribute attribute) {
  cells_.fill(Cell{' ', attribute});
  cursor_row_ = 1;
  cursor_column_ = 1;
}

void TextScreen::set_cursor(int row, int column) {
  // Unlike in print(), an outside position is moved to the nearest edge.
  cursor_row_ = std::clamp(row, 1, kScreenRows);
  cursor_column_ = std::clamp(column, 1, kScreenColumns);
}

void TextScreen::set_cursor_shape(int start_line, int stop_line) {
  cursor_start_ = start_line;
  cursor_stop_ = stop_line;
}

Cell TextScreen::cell(int row, int column) const {
  if (!on_screen(row, column)) return Cell{};
  return cells_[static_cast<std::size_t>(index_of(row, column))];
}

std::string TextScreen::row_text(int row) const { return text_at(row, 1, kScreenColumns); }

std::string TextScreen::text_at(int row, int column, int length) const {
  std::string out;
  if (!on_screen(row, column)) return out;
  for (int c = column; c < column + length && c <= kScreenColumns; ++c) {
    out.push_back(static_cast<char>(cell(row, c).code));
  }
  return out;
}

std::string TextScreen::dump() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    out += row_text(r);
    out += '\n';
  }
  return out;
}

}  // namespace veldar::platform
