#include "maintenance/session.h"

#include <algorithm>
#include <vector>

#include "common/ui/editor_style.h"
#include "common/ui/frame.h"
#include "maintenance/vlmast_texts.h"

namespace veldar::maintenance {

namespace keys = platform::keys;

Session::Session(platform::Machine& machine, const records::HandOffBlock& hand_off)
    : pc(machine),
      block(hand_off),
      colours(ui::colour_roles_of(hand_off)),
      cursor_shape(ui::cursor_shape_of(hand_off)),
      years(records::CenturyWindow::of(machine)),
      editor(machine, colours, ui::kVlmastEditor, cursor_shape),
      handler(machine, ui::ProgramId::kVlmast, colours, hand_off.data_drive()),
      directory(machine.files(), hand_off),
      company(records::CompanyRecord::blank()) {}

platform::Attribute Session::attribute(Role role) const { return colours.attribute(role); }

void Session::put(int row, int column, std::string_view text, Role role) {
  pc.screen().print(row, column, text, attribute(role));
}

void Session::blank(int row, int column, int count) {
  ui::blank(pc.screen(), colours, row, column, count);
}

void Session::blank_lines_below_frame() {
  for (int row = 23; row <= 25; ++row) blank(row, 1, texts::kLineBlanks);
}

void Session::show_message(const std::string& text, bool refused) {
  blank(texts::kMessageRow, 1, texts::kMessageWidth);
  const int length = static_cast<int>(text.size());
  const int column = std::max(1, (texts::kMessageWidth - length) / 2 + 1);
  if (refused) sound(texts::kRefusedTone);
  put(texts::kMessageRow, column, text, refused ? Role::kWarning : Role::kHighlight);
}

void Session::arm_browse_keys() {
  pc.keyboard().arm_trap(keys::kF9);
  pc.keyboard().arm_trap(keys::kF10);
}

void Session::disarm_browse_keys() {
  pc.keyboard().disarm_trap(keys::kF9);
  pc.keyboard().disarm_trap(keys::kF10);
}

long Session::range_size() const {
  return company.high_asset_number() - company.low_asset_number() + 1;
}

records::AssetRecords Session::read_asset(std::uint32_t record_number) {
  if (record_number < 1 || record_number > masters->record_count()) {
    return records::AssetRecords::blank();
  }
  return masters->read(record_number);
}

void Session::resume_or_leave(int error_number) {
  // Any key answers the error display, F9 and F10 included: their traps are
  // set aside while it waits and armed again for the step that resumes.
  auto& keyboard = pc.keyboard();
  std::vector<platform::Key> armed;
  for (const platform::Key key : {keys::kF9, keys::kF10}) {
    if (!keyboard.trap_armed(key)) continue;
    armed.push_back(key);
    keyboard.disarm_trap(key);
  }
  const errors::Outcome outcome =
      handler.handle(errors::Failure{error_number, current_step, current_step});
  for (const platform::Key key : armed) keyboard.arm_trap(key);
  switch (outcome.action) {
    case errors::Action::kResume:
    case errors::Action::kProgramDiskettePrompt:
      return;
    default:
      throw ErrorEnding{outcome};
  }
}

std::string printed_number(long n) { return (n >= 0 ? " " : "") + std::to_string(n) + " "; }

std::string five_digits(long n) {
  const std::string digits = std::to_string(n);
  return digits.size() >= 5 ? digits : std::string(5 - digits.size(), '0') + digits;
}

std::string framed(int number, std::string_view text) {
  return std::string(texts::kMessageOpen) + std::to_string(number) + " - " + std::string(text) +
         std::string(texts::kMessageClose);
}

}  // namespace veldar::maintenance
