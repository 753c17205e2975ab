/*
 * Edits one field of fixed width on the screen and reports its value and how it was left. edit()
 * draws the start value and loops: next_key() brings a key or a function key trap, accepts()
 * judges characters by the field's kind, and leave() finishes the value and checks a date. A
 * refused date sends the loop back to the first position with the value kept. State lasts for one
 * edit() call, while own_insert_ stays with the editor from field to field. The value keeps
 * exactly the field's width throughout, so deletions add a blank and insertions cut the end.
 */
#include "common/ui/field_editor.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/records/fields.h"
#include "common/ui/frame.h"
#include "common/ui/picture_mask.h"

namespace veldar::ui {
namespace {

using platform::Key;

constexpr int kIndicatorRow = 24;
constexpr int kIndicatorPolls = 250;
constexpr int kBackBlankWidth = 66;

// Pads or cuts on the right. A negative width counts as 0, as the cast would otherwise turn it
// into a huge size.
std::string fit(std::string text, int width) {
  text.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
  return text;
}

bool any_function_key_trap(const platform::Keyboard& keyboard) {
  for (int n = 1; n <= 10; ++n) {
    if (keyboard.trap_armed(platform::keys::function_key(n))) return true;
  }
  return false;
}

}  // namespace

// Holds the caller's field by reference, so it must not outlive the edit() call.
struct FieldEditor::State {
  const Field& field;
  std::string value;
  // Counted from 1. It becomes width + 1 when the last position has been passed, which ends the
  // field; leave() then still reads it.
  int p = 1;
  bool insert = false;  // the polling editors' insert mode: the Insert flag as last drawn
  long empty_polls = 0;
  bool keyed = false;  // a key that edits the value has been taken in this field
};

// Keeps what stands before the cursor, drops the blanks at its end and fills up with zeros on the
// left: "12345" left at position 3 becomes "00012". At position 1 or past the end nothing is cut,
// so Enter without typing keeps the start value. A blank value becomes all zeros.
std::string justify_kind_5(const std::string& value, int position) {
  const int width = static_cast<int>(value.size());
  std::string v = value;
  if (position > 1 && position <= width) {
    std::fill(v.begin() + (position - 1), v.end(), ' ');
  }
  const std::size_t last = v.find_last_not_of(' ');
  v = last == std::string::npos ? std::string() : v.substr(0, last + 1);
  return std::string(width - v.size(), '0') + v;
}

FieldEditor::FieldEditor(platform::Machine& machine, const ColourRoles& colours,
                         const EditorStyle& style, CursorShape cursor)
    : machine_(machine), colours_(colours), style_(style), cursor_(cursor) {}

platform::Attribute FieldEditor::colour_of(TextColour colour) const {
  return colour == TextColour::kHighlight ? colours_.highlight_attribute()
                                          : colours_.normal_attribute();
}

// The style's wider rule comes before the switch, so with it kinds 3 and up take digits and the
// point but no sign. A sign depends on the cursor as well, being taken at position 1 alone.
bool FieldEditor::accepts(const State& s, unsigned char c) const {
  const bool digit = c >= '0' && c <= '9';
  int kind = s.field.kind;
  if (kind == 0) return c >= 32;
  if (style_.digits_and_point_beyond_2 && kind > 2) return digit || c == '.';
  switch (kind) {
    case 3:
    case 6:
    case 7:
      if (digit || c == '.') return true;
      return style_.sign_first_in_kind_3 && s.p == 1 && (c == '-' || c == '+');
    default:
      return digit;
  }
}

void FieldEditor::apply_cursor_shape() {
  auto& screen = machine_.screen();
  if (style_.own_insert_mode && own_insert_) {
    screen.set_cursor_shape(0, cursor_.stop_line);
  } else {
    screen.set_cursor_shape(cursor_.start_line, cursor_.stop_line);
  }
}

void FieldEditor::draw_indicators(State& s) {
  auto& screen = machine_.screen();
  const auto& keyboard = machine_.keyboard();
  const platform::Attribute a = colours_.normal_attribute();
  screen.print(kIndicatorRow, 68, keyboard.num_lock() ? "Num" : "   ", a);
  screen.print(kIndicatorRow, 72, keyboard.caps_lock() ? "Caps" : "    ", a);
  screen.print(kIndicatorRow, 77, keyboard.insert() ? "Ins" : "   ", a);
  // Printing moved the cursor to row 24; the user must see it where the typing goes.
  screen.set_cursor(s.field.row, s.field.column + s.p - 1);
  // Taken over only when the indicators are drawn, so typing follows the Insert state the user
  // sees on row 24, not a change still undrawn.
  s.insert = keyboard.insert();
}

void FieldEditor::show_typed(const State& s, int position) {
  machine_.screen().print(s.field.row, s.field.column + position - 1,
                          s.value.substr(position - 1, 1), colour_of(style_.typed_colour));
}

void FieldEditor::show_rest(const State& s, int from) {
  if (from > s.field.width) return;
  machine_.screen().print(s.field.row, s.field.column + from - 1, s.value.substr(from - 1),
                          colours_.reverse_attribute());
}

void FieldEditor::show_value(const State& s, TextColour colour) {
  if (colour == TextColour::kUnchanged) return;
  machine_.screen().print(s.field.row, s.field.column, s.value, colour_of(colour));
}

bool FieldEditor::date_check(int kind, const std::string& value) {
  if (kind != kKindDate && kind != kKindOptionalDate) return true;
  auto& screen = machine_.screen();
  const DateMessagePlace& at = style_.date_place;
  const auto failure = check_date(value, kind, style_.date_texts);
  if (failure) {
    sound(machine_.speaker(), style_.date_tone);
    screen.print(at.row, at.column,
                 std::string(at.blanks_before, ' ') + std::string(*failure) +
                     std::string(at.blanks_after, ' '),
                 colours_.warning_attribute());
    return false;
  }
  // A date that passes wipes the message of an earlier failure. Which message that was is not
  // kept, so the longest text sets the width: in the VLUTILY style 21 + 35 + 15 = 71 columns from
  // column 1.
  const std::size_t longest =
      std::max({style_.date_texts.invalid_month.size(), style_.date_texts.invalid_day.size(),
                style_.date_texts.invalid_year.size()});
  blank(screen, colours_, at.row, at.column,
        at.blanks_before + static_cast<int>(longest) + at.blanks_after);
  return true;
}

// Returns false when the date is refused and the field must go on. The order counts: the capital
// is made before the value is redrawn, and kind 5 needs the cursor position as it was on leaving.
// edit() has turned away widths below 1, so value[0] exists.
bool FieldEditor::leave(State& s) {
  const Field& f = s.field;
  if (style_.capitalises_single_letter && f.kind == 0 && f.width == 1 &&
      std::islower(static_cast<unsigned char>(s.value[0])) && s.value[0] >= 'a' &&
      s.value[0] <= 'z') {
    s.value[0] = static_cast<char>(s.value[0] - 'a' + 'A');
  }
  show_value(s, style_.left_colour);
  if (f.kind == 5) {
    s.value = justify_kind_5(s.value, s.p);
    // The zeros have changed the text, so it is drawn again even in a style that leaves the value
    // alone on leaving; the colour for typed characters then stands in.
    show_value(
        s, style_.left_colour == TextColour::kUnchanged ? style_.typed_colour : style_.left_colour);
  }
  return date_check(f.kind, s.value);
}

// An empty result means a trap went off, and `trap` says which. A blocking wait would not notice a
// trap, so it is used only when none of F1 to F10 is armed and the style does not poll. In the
// loop a trap goes before a waiting key.
std::optional<Key> FieldEditor::next_key(State& s, std::optional<Key>& trap) {
  auto& keyboard = machine_.keyboard();
  if (!style_.polls_keyboard && !any_function_key_trap(keyboard)) return keyboard.wait_key();
  for (;;) {
    trap = keyboard.take_trap();
    if (trap) return std::nullopt;
    if (auto key = keyboard.poll()) return key;
    if (style_.polls_keyboard) {
      ++s.empty_polls;
      // True at polls 1, 251, 501 and so on. The count starts at 0 in each field, so the
      // indicators appear at the first empty poll.
      if (s.empty_polls % kIndicatorPolls == 1) draw_indicators(s);
    }
  }
}

EditResult FieldEditor::edit(const Field& field) {
  auto& screen = machine_.screen();
  auto& keyboard = machine_.keyboard();
  const std::string start = fit(field.start, field.width);
  if (field.width < 1) return EditResult{start, FieldExit::kLeft, std::nullopt};
  State s{field, start};
  // Kinds 6 and 7 are edited in their masked form, made from the number the start text reads as;
  // `start` itself stays as given.
  if (field.kind == 6 || field.kind == 7) {
    s.value = fit(
        format_number(field.kind == 6 ? kKind6Mask : kKind7Mask, records::basic_val(field.start)),
        field.width);
  }
  if (style_.blanks_field_first) {
    screen.print(field.row, field.column, std::string(field.width, ' '),
                 colours_.reverse_attribute());
  }
  screen.print(field.row, field.column, s.value, colours_.reverse_attribute());
  // Shift+Tab puts this text back on the screen but returns `start`, so the caller gets its own
  // value and not the masked one.
  const std::string shown_start = s.value;

  if (field.kind != 0 && style_.num_lock_on_for_numbers) keyboard.set_num_lock(true);
  if (field.kind == 0 && style_.num_lock_off_for_text) keyboard.set_num_lock(false);
  if (style_.insert_off_at_start) keyboard.set_insert(false);
  apply_cursor_shape();
  screen.show_cursor(true);

  for (;;) {
    screen.set_cursor(field.row, field.column + s.p - 1);
    std::optional<Key> trap;
    const std::optional<Key> key = next_key(s, trap);
    // A trap, like Escape below, hands back the value as it stands: not justified, no date check,
    // and earlier typing not undone.
    if (!key) return EditResult{s.value, FieldExit::kTrap, trap};
    // Whether the key edits the value: Insert and refused keys do not, so the
    // first character typed after them still replaces the start value.
    const bool edits = key->is_character()
                           ? key->code() == 8 || accepts(s, key->code())
                           : key->code() == 75 || key->code() == 77 || key->code() == 83;
    bool left = false;
    if (key->is_character()) {
      const unsigned char c = key->code();
      if (c == 27) return EditResult{s.value, FieldExit::kEscape, std::nullopt};
      if (c == 13 || c == 9) {
        left = true;
      } else if (c == 8) {
        if (s.p == 1) {
          sound(machine_.speaker(), style_.edge_tone);
        } else {
          // Takes out the character before the cursor: "1234" at position 3 becomes "134 " at
          // position 2.
          s.value.erase(s.p - 2, 1);
          s.value += ' ';
          --s.p;
          show_rest(s, s.p);
        }
      } else if (accepts(s, c)) {
        const bool inserting = style_.own_insert_mode ? own_insert_ : s.insert;
        // The cursor is at position 1 here, since the keys that move it also set `keyed`.
        if (style_.first_character_replaces && !s.keyed) {
          s.value.assign(static_cast<std::size_t>(field.width), ' ');
          show_rest(s, 1);
        }
        if (inserting) {
          s.value.insert(s.value.begin() + (s.p - 1), static_cast<char>(c));
          s.value.resize(field.width);
        } else {
          s.value[s.p - 1] = static_cast<char>(c);
        }
        show_typed(s, s.p);
        if (inserting) show_rest(s, s.p + 1);
        ++s.p;
        // Filling the last position leaves the field without Enter.
        left = s.p > field.width;
      } else {
        sound(machine_.speaker(), style_.refused_character_tone);
      }
    } else {
      switch (key->code()) {
        case 15:  // Shift+Tab
          sound(machine_.speaker(), style_.back_tone);
          if (style_.back_blanks_row_23) blank(screen, colours_, 23, 1, kBackBlankWidth);
          screen.print(field.row, field.column, shown_start, colours_.reverse_attribute());
          return EditResult{start, FieldExit::kBack, std::nullopt};
        case 75:  // Left
          if (s.p == 1) {
            sound(machine_.speaker(), style_.edge_tone);
          } else {
            --s.p;
          }
          break;
        case 77:  // Right: the character under the cursor as if typed over itself
          show_typed(s, s.p);
          ++s.p;
          left = s.p > field.width;
          break;
        case 82:  // Insert
          if (style_.own_insert_mode) {
            own_insert_ = !own_insert_;
            apply_cursor_shape();
          }
          break;
        case 83:  // Delete
          if (s.p >= field.width) {
            sound(machine_.speaker(), style_.edge_tone);
          } else {
            s.value.erase(s.p - 1, 1);
            s.value += ' ';
            show_rest(s, s.p);
          }
          break;
        default:
          sound(machine_.speaker(), style_.refused_extended_tone);
      }
    }
    // Set after the key is handled, as the replacing of the start value above needs to know
    // whether an earlier key had edited it.
    if (edits) s.keyed = true;
    if (left) {
      if (leave(s)) return EditResult{s.value, FieldExit::kLeft, std::nullopt};
      // The date was refused. `keyed` is not reset, so once the value has been edited, new typing
      // corrects it character by character instead of blanking it.
      s.p = 1;
    }
  }
}

// Shows a value without editing it. A date is checked as in edit(), with tone and message, and
// false means it was refused; the text is neither masked nor justified.
bool FieldEditor::display(const Field& field) {
  const std::string value = fit(field.start, field.width);
  machine_.screen().print(field.row, field.column, value, colours_.highlight_attribute());
  return date_check(field.kind, value);
}

}  // namespace veldar::ui
