/*
 * Carries the screen, keyboard, record and error work that the utilities share, all of it on one
 * machine and one set of colours. Reads go through masters, which has to be open first, and a
 * record number outside the file yields an empty record instead of an error. When a step run by
 * perform() or attempt() fails, resume_or_leave() either returns so that the work can go on or
 * throws ErrorEnding. A write-protect failure also leaves a flag, which the next step acts on by
 * opening both master files again before its own work.
 */
#include "utilities/session.h"

#include <string>
#include <utility>
#include <vector>

#include "common/ui/editor_style.h"
#include "common/ui/frame.h"

namespace veldar::utilities {

// Members are initialised in the order the class declares them, so colours and cursor_shape must
// stay declared ahead of editor and handler, which are built from them.
Session::Session(platform::Machine& machine, const records::HandOffBlock& hand_off)
    : pc(machine),
      block(hand_off),
      colours(ui::colour_roles_of(hand_off)),
      cursor_shape(ui::cursor_shape_of(hand_off)),
      editor(machine, colours, ui::kVlutilyEditor, cursor_shape),
      handler(machine, ui::ProgramId::kVlutily, colours, hand_off.data_drive()),
      directory(machine.files(), hand_off),
      company(records::CompanyRecord::blank()) {}

platform::Attribute Session::attribute(Role role) const { return colours.attribute(role); }

void Session::put(int row, int column, std::string_view text, Role role) {
  pc.screen().print(row, column, text, attribute(role));
}

void Session::blank(int row, int column, int count) {
  ui::blank(pc.screen(), colours, row, column, count);
}

void Session::clear_work_area() {
  auto& screen = pc.screen();
  ui::clear_work_area(screen, colours);
  const std::string side(1, ui::frame_chars::kVertical);
  for (int row = ui::kInsideFrame.top; row <= ui::kInsideFrame.bottom; ++row) {
    put(row, 1, side);
    put(row, 80, side);
  }
}

void Session::show_company_name() {
  if (data_open()) put(texts::kCompanyRow, texts::kCompanyColumn, company.company_name());
}

void Session::show_esc_line(texts::EscLine line) {
  put(line.row, line.column, texts::kPress);
  put(line.row, line.column + 6, texts::kEsc, Role::kHighlight);
  put(line.row, line.column + 9, texts::kToUtilitiesMenu);
}

void Session::cursor(bool visible) {
  auto& screen = pc.screen();
  if (visible) screen.set_cursor_shape(cursor_shape.start_line, cursor_shape.stop_line);
  screen.show_cursor(visible);
}

void Session::reset_soft_keys() {
  for (int n = 1; n <= 10; ++n) pc.keyboard().disarm_trap(platform::keys::function_key(n));
}

void Session::arm(std::initializer_list<platform::Key> keys) {
  for (const platform::Key key : keys) pc.keyboard().arm_trap(key);
}

// A trapped key is taken ahead of an ordinary one, and the loop ends only when one of the two has
// arrived.
platform::Key Session::next_key() {
  auto& keyboard = pc.keyboard();
  for (;;) {
    if (const auto trapped = keyboard.take_trap()) return *trapped;
    if (const auto key = keyboard.poll()) return *key;
  }
}

long Session::range_size() const {
  return company.high_asset_number() - company.low_asset_number() + 1;
}

// Records count from 1, so 0 is refused as well as numbers past the end. Call this only while
// data_open() is true, because masters is dereferenced unchecked.
bool Session::record_present(std::uint32_t record_number) const {
  return record_number >= 1 && record_number <= masters->record_count();
}

records::AssetRecords Session::read_asset(std::uint32_t record_number) {
  if (!record_present(record_number)) return records::AssetRecords{};
  return masters->read(record_number);
}

records::MasterRecord1 Session::read_first(std::uint32_t record_number) {
  if (!record_present(record_number)) return records::MasterRecord1{};
  return masters->read_first(record_number);
}

void Session::resume_or_leave(int error_number) {
  // Any key answers the error display, function keys included: their traps
  // are set aside while it waits and armed again for the step that resumes.
  auto& keyboard = pc.keyboard();
  // Only keys found armed are remembered, so a key that was off before the failure stays off
  // afterwards.
  std::vector<platform::Key> armed;
  for (int n = 1; n <= 10; ++n) {
    const platform::Key key = platform::keys::function_key(n);
    if (!keyboard.trap_armed(key)) continue;
    armed.push_back(key);
    keyboard.disarm_trap(key);
  }
  const errors::Outcome outcome =
      handler.handle(errors::Failure{error_number, current_step, current_step});
  // Done before the outcome is examined, so the traps are back even when ErrorEnding is thrown.
  for (const platform::Key key : armed) keyboard.arm_trap(key);
  switch (outcome.action) {
    case errors::Action::kResume:
    case errors::Action::kProgramDiskettePrompt:
      if (error_number == platform::dos_errors::kWriteProtected && data_open()) {
        reopen_pending_ = true;
      }
      return;
    default:
      throw ErrorEnding{outcome};
  }
}

void Session::reopen_if_pending() {
  if (!reopen_pending_ || !data_open()) return;
  auto& files = pc.files();
  const std::string drive = block.data_drive();
  // Both files are opened into locals before masters is touched. If either opening throws,
  // reopen_pending_ is still set and the next step tries again.
  auto first =
      files.open_records(drive + std::string(texts::kMaster1File), records::MasterRecord1::kSize);
  auto second =
      files.open_records(drive + std::string(texts::kMaster2File), records::MasterRecord2::kSize);
  masters.reset();
  masters.emplace(std::move(first), std::move(second));
  reopen_pending_ = false;
}

// For example, 5 becomes " 5 " and -5 becomes "-5 ", the minus taking the place of the leading
// blank.
std::string printed_number(long n) { return (n >= 0 ? " " : "") + std::to_string(n) + " "; }

}  // namespace veldar::utilities
