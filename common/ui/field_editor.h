// The field editor: every typed entry of the suite goes through it.
//
// edit(field) shows the field in reverse video at (row, column), lets the
// user type up to `width` characters of the kind's accepted set and returns
// the value (always exactly `width` characters) with the way the field was
// left. The kinds:
//   0 any character from code 32 up          1 digits
//   2 digits, checked as a date MMDDYY       3 digits and "."
//   4 digits, a date MMDDYY or "000000"      5 digits, right-justified with zeros
//   6, 7 as 3, the start value first shown through "######.##" / "#######.##"
// Keys: Enter or Tab leave the field (so does typing past its end); Shift+Tab
// returns the start value unchanged with the back flag; ESC returns at once
// for the program's ESC path; Backspace, Delete, Left and Right arrows edit;
// refused keys sound. A key trap (F1, F8 ...) that fires while the field is
// edited abandons the edit; the trapped key comes back in the result.
// A date that fails its check shows its message, sounds and the editing
// starts again at the first position with the value kept.
//
// The differences between programs come from EditorStyle (editor_style.h).
#pragma once

#include <optional>
#include <string>

#include "common/platform/machine.h"
#include "common/ui/colours.h"
#include "common/ui/editor_style.h"

namespace veldar::ui {

struct Field {
  int row = 1;
  int column = 1;
  int width = 1;
  int kind = 0;
  std::string start;  // padded with blanks or cut to the width
};

enum class FieldExit {
  kLeft,    // Enter, Tab or typed past the end: value checked and final
  kBack,    // Shift+Tab: value is the start value, back flag set
  kEscape,  // ESC: the program's ESC path
  kTrap,    // a trapped key fired; it is in `trap`
};

struct EditResult {
  std::string value;
  FieldExit exit = FieldExit::kLeft;
  std::optional<platform::Key> trap;
  bool back() const { return exit == FieldExit::kBack; }
};

// Kinds 6 and 7 show their start value through these masks.
inline constexpr std::string_view kKind6Mask = "######.##";
inline constexpr std::string_view kKind7Mask = "#######.##";

class FieldEditor {
 public:
  FieldEditor(platform::Machine& machine, const ColourRoles& colours, const EditorStyle& style,
              CursorShape cursor);

  EditResult edit(const Field& field);

  // Shows the value in the highlight colour without editing; for kinds 2 and
  // 4 runs the date check (message and tone on failure). Returns whether the
  // value passed.
  bool display(const Field& field);

 private:
  struct State;
  bool accepts(const State& s, unsigned char c) const;
  std::optional<platform::Key> next_key(State& s, std::optional<platform::Key>& trap);
  void draw_indicators(State& s);
  void show_typed(const State& s, int position);
  void show_rest(const State& s, int from);
  void show_value(const State& s, TextColour colour);
  bool leave(State& s);
  void apply_cursor_shape();
  platform::Attribute colour_of(TextColour colour) const;
  bool date_check(int kind, const std::string& value);

  platform::Machine& machine_;
  ColourRoles colours_;
  EditorStyle style_;
  CursorShape cursor_;
  bool own_insert_ = false;
};

// Kind 5 on leaving: blanks from `position` (1-based) to the end unless it is
// 1 or past the width, trailing blanks dropped, the rest right-justified in
// the width with leading "0".
std::string justify_kind_5(const std::string& value, int position);

}  // namespace veldar::ui
