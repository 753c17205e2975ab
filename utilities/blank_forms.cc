/*
 * Asks for a number and a kind of form, then sends that many copies of one prepared list of lines
 * to the printer. run() leads: the dialogue, the printing screen, the arming of F1 and F10,
 * print(), then the printer is closed and the data files are closed and reopened. ESC in the
 * dialogue leaves before the keys are armed or the printer is opened. count_ and kind_ carry the
 * answers from ask() to the later steps.
 */
#include "utilities/blank_forms.h"

#include "common/records/fields.h"
#include "common/ui/frame.h"
#include "utilities/blank_form_layout.h"
#include "utilities/vlutily_steps.h"

namespace veldar::utilities {

namespace t = texts;
namespace keys = platform::keys;

void BlankForms::draw_dialogue() {
  s_.reset_soft_keys();
  s_.clear_work_area();
  s_.show_company_name();
  s_.put(t::kFormsUtilities, Role::kHighlight);
  s_.put(t::kFormsTitle, Role::kHighlight);
  s_.put(t::kFormsCountPrompt);
  s_.put(t::kFormsCountStart, Role::kHighlight);
  s_.show_esc_line(t::kFormsEsc);
}

bool BlankForms::ask() {
  for (;;) {
    const ui::EditResult count = s_.editor.edit(
        ui::Field{t::kFormsCountStart.row, t::kFormsCountStart.column, 4, 5, count_});
    if (count.exit == ui::FieldExit::kEscape) return false;
    count_ = count.value;
    s_.put(t::kFormsKindPrompt);
    // A refused kind repeats only this inner loop; going back leaves it, and the outer loop asks
    // for the count again with the last answer filled in.
    for (;;) {
      s_.put(t::kFormsKindStart.row, t::kFormsKindStart.column, kind_, Role::kReverse);
      const ui::EditResult kind =
          s_.editor.edit(ui::Field{t::kFormsKindStart.row, t::kFormsKindStart.column, 1, 0, kind_});
      if (kind.exit == ui::FieldExit::kEscape) return false;
      // Shift+Tab goes back to the number of forms.
      if (kind.back()) break;
      kind_ = kind.value;
      if (kind_ == "O" || kind_ == "L") return true;
      s_.sound(t::kFormsKindRefused);
    }
  }
}

void BlankForms::draw_printing_screen() {
  s_.clear_work_area();
  s_.put(t::kHaltKey, Role::kHighlight);
  s_.put(t::kHaltText);
  s_.put(t::kSuspendKey, Role::kHighlight);
  s_.put(t::kSuspendText);
  s_.put(t::kPrintingRow, t::kPrintingColumn,
         std::string(t::kPrintingLead) + count_ + std::string(t::kPrintingEnd), Role::kHighlight);
  s_.cursor(false);
}

void BlankForms::send(const std::string& line) { s_.pc.printer().write(line + "\r\n"); }

bool BlankForms::suspend_requested() {
  auto& keyboard = s_.pc.keyboard();
  for (;;) {
    const auto trapped = keyboard.take_trap();
    if (!trapped) return false;
    if (*trapped == keys::kF10) return true;
    if (*trapped != keys::kF1) continue;
    // Both traps are off during the halt, so F1 or F10 is not taken as a new request while any key
    // is awaited. They are armed again before printing goes on.
    keyboard.disarm_trap(keys::kF1);
    keyboard.disarm_trap(keys::kF10);
    s_.put(t::kHalted, Role::kHighlight);
    s_.put(t::kHaltedKey);
    keyboard.wait_key();
    s_.blank(t::kHalted.row, t::kHaltBlankColumn, t::kHaltBlanks);
    s_.blank(t::kHaltedKey.row, t::kHaltBlankColumn, t::kHaltBlanks);
    s_.arm({keys::kF1, keys::kF10});
  }
}

void BlankForms::print() {
  const records::HandOffBlock& b = s_.block;
  auto& printer = s_.pc.printer();
  const auto redraw = [this] { draw_printing_screen(); };
  s_.perform(
      steps::kOpenPrinter,
      [&] {
        printer.open(b.printer_device());
        if (b.condensed_print()) {
          send(b.printer_kind() == "12" ? b.condensed_on_long_sequence()
                                        : b.condensed_on_sequence());
        }
      },
      redraw);
  const bool owned = kind_ == "O";
  const int step = owned ? steps::kPrintingOwned : steps::kPrintingLeased;
  const std::vector<std::string> lines =
      owned ? owned_asset_form(s_.company, b.short_years_enabled()) : leased_asset_form(s_.company);
  // The text "0003" gives 3. "0000" gives no pass through the loop, yet the printer has been
  // opened and is still finished below.
  const long count = static_cast<long>(records::basic_val(count_));
  for (long form = 0; form < count; ++form) {
    bool suspended = false;
    // attempt() reports a failure instead of repeating the step, which would print the form's
    // first lines twice. The steps under perform() can be repeated whole.
    const bool printed = s_.attempt(step, [&] {
      for (const std::string& line : lines) {
        if (suspend_requested()) {
          suspended = true;
          return;
        }
        send(line);
      }
    });
    // Leaves before the page eject and finish(); run() still closes the printer.
    if (suspended) return;
    // After a failure the form's page eject comes next, then the next form.
    if (!printed) redraw();
    s_.perform(
        step, [&] { send(b.page_eject_sequence()); }, redraw);
  }
  // Every byte taken by the printer before the files are reopened: one that
  // stops reading now fails here, and READY waits for it again.
  s_.perform(
      step, [&] { printer.finish(); }, redraw);
  // A key pressed while the printer took the last lines is still this
  // program's: F1 halts as during the printing, F10 finds nothing left to stop.
  suspend_requested();
}

Flow BlankForms::run() {
  draw_dialogue();
  if (!ask()) return Flow::kContinue;
  draw_printing_screen();
  s_.arm({keys::kF1, keys::kF10});
  print();
  s_.reset_soft_keys();
  s_.pc.printer().close();
  close_data_files(s_);
  return open_data_files(s_, false);
}

}  // namespace veldar::utilities
