// The 80 x 25 text screen held in memory: the cells, the cursor and the blink
// setting, exactly as video memory and the adapter keep them.
//
// ScriptedMachine shows it to tests; TerminalMachine draws it on the terminal.
// Rows and columns count from 1; positions off the screen are ignored by the
// writers and read back as a blank in attribute 0x07.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/platform/machine.h"

namespace veldar::platform {

class TextScreen : public Screen {
 public:
  TextScreen();

  void print(int row, int column, std::string_view text, Attribute attribute) override;
  void clear_window(int top, int left, int bottom, int right, Attribute attribute) override;
  void clear(Attribute attribute) override;

  void set_cursor(int row, int column) override;
  int cursor_row() const override { return cursor_row_; }
  int cursor_column() const override { return cursor_column_; }
  void show_cursor(bool visible) override { cursor_visible_ = visible; }
  bool cursor_visible() const override { return cursor_visible_; }
  void set_cursor_shape(int start_line, int stop_line) override;
  int cursor_start_line() const override { return cursor_start_; }
  int cursor_stop_line() const override { return cursor_stop_; }
  void set_blink_enabled(bool enabled) override { blink_enabled_ = enabled; }
  bool blink_enabled() const override { return blink_enabled_; }

  Cell cell(int row, int column) const override;

  // Row `row` as its 80 CP437 codes.
  std::string row_text(int row) const;
  // `length` characters of `row` from `column` (clipped at column 80).
  std::string text_at(int row, int column, int length) const;
  // The whole screen, 25 lines of 80 characters each ending in "\n".
  std::string dump() const;

 private:
  static bool on_screen(int row, int column);
  std::array<Cell, kScreenRows * kScreenColumns> cells_{};
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_visible_ = false;
  int cursor_start_ = 6;
  int cursor_stop_ = 7;
  bool blink_enabled_ = true;
};

}  // namespace veldar::platform
