/*
 * Replaces one value of a chosen identification field by another in the active assets of the
 * company's number range. The run loop takes a choice, asks for both values, walks the records,
 * shows the count and returns to the menu; choice_, from_ and to_ carry the input between these
 * steps. The walk reads them again to rebuild the screen after a disk error, so they must not
 * change while it runs.
 */
#include "utilities/global_change.h"

#include <array>

#include "common/ui/frame.h"
#include "utilities/vlutily_steps.h"

namespace veldar::utilities {

namespace t = texts;
namespace m1 = records::master1_fields;
using platform::Key;

namespace {

// The order is that of the menu digits, and walk() indexes its step tables by the same choice. The
// entry columns roughly centre each field: six characters from 37 cover 37-42, twenty from 30
// cover 30-49.
constexpr std::array<ChangeField, 5> kFields{{
    {m1::class_code, 40},
    {m1::location_code, 37},
    {m1::custom_text_1, 35},
    {m1::custom_text_2, 30},
    {m1::custom_text_3, 35},
}};

}  // namespace

// The choice must be 1-5. The 0 that choose() gives for ESC has no entry, so run() leaves before
// it gets here.
const ChangeField& change_field(int choice) {
  return kFields[static_cast<std::size_t>(choice - 1)];
}

void GlobalChange::draw_title_screen() {
  s_.reset_soft_keys();
  s_.clear_work_area();
  s_.put(t::kGlobalUtilities, Role::kHighlight);
  s_.show_company_name();
  s_.put(t::kGlobalTitle, Role::kHighlight);
}

int GlobalChange::choose() {
  const records::CompanyRecord& c = s_.company;
  s_.pc.screen().set_cursor(t::kGlobalSelect.row, t::kGlobalSelect.column);
  s_.cursor(true);
  s_.put(t::kGlobalSelect);
  const std::string texts[5] = {std::string(t::kChoiceClassification),
                                std::string(t::kChoiceLocation),
                                std::string(t::kChoiceCaptionLead) + c.caption_custom_text_1(),
                                std::string(t::kChoiceCaptionLead) + c.caption_custom_text_2(),
                                std::string(t::kChoiceCaptionLead) + c.caption_custom_text_3()};
  for (int n = 1; n <= 5; ++n) {
    const int row = t::kChoiceFirstRow + n - 1;
    s_.put(row, t::kChoiceDigitColumn, std::to_string(n), Role::kHighlight);
    s_.put(row, t::kChoiceTextColumn, texts[n - 1]);
  }
  s_.show_esc_line(t::kGlobalEsc);
  s_.cursor(false);
  // A refused key leaves its message on the screen while the loop waits on; draw_field_screen()
  // removes it once a choice is made. For a valid key the digit's code gives the number: '3' - '0'
  // is 3.
  for (;;) {
    const Key key = s_.next_key();
    if (key == platform::keys::kEscape) return 0;
    if (key.is_character() && key.code() >= '1' && key.code() <= '5') return key.code() - '0';
    s_.sound(t::kWrongChoiceTone);
    s_.put(t::kWrongChoice, Role::kWarning);
  }
}

void GlobalChange::draw_field_screen() {
  s_.blank(t::kWrongChoice.row, t::kWrongChoice.column, t::kWrongChoiceBlanks);
  ui::clear_window(s_.pc.screen(), s_.colours, ui::Box{8, 2, 15, 79});
  s_.put(t::kFrom);
  s_.put(t::kTo);
  s_.show_esc_line(t::kGlobalEsc);
  const records::CompanyRecord& c = s_.company;
  switch (choice_) {
    case 1:
      s_.put(t::kChangeClassification, Role::kHighlight);
      break;
    case 2:
      s_.put(t::kChangeLocation, Role::kHighlight);
      break;
    default: {
      const std::string caption = choice_ == 3   ? c.caption_custom_text_1()
                                  : choice_ == 4 ? c.caption_custom_text_2()
                                                 : c.caption_custom_text_3();
      s_.put(t::kGlobalSelect.row, t::kChangeCaptionColumn, std::string(t::kChangeLead) + caption,
             Role::kHighlight);
    }
  }
}

// Both values start as blanks of the field's full width, so ENTER on an untouched from field
// selects the assets where the field is blank.
bool GlobalChange::ask_values() {
  const ChangeField& f = change_field(choice_);
  const int width = f.field.width;
  from_ = std::string(static_cast<std::size_t>(width), ' ');
  to_ = from_;
  for (;;) {
    // Both values in the normal colour, also when Shift+Tab in the to field
    // comes back here.
    s_.put(t::kFromRow, f.entry_column, from_);
    s_.put(t::kToRow, f.entry_column, to_);
    const ui::EditResult from =
        s_.editor.edit(ui::Field{t::kFromRow, f.entry_column, width, 0, from_});
    if (from.exit == ui::FieldExit::kEscape) return false;
    from_ = from.value;
    s_.blank(t::kChangingRow, t::kChangingBlankColumn, t::kChangingBlanks);
    const ui::EditResult to = s_.editor.edit(ui::Field{t::kToRow, f.entry_column, width, 0, to_});
    if (to.exit == ui::FieldExit::kEscape) return false;
    // Shift+Tab in the to field goes back to the from field, the values kept.
    if (to.back()) continue;
    to_ = to.value;
    return true;
  }
}

// Rebuilds the whole screen from the members, because the error display has taken its place. The
// refresh is needed here too, as the walk reads no key.
void GlobalChange::draw_walk_screen() {
  draw_title_screen();
  draw_field_screen();
  const int column = change_field(choice_).entry_column;
  s_.put(t::kFromRow, column, from_, Role::kHighlight);
  s_.put(t::kToRow, column, to_, Role::kHighlight);
  s_.put(t::kChanging, Role::kSecondWarning);
  s_.cursor(false);
  s_.pc.screen().refresh();
}

long GlobalChange::walk() {
  const ChangeField& f = change_field(choice_);
  const int read_step = steps::kGlobalRead[choice_ - 1];
  const int write_step = steps::kGlobalWrite[choice_ - 1];
  const auto redraw = [this] { draw_walk_screen(); };
  const long lowest = s_.company.low_asset_number();
  const long highest = s_.company.high_asset_number();
  long changed = 0;
  // Records are numbered from 1 at the lowest asset number: with a range from 100, asset 102 is
  // record 3.
  for (long n = lowest; n <= highest; ++n) {
    const auto record = static_cast<std::uint32_t>(n - lowest + 1);
    records::MasterRecord1 first = s_.perform(
        read_step, [&] { return s_.read_first(record); }, redraw);
    // The status test also passes over records never filled in, which keeps the walk from writing
    // them.
    if (first.status() != "A" || first.text(f.field) != from_) continue;
    first.set_text(f.field, to_);
    s_.perform(
        write_step, [&] { s_.masters->write_first(record, first); }, redraw);
    // Counted only after the write has gone through, so a write made again after an error counts
    // once. Equal from and to values are written and counted as well.
    ++changed;
  }
  return changed;
}

void GlobalChange::pause() {
  auto& clock = s_.pc.clock();
  auto& keyboard = s_.pc.keyboard();
  const int start = clock.now().second;
  // The clock gives seconds 0-59, so the target wraps. With a pause of five, a start at 54 gives
  // 59, and a start at 57 gives 57 - 55 = 2.
  const int target =
      start < 60 - t::kPauseSeconds ? start + t::kPauseSeconds : start - (60 - t::kPauseSeconds);
  for (;;) {
    const int now = clock.now().second;
    // Each turn takes a waiting key, so other keys are used up here and do not reach the choice
    // menu.
    const auto key = keyboard.poll();
    if (key && *key == platform::keys::kEnter) return;
    if (now == target) return;
  }
}

void GlobalChange::run() {
  draw_title_screen();
  for (;;) {
    choice_ = choose();
    if (choice_ == 0) break;
    draw_field_screen();
    // ESC at either value leaves the utility, as it does at the menu; it does not go back one
    // screen.
    if (!ask_values()) break;
    s_.put(t::kChanging, Role::kSecondWarning);
    s_.cursor(false);
    // The walk reads no key, so nothing else would bring the notice to a terminal
    // before the count replaces it.
    s_.pc.screen().refresh();
    s_.begin_operation("global change", {{"field", std::string(change_field(choice_).field.name)},
                                         {"from", from_},
                                         {"to", to_}});
    const long changed = walk();
    s_.end_operation();
    s_.put(t::kChangingRow, t::kChangedColumn,
           printed_number(changed) + std::string(t::kRecordsChanged), Role::kHighlight);
    pause();
    // Reaches down to row 19 to take in the to value and the count, which the smaller box in
    // draw_field_screen() does not cover.
    ui::clear_window(s_.pc.screen(), s_.colours, ui::Box{8, 2, 19, 79});
  }
  s_.reset_soft_keys();
}

}  // namespace veldar::utilities
