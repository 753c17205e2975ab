/*
 * Takes the operator through the entries of a depreciation run as a loop of steps: run() calls the
 * method for the current step, and what that method returns names the next one. The entries travel
 * in the session's choices, which the presets fill first, draw() and the field editor read, and
 * the steps overwrite. A refused entry is dealt with by a loop inside its own step, so run()
 * learns nothing of it. The method digit must be accepted before the value step, which takes its
 * prompt, field and storage place from it.
 */
#include "deprun/vlprec/vlprec_screen2.h"

#include <string>

#include "common/records/fields.h"
#include "common/ui/frame.h"
#include "common/ui/prompts.h"
#include "deprun/vlprec/vlprec_texts.h"

namespace veldar::deprun::vlprec {

namespace t = texts;
using platform::Key;
namespace keys = platform::keys;

namespace {

constexpr int kDateRow = 11;
// The single date field covers columns 38 to 41 and the ending field of the short-year pair starts
// at 41. The two layouts share that column, so the single field has to be blanked before the pair
// is drawn.
constexpr int kEndingDateColumn = 38;
constexpr int kShortBeginColumn = 33;
constexpr int kShortEndColumn = 41;
constexpr int kDateWidth = 4;
constexpr int kDigits = 1;
constexpr int kMethodRow = 21;
constexpr int kMethodColumn = 40;
constexpr int kValueRow = 20;
constexpr std::size_t kTitleWidth = 50;

}  // namespace

ui::EditResult SecondScreen::edit(int row, int column, int width, int kind,
                                  const std::string& start) {
  return s_.editor.edit(ui::Field{row, column, width, kind, start});
}

// Sounds and shows the message, no more; the calling loop has to offer the field again and, where
// the entry must not come back, blank it.
void SecondScreen::refuse(std::string_view message, int row, int column) {
  ui::sound(s_.pc.speaker(), t::kRefusedEntry);
  s_.put(row, column, message, Role::kWarning);
}

// Paints from the current choices without altering them, which lets confirm() use it again after
// an N with the entries kept. The ending date is left to the editor, which shows its field when
// ending_date() runs.
void SecondScreen::draw() {
  auto& screen = s_.pc.screen();
  const RunChoices& c = s_.choices;
  ui::clear_window(screen, s_.colours, ui::kInsideFrame);
  ui::clear_window(screen, s_.colours, ui::kMessageLines);
  ui::draw_divider(screen, s_.colours);
  s_.put(2, 25, s_.company.company_name());
  s_.put(4, 20, c.run_type == "F" ? t::kFinalWord : t::kTrialWord, Role::kHighlight);
  s_.put(4, 26, t::kDepreciationRunUsing);
  const char book = c.book_code.empty() ? '0' : c.book_code[0];
  s_.put(4, 49, figures_text(book, s_.company), Role::kHighlight);
  s_.put(7, 15, t::kEnterEndingDate);
  s_.put(9, 21, t::kDateFormat);
  s_.put(14, 22, t::kChooseSelectionMethod);
  // Entry m - 1 has to be the caption for method m as selection_value_prompt() numbers it, because
  // the digit chosen from this list is handed on unchanged.
  const std::string captions[] = {std::string(t::kClassificationCode),
                                  std::string(t::kLocationCode), s_.company.caption_custom_text_1(),
                                  std::string(t::kVeldarAssetNumber),
                                  s_.company.caption_custom_text_2()};
  for (int m = 1; m <= 5; ++m) {
    s_.put(15 + m, 28, std::to_string(m), Role::kHighlight);
    s_.put(15 + m, 29, t::kByWord);
    s_.put(15 + m, 37, captions[m - 1]);
  }
  s_.put(kMethodRow, kMethodColumn, c.selection_method, Role::kReverse);
  s_.put(25, 27, t::kEsc, Role::kHighlight);
  s_.put(25, 31, t::kReturnToMainMenu);
  // selection_value() may have switched Num Lock off, so a redraw puts it back for the date
  // digits.
  s_.pc.keyboard().set_num_lock(true);
}

SecondScreen::Step SecondScreen::ending_date(bool offer_short_year) {
  auto& keyboard = s_.pc.keyboard();
  RunChoices& c = s_.choices;
  if (offer_short_year && s_.block.short_years_enabled()) {
    s_.put(23, 19, t::kPressF1ForShortYear);
    keyboard.arm_trap(keys::kF1);
  }
  // Set before the edit, so that after an ordinary date Shift+Tab at the method leads back here
  // and not to a short year chosen earlier.
  c.short_year_flag = "N";
  for (;;) {
    const ui::EditResult r =
        edit(kDateRow, kEndingDateColumn, kDateWidth, kDigits, c.ending_date_mmyy);
    // Disarmed after the first edit however it ended; following a refused month F1 is therefore an
    // ordinary key to the editor.
    keyboard.disarm_trap(keys::kF1);
    if (r.exit == ui::FieldExit::kEscape) return Step::kEscape;
    if (r.exit == ui::FieldExit::kTrap) return Step::kShortYear;
    // Stored before the month check, so a refused 1387 is offered again for correction.
    c.ending_date_mmyy = r.value;
    if (!month_valid(r.value)) {
      refuse(t::kMessage122EndingDate, 23, 19);
      continue;
    }
    c.ending_date_text = date_text(r.value);
    // Clears a beginning month left by an earlier short-year entry, so that it isn't handed over
    // with an ordinary run.
    c.short_year_begin_mmyy = "0000";
    ui::clear_messages(s_.pc.screen(), s_.colours, ui::ProgramId::kVlprec);
    return Step::kMethod;
  }
}

// Three nested loops: the outer one redraws the pair, the middle one takes the beginning date and
// checks the pair, the inner one repeats the ending date until its month is valid.
SecondScreen::Step SecondScreen::short_year() {
  auto& screen = s_.pc.screen();
  RunChoices& c = s_.choices;
  for (;;) {  // from the beginning of the short-year entry
    c.short_year_flag = "Y";
    ui::blank(screen, s_.colours, kDateRow, kEndingDateColumn, kDateWidth);
    s_.put(kDateRow, kShortBeginColumn, c.short_year_begin_mmyy, Role::kReverse);
    s_.put(kDateRow, kShortEndColumn, c.ending_date_mmyy, Role::kReverse);
    ui::blank(screen, s_.colours, 23, 15, 50);
    ui::blank(screen, s_.colours, 7, 15, 50);
    s_.put(7, 9, t::kEnterBeginningShortYear);
    bool again_from_start = false;
    while (!again_from_start) {  // the beginning date
      const ui::EditResult begin =
          edit(kDateRow, kShortBeginColumn, kDateWidth, kDigits, c.short_year_begin_mmyy);
      if (begin.exit == ui::FieldExit::kEscape) return Step::kEscape;
      c.short_year_begin_mmyy = begin.value;
      ui::blank(screen, s_.colours, 23, 2, 78);
      if (!month_valid(begin.value)) {
        refuse(t::kMessage122ShortYear, 23, 22);
        continue;
      }
      ui::clear_messages(screen, s_.colours, ui::ProgramId::kVlprec);
      // Over the beginning prompt, which is one character longer.
      s_.put_over(7, 9, t::kEnterEndingShortYear, t::kEnterBeginningShortYear.size());
      bool ending_ok = false;
      while (!ending_ok) {
        const ui::EditResult end =
            edit(kDateRow, kShortEndColumn, kDateWidth, kDigits, c.ending_date_mmyy);
        if (end.exit == ui::FieldExit::kEscape) return Step::kEscape;
        // Leaves ending_ok false, which sends the outer loop round again with the beginning date
        // still stored.
        if (end.exit == ui::FieldExit::kBack) break;
        c.ending_date_mmyy = end.value;
        if (!month_valid(end.value)) {
          refuse(t::kMessage122ShortYear, 23, 22);
          continue;
        }
        ending_ok = true;
      }
      if (!ending_ok) {
        again_from_start = true;
        continue;
      }
      // A continue in this switch goes on with the middle loop, back to the beginning date, while
      // the break leaves just the switch. With 0687 as the beginning, 0688 passes and 0788 is
      // refused as too long.
      switch (check_short_year(c.short_year_begin_mmyy, c.ending_date_mmyy,
                               records::CenturyWindow::of(s_.pc))) {
        case ShortYearCheck::kEndNotAfterBeginning:
          refuse(t::kMessage211, 23, 6);
          continue;
        case ShortYearCheck::kLongerThanAYear:
          refuse(t::kMessage212, 23, 14);
          continue;
        case ShortYearCheck::kAccepted:
          break;
      }
      ui::clear_messages(screen, s_.colours, ui::ProgramId::kVlprec);
      c.ending_date_text = date_text(c.ending_date_mmyy);
      return Step::kMethod;
    }
  }
}

SecondScreen::Step SecondScreen::selection_method() {
  auto& screen = s_.pc.screen();
  RunChoices& c = s_.choices;
  for (;;) {
    const ui::EditResult r = edit(kMethodRow, kMethodColumn, 1, kDigits, c.selection_method);
    if (r.exit == ui::FieldExit::kEscape) return Step::kEscape;
    // The flag tells which date entry was used, so Shift+Tab reopens that one; kOffer arms F1
    // again where short years are enabled.
    if (r.back()) return c.short_year_flag == "Y" ? Step::kShortYear : Step::kOffer;
    // Zero or a blank entry becomes one space, so element 0 below exists and falls outside '1' to
    // '5'.
    c.selection_method = records::basic_val(r.value) == 0 ? std::string(" ") : r.value;
    const char m = c.selection_method[0];
    if (m >= '1' && m <= '5') {
      ui::clear_messages(screen, s_.colours, ui::ProgramId::kVlprec);
      ui::clear_window(screen, s_.colours, ui::kLowerHalf);
      c.selection_title = std::string(kTitleWidth, ' ');
      return Step::kValue;
    }
    refuse(t::kMessage206, 23, 20);
    c.selection_method = " ";
  }
}

SecondScreen::Step SecondScreen::selection_value() {
  RunChoices& c = s_.choices;
  // Relies on selection_method() having let through just '1' to '5'; '3' gives 3.
  const int method = c.selection_method[0] - '0';
  const SelectionValuePrompt p = selection_value_prompt(method, s_.company);
  s_.put(15, p.prompt_column, p.words);
  s_.put(15, p.prompt_column + static_cast<int>(p.words.size()), p.caption, Role::kHighlight);
  s_.put(17, 18, t::kOrPress);
  s_.put(17, 27, t::kEnterWord, Role::kHighlight);
  s_.put(17, 33, t::kToCalculate);
  s_.put(17, 46, t::kAllWord, Role::kHighlight);
  s_.put(17, 49, p.plural);
  if (p.num_lock_off) s_.pc.keyboard().set_num_lock(false);
  // A reference into the choices: assigning to value below stores the entry in the session, and
  // text kept from an earlier pass opens the field.
  std::string& value = c.selection_value(method);
  for (;;) {
    const ui::EditResult r = edit(kValueRow, p.field_column, p.width, p.kind, value);
    if (r.exit == ui::FieldExit::kEscape) return Step::kEscape;
    if (r.back()) return Step::kStart;
    value = r.value;
    // A blank asset number means all assets, so it skips the diskette check.
    if (method == 4 && !all_blank(value) && !asset_number_on_diskette(value, s_.company)) {
      refuse(t::kMessage118, 24, 11);
      value = std::string(static_cast<std::size_t>(p.width), ' ');
      continue;
    }
    if (all_blank(value)) {
      // The text may be shorter than the entry field it stands on: no part
      // of the field's reverse video stays beside it.
      ui::blank(s_.pc.screen(), s_.colours, kValueRow, p.field_column, p.width);
      s_.put(kValueRow, p.all_column, p.all_text, Role::kHighlight);
    }
    c.selection_title = selection_title(method, value, s_.company);
    return Step::kOutput;
  }
}

SecondScreen::Step SecondScreen::output() {
  auto& screen = s_.pc.screen();
  s_.put(24, 9, t::kOutputQuestion, Role::kHighlight);
  s_.put(25, 15, t::kOutputKeys, Role::kHighlight);
  screen.show_cursor(false);
  for (;;) {
    const Key key = s_.pc.keyboard().wait_key();
    // Wipes an earlier refusal before the new key is judged; the text of an accepted choice is
    // written afterwards and stays for the confirmation.
    ui::blank(screen, s_.colours, 23, 20, 45);
    if (key == keys::kEscape) return Step::kEscape;
    if (key.is('P') || key.is('p')) {
      s_.choices.output_code = "P";
      s_.put(23, 30, t::kOutputPrinted);
      return Step::kConfirmation;
    }
    if (key.is('D') || key.is('d')) {
      s_.choices.output_code = "D";
      s_.put(23, 29, t::kOutputDisplayed);
      return Step::kConfirmation;
    }
    if (key.is('B') || key.is('b')) {
      s_.choices.output_code = "B";
      s_.put(23, 22, t::kOutputBoth);
      return Step::kConfirmation;
    }
    ui::sound(s_.pc.speaker(), t::kRefusedKey);
    s_.put(23, 20, t::kMessage209, Role::kWarning);
  }
}

SecondScreen::Step SecondScreen::confirm() {
  auto& screen = s_.pc.screen();
  ui::clear_window(screen, s_.colours, ui::kBottomTwoLines);
  const ui::YesNoQuestion question{{24, 20, t::kWasInformationCorrect}, 25, 25, true, true};
  switch (ui::ask_yes_no(s_.pc, s_.colours, ui::kVlprecYesNo, question)) {
    case ui::Answer::kYes:
      ui::clear_window(screen, s_.colours, ui::kMessageLines);
      return Step::kConfirmed;
    case ui::Answer::kNo:
      ui::clear_window(screen, s_.colours, ui::kMessageLines);
      ui::clear_window(screen, s_.colours, ui::kLowerHalf);
      // The whole screen again, so that the method list is there to choose from.
      draw();
      // Goes to kOffer because kStart would put the presets over the entries that are to be
      // offered again.
      return Step::kOffer;
    case ui::Answer::kEscape:
      break;
  }
  return Step::kEscape;
}

ScreenEnd SecondScreen::run() {
  Step step = Step::kStart;
  for (;;) {
    switch (step) {
      case Step::kStart:
        s_.choices.apply_second_screen_presets();
        draw();
        step = Step::kOffer;
        break;
      case Step::kOffer:
        step = ending_date(true);
        break;
      case Step::kEndingDate:
        step = ending_date(false);
        break;
      case Step::kShortYear:
        step = short_year();
        break;
      case Step::kMethod:
        step = selection_method();
        break;
      case Step::kValue:
        step = selection_value();
        break;
      case Step::kOutput:
        step = output();
        break;
      case Step::kConfirmation:
        step = confirm();
        break;
      case Step::kConfirmed:
        return ScreenEnd::kConfirmed;
      case Step::kEscape:
        return ScreenEnd::kEscape;
    }
  }
}

}  // namespace veldar::deprun::vlprec
