/*
 * Runs the first screen as a small state machine: run type, book, mid-quarter convention,
 * confirmation. Each prompt method waits for keys until it has a usable answer, writes that answer
 * into the session's choices and reports how it ended, and run picks the next step from that. The
 * choices are also the starting values, so the fields show what was chosen before and Enter takes
 * it over. Book options are positions in the list of offered books, which is worked out afresh
 * from the company record wherever it is needed. Screen areas are reused from step to step, so the
 * order of clearing and writing matters.
 */
#include "deprun/vlprec/vlprec_screen1.h"

#include <algorithm>
#include <string>

#include "common/ui/frame.h"
#include "common/ui/prompts.h"
#include "deprun/vlprec/vlprec_texts.h"

namespace veldar::deprun::vlprec {

namespace t = texts;
using platform::Key;
namespace keys = platform::keys;

namespace {

constexpr int kRunTypeRow = 11;
constexpr int kBookRow = 21;
constexpr int kFieldColumn = 52;
constexpr int kTrialRow = 7;
constexpr int kFinalRow = 9;
constexpr int kLetterColumn = 28;
constexpr int kRunTextColumn = 32;
constexpr int kBookNumberColumn = 27;
constexpr int kBookTextColumn = 33;
// This is also the row of option 1 in the list, so the chosen book is written over whatever was
// listed first.
constexpr int kChosenBookRow = 15;
// The longest book text: IRS with its blanks (the other fixed texts and
// "Calculate Using " + a seven-character name + " Figures" + 8 blanks are shorter).
constexpr std::size_t kBookTextWidth =
    std::max({t::kIrsBookText.size(), t::kInternalBookText.size(), t::kStateBookText.size(),
              t::kNamedBookPrefix.size() + 7 + t::kNamedBookSuffix.size()});

}  // namespace

void FirstScreen::draw() {
  auto& screen = s_.pc.screen();
  ui::draw_frame(screen, s_.colours);
  ui::draw_divider(screen, s_.colours);
  s_.put(2, 25, s_.company.company_name());
  s_.put(4, 10, t::kTitle, Role::kHighlight);
  s_.put(kTrialRow, kLetterColumn, t::kTrialLetter, Role::kHighlight);
  s_.put(kTrialRow, kRunTextColumn, t::kTrialText);
  s_.put(kFinalRow, kLetterColumn, t::kFinalLetter, Role::kHighlight);
  s_.put(kFinalRow, kRunTextColumn, t::kFinalText);
  draw_selection_rows();
  s_.put(25, 27, t::kEsc, Role::kHighlight);
  s_.put(25, 31, t::kReturnToMainMenu);
}

// Puts the lower part back to its state before a book was chosen and shows the run type field in
// reverse again. It serves both the first drawing and the return from the book prompt; rows 7 and
// 9 are left alone, so an earlier run type choice stays highlighted there.
void FirstScreen::draw_selection_rows() {
  auto& screen = s_.pc.screen();
  ui::clear_window(screen, s_.colours, ui::Box{13, 2, 21, 79});
  s_.put(kRunTypeRow, 30, t::kEnterYourSelection);
  s_.put(kRunTypeRow, kFieldColumn, s_.choices.run_type, Role::kReverse);
  ui::draw_divider(screen, s_.colours);
  s_.put(13, 18, t::kCalculationSelection, Role::kHighlight);
  const std::string offered = offered_books(s_.company);
  for (std::size_t k = 1; k <= offered.size(); ++k) {
    // Option 1 lands on row 15 and a fifth option on row 19, which keeps the list clear of the
    // prompt on row 21.
    const int row = 14 + static_cast<int>(k);
    s_.put(row, kBookNumberColumn, " " + std::to_string(k) + "    ", Role::kHighlight);
    // The number beside the text is the option, while the text follows the book code: with "13"
    // offered, option 2 shows the state book.
    s_.put(row, kBookTextColumn, book_text(offered[k - 1], s_.company));
  }
  s_.put(kBookRow, 30, t::kEnterYourSelection);
  s_.put(kBookRow, kFieldColumn, s_.choices.book_code, Role::kReverse);
}

// Moves the highlight to the chosen run type. Both letters start out highlighted, so the other row
// has to be set back to normal explicitly.
void FirstScreen::show_run_type_choice(char letter) {
  const bool trial = letter == 'T';
  s_.put(kRunTypeRow, kFieldColumn, std::string(1, letter), Role::kHighlight);
  const Role trial_role = trial ? Role::kHighlight : Role::kNormal;
  const Role final_role = trial ? Role::kNormal : Role::kHighlight;
  s_.put(kTrialRow, kLetterColumn, t::kTrialLetter, trial_role);
  s_.put(kTrialRow, kRunTextColumn, t::kTrialText, trial_role);
  s_.put(kFinalRow, kLetterColumn, t::kFinalLetter, final_role);
  s_.put(kFinalRow, kRunTextColumn, t::kFinalText, final_role);
  s_.choices.run_type = std::string(1, letter);
}

bool FirstScreen::ask_run_type() {
  auto& screen = s_.pc.screen();
  for (;;) {
    s_.show_cursor_at(kRunTypeRow, kFieldColumn);
    const Key key = s_.pc.keyboard().wait_key();
    // Messages go away on each key before it is judged, so a 208 from the previous key disappears
    // even when the next key is accepted.
    ui::clear_messages(screen, s_.colours, ui::ProgramId::kVlprec);
    if (key == keys::kEscape) return false;
    char letter = 0;
    if (key == keys::kEnter) {
      // The stored run type may come from another program and may be empty or some other letter.
      // It passes the same T or F test as a typed key, so Enter on a blank field is refused.
      letter = s_.choices.run_type.empty() ? 0 : s_.choices.run_type[0];
    } else if (key.is('T') || key.is('t')) {
      letter = 'T';
    } else if (key.is('F') || key.is('f')) {
      letter = 'F';
    }
    if (letter == 'T' || letter == 'F') {
      show_run_type_choice(letter);
      return true;
    }
    ui::sound(s_.pc.speaker(), t::kRefusedKey);
    s_.put(23, 21, t::kMessage208, Role::kWarning);
  }
}

// Unlike the run type prompt, this one leaves message 207 standing until a book is accepted.
FirstScreen::BookEnd FirstScreen::ask_book() {
  auto& screen = s_.pc.screen();
  const std::string offered = offered_books(s_.company);
  for (;;) {
    s_.show_cursor_at(kBookRow, kFieldColumn);
    const Key key = s_.pc.keyboard().wait_key();
    if (key == keys::kShiftTab) {
      ui::sound(s_.pc.speaker(), t::kBack);
      return BookEnd::kBack;
    }
    if (key == keys::kEscape) return BookEnd::kEscape;
    // Enter takes the code shown in the field as if its digit had been typed.
    char digit = 0;
    if (key == keys::kEnter) {
      digit = s_.choices.book_code.empty() ? 0 : s_.choices.book_code[0];
    } else if (key.is_character()) {
      digit = static_cast<char>(key.code());
    }
    // Anything outside '1' to '5' becomes option 0, which is always refused; a key that is no
    // character leaves digit at 0 and ends there too.
    const int option = digit >= '1' && digit <= '5' ? digit - '0' : 0;
    // Option 1 is taken even when the company keeps no book; book_for_option then yields "0" as
    // the code. Higher options must exist: with two books offered, 3 is refused.
    if (option == 1 || (option > 1 && option <= static_cast<int>(offered.size()))) {
      s_.choices.book_code = book_for_option(offered, option);
      s_.put(kChosenBookRow, kLetterColumn, std::to_string(option), Role::kHighlight);
      // Row 15 held the first offered book's text, which may be the longer one.
      s_.put_over(kChosenBookRow, kBookTextColumn, book_text(s_.choices.book_code[0], s_.company),
                  kBookTextWidth);
      // The rest of the list and the book prompt must go before the mid-quarter question is
      // written on rows 18 and 19.
      ui::clear_window(screen, s_.colours, ui::kLowerInside);
      ui::clear_messages(screen, s_.colours, ui::ProgramId::kVlprec);
      return BookEnd::kChosen;
    }
    ui::sound(s_.pc.speaker(), t::kRefusedKey);
    s_.put(23, 24, t::kMessage207, Role::kWarning);
  }
}

bool FirstScreen::ask_mid_quarter() {
  auto& screen = s_.pc.screen();
  s_.put(18, 11, t::kMidQuarterQuestion);
  s_.put(19, 25, t::kYesNoLine);
  s_.put(23, 7, t::kWarningLabel, Role::kHighlight);
  s_.put(23, 11, t::kMidQuarterWarning1);
  s_.put(24, 16, t::kMidQuarterWarning2);
  // The refusal message is switched off because row 23 already holds the warning text. A wrong key
  // still sounds, and the wait goes on.
  const ui::Answer answer =
      ui::wait_yes_no(s_.pc, s_.colours, ui::kVlprecYesNo, /*shows_refusal_message=*/false,
                      /*escape_leaves=*/true);
  if (answer == ui::Answer::kEscape) return false;
  if (answer == ui::Answer::kYes) {
    s_.choices.mid_quarter_code = "M";
    // Column 27 is where "Y - Yes" begins within the line put at column 25; "N - No" begins at
    // column 47. Rewriting just that part highlights the answer in place.
    s_.put(19, 27, t::kMidQuarterYes, Role::kHighlight);
  } else {
    s_.choices.mid_quarter_code = "N";
    s_.put(19, 47, t::kMidQuarterNo, Role::kHighlight);
  }
  // The warning occupies rows 23 and 24, and the confirmation is asked on row 24.
  ui::clear_messages(screen, s_.colours, ui::ProgramId::kVlprec);
  return true;
}

ScreenEnd FirstScreen::confirm() {
  const ui::YesNoQuestion question{{24, 20, t::kWasInformationCorrect}, 25, 25, true, true};
  switch (ui::ask_yes_no(s_.pc, s_.colours, ui::kVlprecYesNo, question)) {
    case ui::Answer::kYes:
      return ScreenEnd::kConfirmed;
    case ui::Answer::kNo:
      // Only the lower area is cleared here. The choices stay in the session, so a new showing of
      // the screen starts from them.
      ui::clear_window(s_.pc.screen(), s_.colours, ui::kLowerInside);
      return ScreenEnd::kAgain;
    case ui::Answer::kEscape:
      break;
  }
  return ScreenEnd::kEscape;
}

ScreenEnd FirstScreen::run() {
  draw();
  Step step = Step::kRunType;
  for (;;) {
    switch (step) {
      case Step::kRunType:
        if (!ask_run_type()) return ScreenEnd::kEscape;
        // Num Lock is turned on before the book prompt so that the numeric keypad gives digits
        // there. It is not turned off again on the way back to the run type.
        s_.pc.keyboard().set_num_lock(true);
        step = Step::kBook;
        break;
      case Step::kBook:
        switch (ask_book()) {
          case BookEnd::kEscape:
            return ScreenEnd::kEscape;
          case BookEnd::kBack:
            // Choosing the run type took the field out of reverse, so the rows are redrawn before
            // it is asked again.
            draw_selection_rows();
            step = Step::kRunType;
            break;
          case BookEnd::kChosen:
            step = Step::kMidQuarter;
            break;
        }
        break;
      case Step::kMidQuarter:
        if (!ask_mid_quarter()) return ScreenEnd::kEscape;
        step = Step::kConfirmation;
        break;
      case Step::kConfirmation:
        return confirm();
    }
  }
}

}  // namespace veldar::deprun::vlprec
