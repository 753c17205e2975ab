// What the two screens of the disposal work on: the machine, the colours and
// cursor of the hand-off block, the century window, the company record and
// the master files as opened, VLDISP's field editor, and the step number the
// error handler is told (`current_step`; 28 while an asset is read or
// written).
#pragma once

#include <optional>
#include <string_view>

#include "common/errors/error_profiles.h"
#include "common/platform/machine.h"
#include "common/records/company_record.h"
#include "common/records/hand_off_block.h"
#include "common/records/master_files.h"
#include "common/records/years.h"
#include "common/ui/colours.h"
#include "common/ui/editor_style.h"
#include "common/ui/field_editor.h"
#include "common/ui/frame.h"
#include "common/ui/prompts.h"
#include "common/ui/tone.h"

namespace veldar::disposal {

using Role = ui::Role;

struct VldispSession {
  VldispSession(platform::Machine& machine, const records::HandOffBlock& hand_off)
      : pc(machine),
        block(hand_off),
        colours(ui::colour_roles_of(hand_off)),
        cursor(ui::cursor_shape_of(hand_off)),
        years(records::CenturyWindow::of(machine)),
        editor(machine, colours, ui::kVldispEditor, cursor) {}

  void put(int row, int column, std::string_view text, Role role = Role::kNormal) {
    pc.screen().print(row, column, text, attribute(role));
  }
  void put(const ui::PlacedText& t, Role role = Role::kNormal) {
    put(t.row, t.column, t.text, role);
  }
  platform::Attribute attribute(Role role) const { return colours.attribute(role); }
  void blank(int row, int column, int count) {
    ui::blank(pc.screen(), colours, row, column, count);
  }
  void sound(ui::Tone tone) { ui::sound(pc.speaker(), tone); }
  void hide_cursor_at(int row, int column) {
    pc.screen().set_cursor(row, column);
    pc.screen().show_cursor(false);
  }

  platform::Machine& pc;
  records::HandOffBlock block;
  ui::ColourRoles colours;
  ui::CursorShape cursor;
  records::CenturyWindow years;
  records::CompanyRecord company;
  std::optional<records::MasterFiles> masters;
  ui::FieldEditor editor;
  int current_step = 0;
};

}  // namespace veldar::disposal
