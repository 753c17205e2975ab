// What the two screens of the depreciation run selection work on: the
// machine, the colours and cursor of the hand-off block, the company record
// as last read, the choices made so far and VLPREC's field editor.
//
// A screen ends in one of three ways: the user confirmed it, asked to see it
// again (the first screen's "N", which reads the company record anew), or
// pressed ESC, which the program turns into its way back to the menu.
#pragma once

#include <string>
#include <string_view>

#include "common/platform/machine.h"
#include "common/records/company_record.h"
#include "common/records/hand_off_block.h"
#include "common/ui/colours.h"
#include "common/ui/editor_style.h"
#include "common/ui/field_editor.h"
#include "deprun/vlprec/vlprec_choices.h"

namespace veldar::deprun::vlprec {

enum class ScreenEnd { kConfirmed, kAgain, kEscape };

using Role = ui::Role;

struct VlprecSession {
  VlprecSession(platform::Machine& machine, const records::HandOffBlock& hand_off)
      : pc(machine),
        block(hand_off),
        colours(ui::colour_roles_of(hand_off)),
        cursor(ui::cursor_shape_of(hand_off)),
        editor(machine, colours, ui::kVlprecEditor, cursor) {}

  void put(int row, int column, std::string_view text, Role role = Role::kNormal) {
    pc.screen().print(row, column, text, attribute(role));
  }
  // `text` where a longer one of up to `width` characters may stand: the
  // rest of that width is blanked, so that no tail of the old text remains.
  void put_over(int row, int column, std::string_view text, std::size_t width,
                Role role = Role::kNormal) {
    std::string line(text);
    if (line.size() < width) line.resize(width, ' ');
    put(row, column, line, role);
  }
  platform::Attribute attribute(Role role) const { return colours.attribute(role); }
  // The cursor in the hand-off block's shape at (row, column).
  void show_cursor_at(int row, int column) {
    auto& screen = pc.screen();
    screen.set_cursor_shape(cursor.start_line, cursor.stop_line);
    screen.set_cursor(row, column);
    screen.show_cursor(true);
  }

  platform::Machine& pc;
  records::HandOffBlock block;
  ui::ColourRoles colours;
  ui::CursorShape cursor;
  records::CompanyRecord company;
  RunChoices choices;
  ui::FieldEditor editor;
};

}  // namespace veldar::deprun::vlprec
