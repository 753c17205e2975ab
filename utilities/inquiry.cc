/*
 * Shows assets without changing them, as a loop of states in which each step returns the next one.
 * The number typed in `entry()` or moved by `step()` becomes `record_`, `read()` fetches that
 * record and `on_display()` waits for a key. `direction_` remembers how the record was reached,
 * because `read()` treats an inactive asset differently when it was typed and when it was stepped
 * to. The two message functions at the top also serve the inactivation.
 */
#include "utilities/inquiry.h"

#include "common/records/fields.h"
#include "common/ui/frame.h"
#include "utilities/vlutily_steps.h"

namespace veldar::utilities {

namespace t = texts;
using platform::Key;
namespace keys = platform::keys;

// The message says "greater than", so it names the number just below the range: a lowest number of
// 100 gives 99.
std::string too_low_message(std::string_view lead, long lowest) {
  return std::string(lead) + printed_number(lowest - 1) + std::string(t::kTooLowEnd);
}

// Uses the text of the company record's field, so the number appears with its leading zeros, as
// 00250.
std::string too_high_message(std::string_view lead, const records::CompanyRecord& company) {
  return std::string(lead) + company.text(records::company_fields::high_asset_number) +
         std::string(t::kTooHighEnd);
}

void AssetInquiry::draw_prompt_screen() {
  s_.clear_work_area();
  s_.reset_soft_keys();
  s_.put(t::kInquiryUtilities, Role::kHighlight);
  s_.show_company_name();
  s_.put(t::kInquiryTitle, Role::kHighlight);
  s_.put(t::kInquiryPrompt);
  s_.put(t::kPreviousRow, t::kStepLinesPressColumn, t::kPress);
  s_.put(t::kPreviousRow, t::kStepLinesKeyColumn, "F9", Role::kHighlight);
  s_.put(t::kPreviousRow, t::kStepLinesTextColumn, t::kPreviousAsset);
  s_.put(t::kNextRow, t::kStepLinesPressColumn, t::kPress);
  s_.put(t::kNextRow, t::kStepLinesKeyColumn, "F10", Role::kHighlight);
  s_.put(t::kNextRow, t::kStepLinesTextColumn, t::kNextAsset);
  s_.show_esc_line(t::kInquiryEsc);
}

void AssetInquiry::run(std::optional<long> record) {
  At at = At::kPromptScreen;
  // Starting from a given record skips the prompt and the entry, so what they would have set up is
  // done here. Counting the record as typed makes an inactive asset give its message instead of
  // being passed over.
  if (record) {
    record_ = *record;
    entry_text_ = std::string(t::kEntryWidth, ' ');
    direction_ = Direction::kTyped;
    s_.arm({keys::kF8, keys::kF9, keys::kF10});
    at = At::kRead;
  }
  for (;;) {
    switch (at) {
      case At::kPromptScreen:
        draw_prompt_screen();
        at = At::kClearEntry;
        break;
      case At::kClearEntry:
        at = clear_entry();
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
        s_.reset_soft_keys();
        return;
    }
  }
}

AssetInquiry::At AssetInquiry::clear_entry() {
  // From 0, F10 leads to the first record and F9 out of the range. A refusal message on the screen
  // is left standing while the next number is typed.
  record_ = 0;
  entry_text_ = std::string(t::kEntryWidth, ' ');
  s_.put(t::kEntryRow, t::kEntryColumn, entry_text_, Role::kReverse);
  s_.arm({keys::kF8, keys::kF9, keys::kF10});
  return At::kEntry;
}

AssetInquiry::At AssetInquiry::entry() {
  const ui::EditResult r =
      s_.editor.edit(ui::Field{t::kEntryRow, t::kEntryColumn, t::kEntryWidth, 1, entry_text_});
  switch (r.exit) {
    case ui::FieldExit::kEscape:
      return At::kMenu;
    case ui::FieldExit::kTrap:
      if (*r.trap == keys::kF8) return At::kPromptScreen;
      return step(*r.trap == keys::kF9 ? Direction::kBack : Direction::kForward);
    // Leaving the field in either of these ways takes what was typed, just as finishing the entry
    // does.
    case ui::FieldExit::kLeft:
    case ui::FieldExit::kBack:
      break;
  }
  entry_text_ = r.value;
  direction_ = Direction::kTyped;
  const double value = records::basic_val(entry_text_);
  const long lowest = s_.company.low_asset_number();
  // With a lowest number of 100, asset 101 is record 2. If the number is refused below,
  // `clear_entry()` sets the record back to 0.
  record_ = static_cast<long>(value) - lowest + 1;
  if (value < static_cast<double>(lowest)) {
    s_.sound(t::kTooLowTone);
    s_.put(t::kMessageRow, t::kMessageColumn, too_low_message(t::kTooLowLead, lowest),
           Role::kWarning);
    return At::kClearEntry;
  }
  if (value > static_cast<double>(s_.company.high_asset_number())) {
    s_.sound(t::kTooHighTone);
    s_.put(t::kMessageRow, t::kMessageColumn, too_high_message(t::kInquiryTooHighLead, s_.company),
           Role::kWarning);
    return At::kClearEntry;
  }
  return At::kRead;
}

AssetInquiry::At AssetInquiry::step(Direction direction) {
  // `on_display()` hides the cursor, so it is switched on again in case the step ends at the entry
  // field.
  s_.cursor(true);
  direction_ = direction;
  record_ += direction == Direction::kBack ? -1 : 1;
  if (record_ < 1 || record_ > s_.range_size()) {
    draw_prompt_screen();
    return At::kClearEntry;
  }
  return At::kRead;
}

AssetInquiry::At AssetInquiry::read() {
  const auto number = static_cast<std::uint32_t>(record_);
  const records::AssetRecords asset =
      s_.perform(steps::kAssetRead, [&] { return s_.read_asset(number); });
  if (asset.first.status() == "I") {
    // Passes over inactive assets in the direction of travel: with 101 and 102 inactive, F10 on
    // 100 shows 103. Each pass goes back through the loop in `run()`, and the edge of the range
    // ends it.
    if (direction_ != Direction::kTyped) return step(direction_);
    s_.sound(t::kAlreadyInactiveTone);
    draw_prompt_screen();
    s_.put(t::kMessageRow, t::kMessageColumn, t::kAlreadyInactive, Role::kWarning);
    // The entry keeps what was typed; the keys stay armed while it is shown.
    s_.arm({keys::kF8, keys::kF9, keys::kF10});
    // Goes to the entry without clearing it, so `record_` is kept too and F9 or F10 steps on from
    // the inactive asset.
    return At::kEntry;
  }
  display_.show(asset);
  return At::kDisplay;
}

AssetInquiry::At AssetInquiry::on_display() {
  s_.cursor(false);
  for (;;) {
    const Key key = s_.next_key();
    if (key == keys::kEscape) return At::kMenu;
    if (key == keys::kEnter) {
      display_.next_books();
    } else if (key.is_extended() && key.code() >= keys::kAlt1.code() &&
               key.code() <= keys::kAlt5.code()) {
      // Alt-1 to Alt-5 have consecutive codes, so Alt-2 gives book 2.
      display_.show_book(key.code() - keys::kAlt1.code() + 1);
    } else if (key == keys::kF8) {
      // The prompt that follows needs the cursor; F9 and F10 get it back in `step()`.
      s_.cursor(true);
      return At::kPromptScreen;
    } else if (key == keys::kF9) {
      return step(Direction::kBack);
    } else if (key == keys::kF10) {
      return step(Direction::kForward);
    } else {
      s_.sound(t::kRefusedKey);
    }
  }
}

}  // namespace veldar::utilities
