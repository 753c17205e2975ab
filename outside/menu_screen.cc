/*
 * Draws full screens for the menus and waits for the key that answers them, and reads or writes
 * the company record on the data diskette. A menu is drawn first and then handed to the key loop,
 * which returns a listed key or ESC. The record functions share one order: enter the company
 * directory, use the file, close it, leave the directory, and leave it too when a DosError occurs.
 * The last two functions take the hand-off block from the first shared variable, or build a
 * default one.
 */
#include "outside/menu_screen.h"

#include <cctype>

#include "common/errors/error_messages.h"
#include "common/platform/dos_error.h"
#include "common/ui/frame.h"
#include "outside/installation.h"
#include "outside/menu_screen_texts.h"

namespace veldar::outside {

namespace {

using platform::Key;
namespace keys = platform::keys;

constexpr std::string_view kCompanyFile = "COMPANY1.VLD";

// An empty text is skipped, so a page can leave out a title, prompt or refusal line.
void print(platform::Screen& s, const ui::PlacedText& t, platform::Attribute a) {
  if (!t.text.empty()) s.print(t.row, t.column, t.text, a);
}

// Used while another DosError is being handled: a second failure here is dropped so that the first
// one can still be rethrown or answered by the caller.
void leave_quietly(diskette::CompanyDirectory& directory) {
  try {
    directory.leave();
  } catch (const platform::DosError&) {
  }
}

// Gives "B:COMPANY1.VLD" for drive B:, without a directory. The name therefore depends on the
// drive's current directory, and the company directory must be entered before it is used.
std::string company_path(const records::HandOffBlock& block) {
  return block.data_drive() + std::string(kCompanyFile);
}

}  // namespace

// A text of 20 characters gives (80 - 20) / 2 + 1 = 31 and fills columns 31-50. With an odd length
// the spare blank falls on the right. The size is made an int before the subtraction, which would
// otherwise be unsigned.
int centred(std::string_view text) {
  return static_cast<int>((platform::kScreenColumns - static_cast<int>(text.size())) / 2 + 1);
}

char wait_menu_key(platform::Machine& pc, const ui::ColourRoles& colours, const MenuPage& page) {
  pc.screen().show_cursor(false);
  for (;;) {
    const Key key = pc.keyboard().wait_key();
    if (key == keys::kEscape) return kMenuEscape;
    if (key.is_character()) {
      // The typed letter is capitalised but the choice's key is not, so letter keys in a MenuPage
      // must be given as capitals.
      const char c = static_cast<char>(std::toupper(key.code()));
      for (const MenuChoice& choice : page.choices) {
        if (choice.key == c) return c;
      }
    }
    // Reached by characters not on the menu and by keys that are no character at all.
    ui::sound(pc.speaker(), kMenuRefusedTone);
    print(pc.screen(), page.refusal, colours.warning_attribute());
  }
}

char run_menu(platform::Machine& pc, const ui::ColourRoles& colours, const MenuPage& page,
              std::span<const ui::PlacedText> lines) {
  platform::Screen& s = pc.screen();
  ui::draw_frame(s, colours);
  print(s, page.title, colours.highlight_attribute());
  for (const ui::PlacedText& line : lines) print(s, line, colours.normal_attribute());
  for (const MenuChoice& choice : page.choices) {
    // The key takes one column, so the choice's text starts in the next one and must bring its own
    // blank or dash.
    s.print(choice.row, choice.column, std::string(1, choice.key), colours.highlight_attribute());
    s.print(choice.row, choice.column + 1, choice.text, colours.normal_attribute());
  }
  print(s, page.prompt, colours.highlight_attribute());
  // Leaving out the label removes the ESC hint from the screen, but the key loop still returns on
  // ESC.
  if (!page.esc_label.text.empty()) {
    const ui::PlacedText& esc = menu_texts::kEscLabel;
    s.print(esc.row, esc.column, esc.text, colours.highlight_attribute());
    print(s, page.esc_label, colours.normal_attribute());
  }
  s.refresh();
  return wait_menu_key(pc, colours, page);
}

Key show_message(platform::Machine& pc, const ui::ColourRoles& colours,
                 std::span<const ui::PlacedText> lines, ui::PlacedText key_line) {
  platform::Screen& s = pc.screen();
  ui::draw_frame(s, colours);
  // The flag falls after the first line even if that line is empty and not printed, so an empty
  // first line means no highlighted line.
  bool first = true;
  for (const ui::PlacedText& line : lines) {
    print(s, line, first ? colours.highlight_attribute() : colours.normal_attribute());
    first = false;
  }
  print(s, key_line, colours.normal_attribute());
  s.refresh();
  return pc.keyboard().wait_key();
}

void show_menu_error(platform::Machine& pc, const ui::ColourRoles& colours,
                     const records::HandOffBlock& block, int error_number,
                     std::string_view return_to) {
  const errors::ErrorMessage message =
      errors::error_message(ui::ProgramId::kVlutily, error_number, block.data_drive(), 0);
  // A copy, trimmed at both ends, because the column is worked out from the length and padding
  // would push the text off centre.
  std::string text = message.message.text;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  if (text.empty()) text = menu_texts::kUnknownError;
  // The placed lines only view their texts. This list must be complete before the first line is
  // placed, and it and the text above must stay unchanged until the screen is drawn.
  std::vector<std::string> further;
  for (const errors::Line& l : message.further) further.push_back(l.text);

  ui::sound(pc.speaker(), menu_texts::kErrorTone);
  std::vector<ui::PlacedText> lines;
  lines.push_back({menu_texts::kErrorMessageRow, centred(text), text});
  // Leaves one blank row between the message and the further lines.
  int row = menu_texts::kErrorMessageRow + 2;
  for (const std::string& f : further) {
    std::string_view t = f;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    lines.push_back({row++, centred(t), t});
  }
  // The key line is joined first and centred afterwards, since its length depends on where the
  // menu returns to.
  const std::string key_text = std::string(menu_texts::kErrorKeyLine.text) + std::string(return_to);
  platform::Screen& s = pc.screen();
  ui::draw_frame(s, colours);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    print(s, lines[i], i == 0 ? colours.warning_attribute() : colours.normal_attribute());
  }
  s.print(menu_texts::kErrorKeyLine.row, centred(key_text), key_text, colours.normal_attribute());
  s.refresh();
  pc.keyboard().wait_key();
}

