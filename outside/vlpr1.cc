/*
 * Loops over the reporting menu until a choice hands over to another program; the Form 4562
 * summary, an ESC out of the projection's questions and a disk error all come back to the menu.
 * The projection's answers are gathered completely in ask_projection(), then written by run() to
 * SEQUENCE.VLD, and only then is the projection started. The answers travel in that file, while
 * the shared variables are passed on separately. Block and colours are worked out once, in the
 * constructor.
 */
#include "outside/vlpr1.h"

#include <string>
#include <vector>

#include "common/platform/dos_error.h"
#include "common/ui/field_editor.h"
#include "common/ui/frame.h"
#include "outside/form4562_choice.h"
#include "outside/menu_screen.h"
#include "outside/vlpr1_texts.h"

namespace veldar::outside {

namespace {

namespace texts = vlpr1_texts;

// Strips blanks at the end only. A text of nothing but blanks becomes empty, which
// ask_projection() takes as "no caption given".
std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Keeps Caps Lock on for the life of the object and restores the earlier state in the destructor,
// so an ESC that returns from the middle of the input loop restores it too. It cannot be copied,
// since a second destructor would set the key again.
class CapsLockOn {
 public:
  explicit CapsLockOn(platform::Keyboard& keyboard)
      : keyboard_(keyboard), was_on_(keyboard.caps_lock()) {
    keyboard_.set_caps_lock(true);
  }
  ~CapsLockOn() { keyboard_.set_caps_lock(was_on_); }
  CapsLockOn(const CapsLockOn&) = delete;
  CapsLockOn& operator=(const CapsLockOn&) = delete;

