/*
 * Turns single key presses into answers and keeps the hint, question and pause lines at the foot
 * of the screen. A question is drawn first, then handed to a key loop that returns only on an
 * accepted key. A run instead polls for trapped keys: one check takes at most one trap and blocks
 * only while a pause waits. Nothing is stored here between calls; the state lives in the machine's
 * screen and keyboard.
 */
#include "common/ui/prompts.h"

#include <string>
#include <vector>

#include "common/ui/frame.h"

namespace veldar::ui {

using platform::Key;
namespace keys = platform::keys;

void show_esc_hint(platform::Screen& screen, const ColourRoles& colours, ProgramId program) {
  if (program == ProgramId::kVlprqtr) {
    screen.print(25, 21, "Press ", colours.normal_attribute());
    screen.print(25, 27, "ESC ", colours.highlight_attribute());
    screen.print(25, 31, "to Return to Reporting Menu", colours.normal_attribute());
    return;
  }
  screen.print(25, 27, "ESC", colours.highlight_attribute());
  // Six trailing blanks bring the text to 28 characters, columns 31-58, enough to cover the
  // 27-character reporting text.
  screen.print(25, 31, "to Return to Main Menu      ", colours.normal_attribute());
}

// The hint is drawn last because the clearing takes in its row.
void clear_messages(platform::Screen& screen, const ColourRoles& colours, ProgramId program) {
  clear_window(screen, colours, kMessageLines);
  show_esc_hint(screen, colours, program);
}

Key wait_for_key(platform::Machine& machine) { return machine.keyboard().wait_key(); }

// On return the cursor is still hidden and a refusal message still shown; callers must restore or
// clear them.
Answer wait_yes_no(platform::Machine& machine, const ColourRoles& colours, const YesNoStyle& style,
                   bool shows_refusal_message, bool escape_leaves) {
  machine.screen().show_cursor(false);
  for (;;) {
    const Key key = machine.keyboard().wait_key();
    if (key.is('Y') || key.is('y')) return Answer::kYes;
    if (key.is('N') || key.is('n')) return Answer::kNo;
    // When escape_leaves is false, ESC falls through to the refusal below.
    if (escape_leaves && key == keys::kEscape) return Answer::kEscape;
    sound(machine.speaker(), style.refused);
    if (shows_refusal_message) {
      const PlacedText& m = style.refusal_message;
      machine.screen().print(m.row, m.column, m.text, colours.warning_attribute());
    }
  }
}

Answer ask_yes_no(platform::Machine& machine, const ColourRoles& colours, const YesNoStyle& style,
                  const YesNoQuestion& question) {
  auto& screen = machine.screen();
  const PlacedText& q = question.question;
  screen.print(q.row, q.column, q.text, colours.highlight_attribute());
  screen.print(question.key_row, question.key_column, style.key_line,
               colours.highlight_attribute());
  return wait_yes_no(machine, colours, style, question.shows_refusal_message,
                     question.escape_leaves);
}

void arm_run_keys(platform::Keyboard& keyboard) {
  keyboard.arm_trap(keys::kF1);
  keyboard.arm_trap(keys::kF10);
}

void disarm_run_keys(platform::Keyboard& keyboard) {
  keyboard.disarm_trap(keys::kF1);
  keyboard.disarm_trap(keys::kF10);
}

RunKey check_run_keys(platform::Machine& machine, const ColourRoles& colours,
                      const PauseLine& pause) {
  const PlacedText& pause_line = pause.line;
  auto& keyboard = machine.keyboard();
  const std::optional<Key> trap = keyboard.take_trap();
  if (!trap) return RunKey::kNone;
  if (*trap == keys::kF10) {
    if (pause.abort_disarms) disarm_run_keys(keyboard);
    return RunKey::kAbort;
  }
  // A trap for any other key has already been taken and is dropped.
  if (*trap != keys::kF1) return RunKey::kNone;
  disarm_run_keys(keyboard);
  auto& screen = machine.screen();
  // Copied before the pause line overwrites it, and used only when blanks_after is 0.
  std::vector<platform::Cell> row_25;
  for (int column = 1; column <= platform::kScreenColumns; ++column) {
    row_25.push_back(screen.cell(pause_line.row, column));
  }
  const int cursor_row = screen.cursor_row();
  const int cursor_column = screen.cursor_column();
  const bool cursor_visible = screen.cursor_visible();
  screen.print(pause_line.row, pause_line.column, pause_line.text, colours.highlight_attribute());
  keyboard.wait_key();
  if (pause.blanks_after > 0) {
    // For example, kVldeprecPause has no blank_column, so its 45 blanks cover columns 27-71;
    // kVllifePause names column 25, so its 40 cover 25-64.
    const int from = pause.blank_column > 0 ? pause.blank_column : pause_line.column;
    blank(screen, colours, pause_line.row, from, pause.blanks_after);
  } else {
    for (int column = 1; column <= platform::kScreenColumns; ++column) {
      // Columns count from 1, the vector from 0. Cells go back singly because each has its own
      // attribute.
      const platform::Cell& c = row_25[column - 1];
      screen.print(pause_line.row, column, std::string(1, static_cast<char>(c.code)), c.attribute);
    }
  }
  screen.set_cursor(cursor_row, cursor_column);
  screen.show_cursor(cursor_visible);
  // Arms both keys, whichever of them was armed before the call.
  arm_run_keys(keyboard);
  return RunKey::kPaused;
}

}  // namespace veldar::ui
