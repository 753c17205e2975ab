// The colour roles of every screen, taken from the colour numbers of the
// hand-off block (IBM PC text colours: foreground 0-15, 16-31 blinking,
// background 0-7), and the cursor shape that goes with them.
//
// The screens use four combinations: normal and highlight text on the
// background, reverse video for entry fields (background colour on the
// normal colour) and warnings on the background. Windows cleared through the
// video BIOS take the attribute background x 16 + normal colour, computed as
// that number (a blinking normal colour therefore spills into the background
// bits, as it did on the PC).
#pragma once

#include "common/platform/machine.h"
#include "common/records/hand_off_block.h"

namespace veldar::ui {

// What a text on a screen is, as the programs print it.
enum class Role { kNormal, kHighlight, kReverse, kWarning, kSecondWarning };

struct ColourRoles {
  int normal = 7;
  int background = 0;
  int highlight = 15;
  int warning = 12;
  int second_warning = 14;

  platform::Attribute normal_attribute() const {
    return platform::make_attribute(normal, background);
  }
  platform::Attribute highlight_attribute() const {
    return platform::make_attribute(highlight, background);
  }
  platform::Attribute reverse_attribute() const {
    return platform::make_attribute(background, normal);
  }
  platform::Attribute warning_attribute() const {
    return platform::make_attribute(warning, background);
  }
  platform::Attribute second_warning_attribute() const {
    return platform::make_attribute(second_warning, background);
  }
  platform::Attribute attribute(Role role) const {
    switch (role) {
      case Role::kHighlight:
        return highlight_attribute();
      case Role::kReverse:
        return reverse_attribute();
      case Role::kWarning:
        return warning_attribute();
      case Role::kSecondWarning:
        return second_warning_attribute();
      case Role::kNormal:
        break;
    }
    return normal_attribute();
  }
  platform::Attribute window_attribute() const {
    return static_cast<platform::Attribute>((background * 16 + normal) & 0xFF);
  }
};

// Scan lines of the text cursor whenever a program shows it.
struct CursorShape {
  int start_line = 6;
  int stop_line = 7;
};

// The roles and the cursor shape as the hand-off block sets them.
inline ColourRoles colour_roles_of(const records::HandOffBlock& block) {
  return ColourRoles{block.normal_colour(), block.background_colour(), block.highlight_colour(),
                     block.warning_colour(), block.second_warning_colour()};
}
inline CursorShape cursor_shape_of(const records::HandOffBlock& block) {
  return CursorShape{block.cursor_start_line(), block.cursor_stop_line()};
}

}  // namespace veldar::ui
