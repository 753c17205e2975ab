// How the field editor behaves in each program that uses it: the one editor
// of the suite, with the differences between the programs as data.
//
// VLPRQTR, VLUTILY and VLDISP poll the keyboard and draw the lock-key
// indicators on row 24; they switch Insert off at every field and follow the
// BIOS Insert flag. VLPREC waits for each key, keeps its own insert mode
// (toggled by the Insert key, block cursor while inserting), leaves the lock
// keys alone and shows typed characters in the highlight colour. The date
// messages and where they appear also differ.
#pragma once

#include <string_view>

#include "common/ui/date_check.h"
#include "common/ui/program_id.h"
#include "common/ui/tone.h"

namespace veldar::ui {

enum class TextColour { kUnchanged, kNormal, kHighlight };

struct DateMessagePlace {
  int row = 24;
  int column = 1;
  int blanks_before = 0;  // printed before the message, from `column`
  int blanks_after = 0;   // printed after it
};

struct EditorStyle {
  bool polls_keyboard = true;           // status indicators on row 24
  bool num_lock_on_for_numbers = true;  // kinds other than 0
  bool num_lock_off_for_text = false;   // kind 0
  bool insert_off_at_start = true;
  bool own_insert_mode = false;            // the Insert key toggles the editor's own mode
  bool blanks_field_first = false;         // blank the width before showing the start value
  bool sign_first_in_kind_3 = false;       // "-" or "+" as first character of kinds 3, 6, 7
  bool digits_and_point_beyond_2 = false;  // every kind above 2 takes digits and "."
  bool capitalises_single_letter = false;  // kind 0, width 1
  // A character typed as the first key of a field starts a new value: the
  // rest of the start value is blanked, so that "900" typed over "1500.50"
  // is 900 and not 9000.50. Editing keys first (arrows, Backspace, Delete)
  // keep the start value for correction.
  bool first_character_replaces = false;
  TextColour typed_colour = TextColour::kNormal;
  TextColour left_colour = TextColour::kNormal;  // the value redrawn when the field is left
  bool back_blanks_row_23 = false;               // Shift+Tab also blanks 66 characters of row 23
  Tone back_tone{200, 1};
  Tone edge_tone{600, 5};  // Backspace/Left at the first position, Delete at the last
  Tone refused_character_tone{400, 5};
  Tone refused_extended_tone{600, 5};
  Tone date_tone{75, 15};
  DateCheckTexts date_texts = {};
  DateMessagePlace date_place = {};
};

// Numbered date messages of VLPRQTR, VLUTILY and VLDISP.
inline constexpr std::string_view kInvalidMonth = "* * *   122 - INVALID MONTH   * * *";
inline constexpr std::string_view kInvalidDay = " * * *   123 - INVALID DAY   * * *";
inline constexpr std::string_view kInvalidYear = " * * *   147 - INVALID YEAR   * * *";
// VLPREC's unnumbered forms.
inline constexpr std::string_view kVlprecInvalidMonth = "* * *   INVALID MONTH   * * *";
inline constexpr std::string_view kVlprecInvalidDay = " * * *   INVALID DAY   * * *";

inline constexpr EditorStyle kVlprqtrEditor{
    .blanks_field_first = true,
    .sign_first_in_kind_3 = true,
    .left_colour = TextColour::kNormal,
    .date_texts = {kInvalidMonth, kInvalidDay, "", false},
    .date_place = {24, 25, 0, 0},
};

inline constexpr EditorStyle kVlutilyEditor{
    .num_lock_off_for_text = true,
    .capitalises_single_letter = true,
    .left_colour = TextColour::kHighlight,
    .date_texts = {kInvalidMonth, kInvalidDay, kInvalidYear, true},
    .date_place = {24, 1, 21, 15},
};

inline constexpr EditorStyle kVldispEditor = kVlutilyEditor;

// The maintenance screens edit stored values more than they enter new ones:
// the utilities' editor, with a first typed character replacing the value.
// A single letter stays as typed: "a" to "z" are method codes of their own
// (the user rate tables 11-36); the screens make capitals where a code has
// no small letters.
inline constexpr EditorStyle kVlmastEditor{
    .num_lock_off_for_text = true,
    .first_character_replaces = true,
    .left_colour = TextColour::kHighlight,
    .date_texts = {kInvalidMonth, kInvalidDay, kInvalidYear, true},
    .date_place = {24, 1, 21, 15},
};

// VLPREC places its unnumbered date messages where its other entry messages go.
inline constexpr EditorStyle kVlprecEditor{
    .polls_keyboard = false,
    .num_lock_on_for_numbers = false,
    .insert_off_at_start = false,
    .own_insert_mode = true,
    .digits_and_point_beyond_2 = true,
    .typed_colour = TextColour::kHighlight,
    .left_colour = TextColour::kUnchanged,
    .back_blanks_row_23 = true,
    .refused_extended_tone = {400, 5},
    .date_texts = {kVlprecInvalidMonth, kVlprecInvalidDay, "", false},
    .date_place = {23, 22, 0, 0},
};

// The editor style of a program; VLDEPREC and VLLIFE edit no fields and get
// the VLUTILY style should they ever need one.
constexpr const EditorStyle& editor_style(ProgramId id) {
  switch (id) {
    case ProgramId::kVlprec:
      return kVlprecEditor;
    case ProgramId::kVlprqtr:
      return kVlprqtrEditor;
    case ProgramId::kVldisp:
      return kVldispEditor;
    case ProgramId::kVlmast:
      return kVlmastEditor;
    default:
      return kVlutilyEditor;
  }
}

}  // namespace veldar::ui
