/*
 * Leads the operator from an asset number to a rewritten status, as a loop in run() over small
 * states whose handlers return the state to enter next. Two members carry the choice: record_, a
 * position counted from 1 at the lowest asset number, and asset_, the copy last read. A number
 * typed or stepped to goes through read() to the display, where "Y" writes it. reactivate() is
 * reached from the entry instead and relies on asset_ still holding the inactive asset that read()
 * has just refused. Both writers leave their outcome in result_line_ for the next prompt screen.
 */
#include "utilities/inactivate.h"

#include "common/records/fields.h"
#include "utilities/inquiry.h"
#include "utilities/vlutily_steps.h"

namespace veldar::utilities {

namespace t = texts;
using platform::Key;
namespace keys = platform::keys;

void Inactivation::draw_prompt_screen() {
  s_.reset_soft_keys();
  s_.clear_work_area();
  s_.put(t::kInactivateUtilities, Role::kHighlight);
  s_.show_company_name();
  s_.put(t::kInactivateTitle, Role::kHighlight);
  s_.put(t::kInactivatePrompt);
  s_.put(t::kResultRow, t::kResultColumn, result_line_, Role::kHighlight);
  // The drawing uses the result up: the next one puts blanks there unless a write has set a new
  // text.
  result_line_ = std::string(t::kResultBlanks, ' ');
  s_.put(t::kPreviousRow, t::kStepLinesPressColumn, t::kPress);
  s_.put(t::kPreviousRow, t::kStepLinesKeyColumn, "F9", Role::kHighlight);
  s_.put(t::kPreviousRow, t::kStepLinesTextColumn, t::kPreviousAsset);
  s_.put(t::kNextRow, t::kStepLinesPressColumn, t::kPress);
  s_.put(t::kNextRow, t::kStepLinesKeyColumn, "F10", Role::kHighlight);
  s_.put(t::kNextRow, t::kStepLinesTextColumn, t::kNextAsset);
  s_.show_esc_line(t::kInactivateEsc);
}

std::optional<long> Inactivation::run() {
  At at = At::kPromptScreen;
  for (;;) {
    switch (at) {
      case At::kPromptScreen:
        draw_prompt_screen();
        at = At::kEntry;
        break;
      case At::kEntry:
        at = entry();
        break;
      case At::kRead:
        at = read();
        break;
      case At::kDisplay:
        at = on_display();
        break;
      case At::kMenu:
        // Traps armed for the entry are dropped on both ways out of the loop, so the caller does
        // not inherit them.
        s_.reset_soft_keys();
        return std::nullopt;
      case At::kInquiry:
        s_.reset_soft_keys();
        return record_;
    }
  }
}

void Inactivation::disarm_reactivation() { s_.pc.keyboard().disarm_trap(keys::kF7); }

Inactivation::At Inactivation::entry() {
  const std::string blank(t::kEntryWidth, ' ');
  s_.put(t::kEntryRow, t::kEntryColumn, blank, Role::kReverse);
  // F7 is not in this list: read() arms it just before the entry that follows an inactive asset,
  // and it stays armed beside these three.
  s_.arm({keys::kF8, keys::kF9, keys::kF10});
  const ui::EditResult r =
      s_.editor.edit(ui::Field{t::kEntryRow, t::kEntryColumn, t::kEntryWidth, 1, blank});
  if (r.exit == ui::FieldExit::kEscape) return At::kMenu;
  if (r.exit == ui::FieldExit::kTrap && *r.trap == keys::kF7) return reactivate();
  // F7 belongs to the inactive asset of message 103 only: whatever else the
  // entry leads to, it is withdrawn.
  disarm_reactivation();
  if (r.exit == ui::FieldExit::kTrap) {
    if (*r.trap == keys::kF8) return At::kPromptScreen;
    return step(*r.trap == keys::kF9 ? -1 : 1);
  }
  const double value = records::basic_val(r.value);
  const long lowest = s_.company.low_asset_number();
  // Lowest 100 and 101 typed give record 2. The record is set before the range checks, so a
  // refused number also becomes the place F9 and F10 step from: 99 gives 0, and F10 then reads
  // record 1.
  record_ = static_cast<long>(value) - lowest + 1;
  if (value < static_cast<double>(lowest)) {
    s_.sound(t::kTooLowTone);
    s_.put(t::kMessageRow, t::kMessageColumn, too_low_message(t::kTooLowLead, lowest),
           Role::kHighlight);
    return At::kEntry;
  }
  // The two range messages start at different columns, so the old one is wiped before the other
  // can be put; otherwise the start of the longer text could stay beside it.
  s_.blank(t::kMessageRow, t::kMessageColumn, t::kCheckBlanks);
  if (value > static_cast<double>(s_.company.high_asset_number())) {
    s_.sound(t::kTooHighTone);
    s_.put(t::kMessageRow, t::kInactivateTooHighColumn,
           too_high_message(t::kInactivateTooHighLead, s_.company), Role::kHighlight);
    return At::kEntry;
  }
  s_.blank(t::kMessageRow, t::kInactivateTooHighColumn, t::kCheckBlanks);
  return At::kRead;
}

Inactivation::At Inactivation::step(int by) {
  record_ += by;
  if (record_ < 1 || record_ > s_.range_size()) {
    // Past either end the position goes back to before the first record, so F10 at the new prompt
    // reads record 1 and F9 only draws the prompt again.
    record_ = 0;
    return At::kPromptScreen;
  }
  return At::kRead;
}

Inactivation::At Inactivation::read() {
  const auto number = static_cast<std::uint32_t>(record_);
  if (!s_.record_present(number)) {
    // A number of the range that MASTER1 does not hold: inactivating it
    // would write a record past the end of the register. Reached by F9/F10
    // from an asset on display, the prompt screen comes back first, as for
    // an inactive neighbour; the record is kept for the next step.
    s_.sound(t::kNotOnDisketteTone);
    draw_prompt_screen();
    s_.put(t::kMessageRow, t::kMessageColumn, t::kNotOnDiskette.text, Role::kHighlight);
    return At::kEntry;
  }
  // On failure asset_ is not used; run() hands record_ to the caller, which is enough to start the
  // inquiry.
  if (!s_.attempt(steps::kAssetRead, [&] { asset_ = s_.read_asset(number); })) {
    return At::kInquiry;
  }
  if (asset_.first.status() == "I") {
    s_.sound(t::kAlreadyInactiveTone);
    // The drawing must come before the message and the arming of F7, because it clears the work
    // area and resets the soft keys.
    draw_prompt_screen();
    s_.put(t::kMessageRow, t::kMessageColumn, t::kAlreadyInactive, Role::kHighlight);
    s_.arm({keys::kF7});
    s_.put(t::kReactivateOffer);
    return At::kEntry;
  }
  s_.blank(t::kMessageRow, t::kMessageColumn, t::kReadBlanks);
  return At::kDisplay;
}

Inactivation::At Inactivation::on_display() {
  display_.show(asset_);
  // Row 25 is wiped so that nothing drawn there by the display stays beside the question.
  s_.blank(25, 1, 79);
  s_.put(t::kInactivateQuestion, Role::kHighlight);
  s_.pc.screen().set_cursor(t::kInactivateQuestion.row, t::kQuestionCursorColumn);
  s_.cursor(false);
  for (;;) {
    const Key key = s_.next_key();
    if (key.is('Y') || key.is('y')) {
      // The status is changed in the copy before the write, so a repeated write sends the same
      // record again.
      asset_.first.set_status("I");
      s_.begin_operation("inactivate", {{"asset", asset_.first.asset_number()}});
      s_.perform(steps::kAssetRead, [&] {
        s_.masters->write_first(static_cast<std::uint32_t>(record_), asset_.first);
      });
      s_.end_operation();
      result_line_ =
          std::string(t::kResultLead) + asset_.first.asset_number() + std::string(t::kInactivated);
      return At::kPromptScreen;
    }
    if (key.is('N') || key.is('n')) {
      result_line_ = std::string(t::kResultBlanks, ' ');
      return At::kPromptScreen;
    }
    if (key == keys::kEscape) return At::kMenu;
    if (key == keys::kEnter) {
      display_.next_books();
    } else if (key.is_extended() && key.code() >= keys::kAlt1.code() &&
               key.code() <= keys::kAlt5.code()) {
      // Alt1 to Alt5 become books 1 to 5 by their distance from Alt1; this needs the five codes to
      // be consecutive.
      display_.show_book(key.code() - keys::kAlt1.code() + 1);
    } else if (key == keys::kF8) {
      return At::kPromptScreen;
    } else if (key == keys::kF9 || key == keys::kF10) {
      return step(key == keys::kF9 ? -1 : 1);
    } else {
      s_.sound(t::kRefusedKey);
    }
  }
}

Inactivation::At Inactivation::reactivate() {
  disarm_reactivation();
  // No new read is made: asset_ and record_ are still those of the asset that brought up the
  // offer.
  asset_.first.set_status("A");
  s_.begin_operation("reactivate", {{"asset", asset_.first.asset_number()}});
  s_.perform(steps::kReactivateWrite,
             [&] { s_.masters->write(static_cast<std::uint32_t>(record_), asset_); });
  s_.end_operation();
  result_line_ =
      std::string(t::kResultLead) + asset_.first.asset_number() + std::string(t::kReactivated);
  return At::kPromptScreen;
}

}  // namespace veldar::utilities