std::optional<records::CompanyRecord> read_company(platform::Machine& pc,
                                                   const ui::ColourRoles& colours,
                                                   const records::HandOffBlock& block,
                                                   std::string_view return_to) {
  for (;;) {
    // Made anew in each round, so a diskette changed during the prompt is entered from the start.
    diskette::CompanyDirectory directory(pc.files(), block);
    try {
      directory.enter();
      if (pc.files().exists(company_path(block))) {
        auto file = pc.files().open_records(company_path(block), records::CompanyRecord::kSize);
        if (file->record_count() > 0) {
          std::array<std::uint8_t, records::CompanyRecord::kSize> bytes{};
          file->read(1, bytes);
          // The file is closed before the directory is left. Record 1 is already copied into the
          // bytes.
          file.reset();
          directory.leave();
          return records::CompanyRecord(bytes);
        }
        // An empty COMPANY1.VLD is no company: it goes, as the programs do it.
        file.reset();
        // The file had to be closed before it is removed. The round then goes on to the prompt as
        // if no file had been there.
        pc.files().remove(company_path(block));
      }
      // Left before the prompt, so the diskette can be changed while the program is outside its
      // company directory.
      directory.leave();
    } catch (const platform::DosError&) {
      leave_quietly(directory);
      throw;
    }
    // Kept in a variable of its own because the prompt line below views it until the screen is
    // drawn.
    const std::string escape =
        std::string(menu_texts::kLoadDataDisketteEscape.text) + std::string(return_to);
    const ui::PlacedText lines[] = {
        menu_texts::kLoadDataDiskette,
        menu_texts::kLoadDataDisketteKey,
        {menu_texts::kLoadDataDisketteEscape.row, menu_texts::kLoadDataDisketteEscape.column,
         escape},
    };
    platform::Screen& s = pc.screen();
    ui::draw_frame(s, colours);
    for (const ui::PlacedText& line : lines) print(s, line, colours.highlight_attribute());
    s.refresh();
    if (pc.keyboard().wait_key() == keys::kEscape) return std::nullopt;
  }
}

void write_company(platform::Machine& pc, const records::HandOffBlock& block,
                   const records::CompanyRecord& company) {
  diskette::CompanyDirectory directory(pc.files(), block);
  try {
    directory.enter();
    auto file = pc.files().open_records(company_path(block), records::CompanyRecord::kSize);
    file->write(1, company.bytes());
    file.reset();
    directory.leave();
  } catch (const platform::DosError&) {
    // The file variable belongs to the try block, so it has been destroyed by the time this runs,
    // even when the write failed.
    leave_quietly(directory);
    throw;
  }
}

// Unlike read_company this shows no prompt, and it leaves an empty company file where it is.
std::optional<records::CompanyRecord> peek_company(platform::Machine& pc,
                                                   const records::HandOffBlock& block) {
  diskette::CompanyDirectory directory(pc.files(), block);
  std::optional<records::CompanyRecord> company;
  try {
    directory.enter();
    if (pc.files().exists(company_path(block))) {
      auto file = pc.files().open_records(company_path(block), records::CompanyRecord::kSize);
      if (file->record_count() > 0) {
        std::array<std::uint8_t, records::CompanyRecord::kSize> bytes{};
        file->read(1, bytes);
        company = records::CompanyRecord(bytes);
      }
    }
    directory.leave();
  } catch (const platform::DosError&) {
    leave_quietly(directory);
    // This also covers a failure on leaving the directory: a record already read is then dropped.
    return std::nullopt;
  }
  return company;
}

records::SharedVariables handed_on(const records::SharedVariables& shared, std::size_t count) {
  // With a count of 3 the result is the block and two empty values; with 0 it is an empty list.
  // Shared variables are counted from 1, the vector from 0.
  std::vector<std::string> values(count);
  if (count > 0) {
    values[0] = shared.size() > 0 && !shared.get(1).empty() ? shared.get(1)
                                                            : Installation{}.hand_off_block().raw();
  }
  return records::SharedVariables(std::move(values));
}

records::HandOffBlock block_of(const records::SharedVariables& shared) {
  // The same test as in handed_on, so a menu works with the block it will also pass on.
  if (shared.size() == 0 || shared.get(1).empty()) return Installation{}.hand_off_block();
  return shared.hand_off_block();
}

}  // namespace veldar::outside
