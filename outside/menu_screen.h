// The screens the menus outside the suite share: a framed menu of
// single-key choices, a framed message that waits for a key, the error
// screen for a failure of the PC, and the data-diskette prompt of a menu
// that reads the company record.
//
// They follow the suite's style: the double-line frame of rows 1-22 in the
// normal colours, the title and key names in the highlight colour, messages
// in the warning colour on row 23, the ESC hint on row 25, the cursor
// hidden while a single key is awaited. A key the menu does not offer sounds
// the refusal tone and shows the menu's refusal line; the menu waits again.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/diskette/company_directory.h"
#include "common/platform/machine.h"
#include "common/records/company_record.h"
#include "common/records/hand_off_block.h"
#include "common/records/shared_variables.h"
#include "common/ui/colours.h"
#include "common/ui/prompts.h"
#include "common/ui/tone.h"

namespace veldar::outside {

struct MenuChoice {
  char key;  // the key that picks it (letters in either case)
  int row;
  int column;
  std::string_view text;  // shown after the key: "1 - Depreciation Run" is '1' + " - ..."
};

struct MenuPage {
  ui::PlacedText title;
  std::span<const MenuChoice> choices;
  ui::PlacedText prompt;     // "Press the Number of Your Choice"
  ui::PlacedText esc_label;  // row 25: "ESC" at its column, this text 4 columns on
  ui::PlacedText refusal;    // row 23, warning colour
};

// The refusal tone of every menu.
inline constexpr ui::Tone kMenuRefusedTone{600, 5};
// The key that answered a menu: a choice's key (capital) or ESC.
inline constexpr char kMenuEscape = 27;

// Draws the framed menu with `lines` (extra text, normal colour) and waits
// for one of its keys or ESC.
char run_menu(platform::Machine& pc, const ui::ColourRoles& colours, const MenuPage& page,
              std::span<const ui::PlacedText> lines = {});

// Only the key loop of a menu already drawn.
char wait_menu_key(platform::Machine& pc, const ui::ColourRoles& colours, const MenuPage& page);

// A framed screen of lines (the first in the highlight colour) and a key
// line; waits for any key and returns it.
platform::Key show_message(platform::Machine& pc, const ui::ColourRoles& colours,
                           std::span<const ui::PlacedText> lines, ui::PlacedText key_line);

// A text centred in columns 1-80: its column.
int centred(std::string_view text);

// The error screen of a menu for a failure of the PC (disk not ready, ...):
// the suite's numbered message for `error_number`, then any key.
void show_menu_error(platform::Machine& pc, const ui::ColourRoles& colours,
                     const records::HandOffBlock& block, int error_number,
                     std::string_view return_to);

// The company record of the data diskette, read from inside the company
// directory, which is left again before returning. While the data drive
// holds no COMPANY1.VLD (or an empty one) the data-diskette prompt is shown:
// any key tries again, ESC gives nothing. DosErrors reach the caller, with
// the directory left.
std::optional<records::CompanyRecord> read_company(platform::Machine& pc,
                                                   const ui::ColourRoles& colours,
                                                   const records::HandOffBlock& block,
                                                   std::string_view return_to);

// Writes `company` as record 1 of the data diskette's COMPANY1.VLD, from
// inside the company directory.
void write_company(platform::Machine& pc, const records::HandOffBlock& block,
                   const records::CompanyRecord& company);

// The company record when the data diskette is there, without asking for it
// (for captions on a menu); nothing otherwise or on any failure.
std::optional<records::CompanyRecord> peek_company(platform::Machine& pc,
                                                   const records::HandOffBlock& block);

// The list a menu hands to `count` variables: the hand-off block as the
// menu received it (or of default settings), every other variable empty.
records::SharedVariables handed_on(const records::SharedVariables& shared, std::size_t count);

// The hand-off block of the first shared variable; a list that carries none
// (a menu started by hand) gets the block of default settings.
records::HandOffBlock block_of(const records::SharedVariables& shared);

}  // namespace veldar::outside