 private:
  platform::Keyboard& keyboard_;
  bool was_on_;
};

}  // namespace

// Members are initialised in the order the class declares them: block_ reads shared_ and colours_
// reads block_, so that order must stay. The parameter has been moved from by then, hence shared_.
Vlpr1::Vlpr1(platform::Machine& pc, records::SharedVariables shared)
    : pc_(pc),
      shared_(std::move(shared)),
      block_(block_of(shared_)),
      colours_(ui::colour_roles_of(block_)) {}

platform::HandOver Vlpr1::run() {
  for (;;) {
    const char key = run_menu(pc_, colours_, texts::kPage);
    if (key == '2') {
      return platform::HandOver::start(std::string(texts::kQuarterly), texts::kQuarterlyDiskette,
                                       handed_on(shared_, 3).values());
    }
    if (key == '4') {
      form4562_summary(pc_, colours_, block_);
      continue;
    }
    if (key == '3' || key == kMenuEscape) {
      return platform::HandOver::start(std::string(texts::kMainMenu), texts::kMainMenuDiskette,
                                       handed_on(shared_, 3).values());
    }
    // A key not handled above ends up here, so a new choice on the page needs its own branch
    // before this point.
    const std::optional<records::SequenceParameters> parameters = ask_projection();
    if (!parameters) continue;
    try {
      records::write_sequence_file(pc_.files(), *parameters);
    } catch (const platform::DosError& e) {
      show_menu_error(pc_, colours_, block_, e.number(), texts::kReturnTo);
      continue;
    }
    return platform::HandOver::start(std::string(texts::kProjection), texts::kProjectionDiskette,
                                     handed_on(shared_, 3).values());
  }
}

std::optional<records::SequenceParameters> Vlpr1::ask_projection() {
  std::string caption_1(texts::kUserField1);
  std::string caption_3(texts::kUserField3);
  // The plain names stay when no company record can be had or its caption is blank.
  if (const auto company = peek_company(pc_, block_)) {
    if (const std::string c = trimmed(company->caption_custom_text_1()); !c.empty()) caption_1 = c;
    if (const std::string c = trimmed(company->caption_custom_text_3()); !c.empty()) caption_3 = c;
  }
  // The kinds are indexed from 0, so entries 1 and 5 are the choices 2 and 6, the two user fields.
  const ui::PlacedText captions[] = {
      texts::kSelectPrompt,
      {texts::kKinds[1].row, texts::kCaptionColumn, caption_1},
      {texts::kKinds[5].row, texts::kCaptionColumn, caption_3},
  };
  const char kind_key = run_menu(pc_, colours_, texts::kKindPage, captions);
  if (kind_key == kMenuEscape) return std::nullopt;

  records::SequenceParameters p;
  // Relies on the kind page's keys being digits: '4' becomes 4.
  p.selection_kind = kind_key - '0';
  const int width = records::selection_width(p.selection_kind);
  platform::Screen& s = pc_.screen();
  // A width of 0 means the kind needs no value, as with all assets; selection_value then keeps its
  // initial state.
  if (width > 0) {
    std::string_view what = texts::kLocationCode;
    if (p.selection_kind == 2) what = caption_1;
    if (p.selection_kind == 4) what = texts::kAssetNumber;
    if (p.selection_kind == 5) what = texts::kClassCode;
    if (p.selection_kind == 6) what = caption_3;
    const std::string label =
        std::string(texts::kEnterThe) + std::string(what) + std::string(texts::kValueEnd);
    s.clear_window(texts::kKindPrompt.row, 2, texts::kKindPrompt.row, 79,
                   colours_.window_attribute());
    s.print(texts::kValueRow, texts::kValueColumn, label, colours_.normal_attribute());
    // The register's texts are in capitals, as the projection reads them;
    // Caps Lock goes back as it was when the value is in.
    const CapsLockOn caps(pc_.keyboard());
    ui::FieldEditor editor(pc_, colours_, ui::kVlutilyEditor, ui::cursor_shape_of(block_));
    // Only the asset number is edited as kind 5: 102 ends up in the file as 00102, whereas a
    // location code is padded with blanks on the right.
    const int kind = p.selection_kind == 4 ? 5 : 0;
    for (;;) {
      // The extra 1 leaves a blank between label and field: a label of 22 characters at column 14
      // ends in column 35, and the field starts at 37.
      const ui::EditResult r = editor.edit(
          ui::Field{texts::kValueRow, texts::kValueColumn + static_cast<int>(label.size()) + 1,
                    width, kind, p.selection_value});
      pc_.screen().show_cursor(false);
      ui::blank(s, colours_, texts::kIndicatorRow, texts::kIndicatorColumn,
                texts::kIndicatorBlanks);
      if (r.exit == ui::FieldExit::kEscape) return std::nullopt;
      // There is no earlier field to go back to, so the same field is edited again.
      if (r.exit == ui::FieldExit::kBack) continue;
      // SEQUENCE.VLD puts its texts between quotation marks, so one inside the value would end the
      // text too early.
      if (r.value.find('"') != std::string::npos) {
        ui::sound(pc_.speaker(), texts::kRefusedTone);
        s.print(texts::kQuoteRefused.row, texts::kQuoteRefused.column, texts::kQuoteRefused.text,
                colours_.warning_attribute());
        // Blanks over the full width replace the start value, so the next try begins with an empty
        // field.
        p.selection_value = std::string(static_cast<std::size_t>(width), ' ');
        continue;
      }
      p.selection_value = r.value;
      break;
    }
    // The refusal stays visible during the next try and is wiped only once a value has been
    // accepted.
    ui::blank(s, colours_, texts::kQuoteRefused.row, 1, 79);
  } else {
    s.clear_window(texts::kKindPrompt.row, 2, texts::kKindPrompt.row, 79,
                   colours_.window_attribute());
  }

  s.print(texts::kOutputPrompt.row, texts::kOutputPrompt.column, texts::kOutputPrompt.text,
          colours_.highlight_attribute());
  for (const MenuChoice& choice : texts::kOutputs) {
    s.print(choice.row, choice.column, std::string(1, choice.key), colours_.highlight_attribute());
    s.print(choice.row, choice.column + 1, choice.text, colours_.normal_attribute());
  }
  s.refresh();
  const char output = wait_menu_key(pc_, colours_, texts::kOutputPage);
  // Nothing has been written yet, so leaving here drops the answers and leaves SEQUENCE.VLD as it
  // was.
  if (output == kMenuEscape) return std::nullopt;
  p.output_code = std::string(1, output);
  return p;
}

}  // namespace veldar::outside
