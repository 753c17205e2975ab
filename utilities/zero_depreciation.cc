/*
 * Takes the user through the book and asset questions, then rewrites the records picked. One pass
 * is once(): it fills answers_, then criterion_, then selection_ and, for an asset number,
 * single_record_; walk() reads those members, so the questions must come first and in that order.
 * walk() is reached only when confirm() returns kYes, and until then no record is written. Which
 * bytes are cleared is settled by zero_depreciation_amounts(), while the code here settles which
 * records go to it and shows how many did.
 */
#include "utilities/zero_depreciation.h"

#include "common/records/fields.h"
#include "common/ui/frame.h"
#include "utilities/vlutily_steps.h"

namespace veldar::utilities {

namespace t = texts;
using platform::Key;
namespace keys = platform::keys;

namespace {

// An empty string counts as blank too, since the search finds nothing in it. walk() and matches()
// take a blank selection as all assets.
bool blank_text(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void ZeroDepreciation::run() {
  while (once() == End::kAgain) {
  }
  s_.reset_soft_keys();
}

// Books 4 and 5 are offered only if named. The whole string is compared, so an unnamed book must
// arrive as exactly seven spaces; an empty string would count as a name.
bool ZeroDepreciation::book_offered(int index) const {
  if (index == 3) return s_.company.book_4_name() != std::string(7, ' ');
  if (index == 4) return s_.company.book_5_name() != std::string(7, ' ');
  return true;
}

void ZeroDepreciation::draw_books_screen() {
  s_.reset_soft_keys();
  s_.clear_work_area();
  s_.show_company_name();
  s_.put(t::kZeroTitle, Role::kHighlight);
  s_.put(t::kZeroSelectBooks);
  const std::string names[5] = {
      std::string(t::kZeroBookNames[0]), std::string(t::kZeroBookNames[1]),
      std::string(t::kZeroBookNames[2]), s_.company.book_4_name(), s_.company.book_5_name()};
  for (int i = 0; i < 5; ++i) {
    s_.put(t::kZeroBookRow + i, t::kZeroBookColumn, names[i]);
    s_.put(t::kZeroBookRow + i, t::kZeroAnswerColumn, answers_[static_cast<std::size_t>(i)],
           Role::kHighlight);
  }
  s_.show_esc_line(t::kZeroEsc);
}

// A book that is not offered is stepped over and keeps the "N" from once(), so walk() does not
// zero it. Answers already given are the starting values when the questions are asked a second
// time.
bool ZeroDepreciation::ask_books() {
  int i = 0;
  bool again = false;  // the same field after a refused answer: its message stays
  while (i < 5) {
    if (!book_offered(i)) {
      ++i;
      continue;
    }
    if (!again) s_.blank(t::kAnswerBlankRow, t::kAnswerBlankColumn, t::kAnswerBlanks);
    again = false;
    std::string& answer = answers_[static_cast<std::size_t>(i)];
    const ui::EditResult r =
        s_.editor.edit(ui::Field{t::kZeroBookRow + i, t::kZeroAnswerColumn, 1, 0, answer});
    if (r.exit == ui::FieldExit::kEscape) return false;
    if (r.back()) {
      // Back to the previous book offered; from the IRS book, the IRS book again.
      int previous = i - 1;
      while (previous > 0 && !book_offered(previous)) --previous;
      // From book 5 with book 4 unnamed, previous goes to 3 and then to 2, the state book. From
      // the IRS book it is -1, which is brought back to 0.
      i = previous < 0 ? 0 : previous;
      continue;
    }
    if (r.value == "Y" || r.value == "N") {
      answer = r.value;
      ++i;
      continue;
    }
    s_.sound(t::kEnterYOrNTone);
    s_.put(t::kEnterYOrN, Role::kWarning);
    again = true;
  }
  return true;
}

void ZeroDepreciation::draw_selection_screen() {
  s_.clear_work_area();
  s_.show_company_name();
  s_.put(t::kZeroTitle, Role::kHighlight);
  s_.put(t::kWillBeZeroed);
  const std::string names[5] = {
      std::string(t::kChosenBookNames[0]), std::string(t::kChosenBookNames[1]),
      std::string(t::kChosenBookNames[2]), s_.company.book_4_name(), s_.company.book_5_name()};
  int chosen = 0;
  for (const std::string& a : answers_) chosen += a == "Y";
  // Names stand in slots of ten columns centred on column 40: one book starts at 35, while five
  // stand at 15, 25, 35, 45 and 55.
  int column = 40 - 5 * chosen;
  for (int i = 0; i < 5; ++i) {
    if (answers_[static_cast<std::size_t>(i)] != "Y") continue;
    s_.put(t::kChosenBooksRow, column, names[i], Role::kHighlight);
    column += 10;
  }
  s_.put(t::kSelectBy);
  const std::string by[4] = {std::string(t::kByClassification), std::string(t::kByLocation),
                             std::string(t::kByCaptionLead) + s_.company.caption_custom_text_1(),
                             std::string(t::kByAssetNumber)};
  for (int n = 1; n <= 4; ++n) {
    const int row = t::kCriterionFirstRow + n - 1;
    s_.put(row, t::kCriterionDigitColumn, std::to_string(n), Role::kHighlight);
    s_.put(row, t::kCriterionTextColumn, by[n - 1]);
  }
  s_.show_esc_line(t::kZeroEsc);
}

// Num lock is put on so that the keypad gives digits, and again after a refused key in case it was
// switched off meanwhile. The key's code less '0' is the result, so '3' returns 3 and 0 stays free
// for ESC.
int ZeroDepreciation::ask_criterion() {
  auto& keyboard = s_.pc.keyboard();
  keyboard.set_num_lock(true);
  s_.cursor(false);
  for (;;) {
    const Key key = s_.next_key();
    if (key == keys::kEscape) return 0;
    if (key.is_character() && key.code() >= '1' && key.code() <= '4') return key.code() - '0';
    s_.sound(t::kRefusedKey);
    keyboard.set_num_lock(true);
  }
}

// Needs criterion_ from 1 to 4, since criterion_ - 1 indexes the text table; once() leaves on 0
// before calling this. Criterion 3 takes its wording from the company's caption instead of the
// table.
bool ZeroDepreciation::ask_selection() {
  ui::clear_window(s_.pc.screen(), s_.colours, ui::Box{10, 2, 17, 79});
  const t::CriterionTexts& c = t::kCriteria[static_cast<std::size_t>(criterion_ - 1)];
  const std::string caption = s_.company.caption_custom_text_1();
  const bool by_caption = criterion_ == 3;
  const std::string field_name = by_caption ? caption : std::string(c.field_name);
  const std::string row_14_end = by_caption ? caption : std::string(c.row_14_end);
  s_.put(12, c.row_12_column, c.row_12_lead);
  s_.put(12, c.row_12_column + static_cast<int>(c.row_12_lead.size()), field_name,
         Role::kHighlight);
  const int all_column = c.row_14_column + static_cast<int>(t::kRow14Lead.size());
  s_.put(14, c.row_14_column, t::kRow14Lead);
  s_.put(14, all_column, c.all_word, Role::kHighlight);
  s_.put(14, all_column + static_cast<int>(c.all_word.size()), row_14_end);
  for (;;) {
    // Every try starts from blanks of the field's width, so a refused number is not offered again.
    selection_ = std::string(static_cast<std::size_t>(c.width), ' ');
    s_.put(t::kSelectionEntryRow, c.entry_column, selection_, Role::kReverse);
    s_.pc.keyboard().set_num_lock(false);
    const ui::EditResult r = s_.editor.edit(
        ui::Field{t::kSelectionEntryRow, c.entry_column, c.width, c.kind, selection_});
    if (r.exit == ui::FieldExit::kEscape) return false;
    if (r.back()) {
      s_.sound(t::kRefusedKey);
      continue;
    }
    selection_ = r.value;
    if (blank_text(selection_)) {
      const std::string all = std::string(c.all_text) + (by_caption ? caption : std::string());
      s_.put(t::kSelectionEntryRow, c.all_column, all, Role::kHighlight);
      return true;
    }
    if (criterion_ != 4) return true;
    const double number = records::basic_val(selection_);
    const long lowest = s_.company.low_asset_number();
    // The range is checked on the double, before the cast to long cuts off a fraction. With 100 as
    // the lowest number, 101 becomes record 101 - 100 + 1 = 2. Passing the range does not mean
    // that the record exists, so walk() looks for it again.
    if (number < static_cast<double>(lowest) ||
        number > static_cast<double>(s_.company.high_asset_number())) {
      s_.sound(t::kNotOnDisketteTone);
      s_.put(t::kNotOnDiskette, Role::kWarning);
      continue;
    }
    single_record_ = static_cast<long>(number) - lowest + 1;
    s_.blank(t::kNotOnDiskette.row, t::kNotOnDiskette.column, t::kNotOnDisketteBlanks);
    return true;
  }
}

ZeroDepreciation::Answer ZeroDepreciation::confirm() {
  s_.put(t::kEnteredCorrectly, Role::kHighlight);
  s_.put(t::kYesNoKeys);
  s_.cursor(false);
  for (;;) {
    const Key key = s_.next_key();
    if (key == keys::kEscape) return Answer::kEscape;
    if (key.is('Y') || key.is('y')) return Answer::kYes;
    if (key.is('N') || key.is('n')) {
      s_.blank(24, 1, t::kYesNoBlanks);
      s_.blank(25, 1, t::kYesNoBlanks);
      return Answer::kNo;
    }
    s_.sound(t::kYesNoRefused);
  }
}

// Codes are compared whole, so SHOP does not pick SHOP2. A typed asset number does not come this
// way: walk() goes straight to its record.
bool ZeroDepreciation::matches(const records::AssetRecords& asset) const {
  if (blank_text(selection_)) return true;
  switch (criterion_) {
    case 1:
      return selection_ == asset.first.class_code();
    case 2:
      return selection_ == asset.first.location_code();
    case 3:
      return selection_ == asset.first.custom_text_1();
    default:
      return true;
  }
}

// For asset number 101 with 100 the lowest, the first pass reads record 1, moves counter to 2,
// then zeroes and writes that record. The next pass finds the mark in single_record_ and stops, or
// stops sooner if there is no record 3.
long ZeroDepreciation::walk() {
  ChosenBooks books{};
  for (std::size_t i = 0; i < 5; ++i) books[i] = answers_[i] == "Y";
  const auto read = [this](long record) {
    return s_.perform(steps::kZeroRead,
                      [&] { return s_.read_asset(static_cast<std::uint32_t>(record)); });
  };
  long processed = 0;
  long counter = 0;
  for (;;) {
    // Counting comes first, so records start at 1 and the continue for an unmatched asset still
    // moves on.
    ++counter;
    // The walk ends where MASTER1 ends.
    if (!s_.record_present(static_cast<std::uint32_t>(counter))) break;
    records::AssetRecords asset = read(counter);
    if (criterion_ == 4 && !blank_text(selection_)) {
      if (single_record_ == t::kSingleDone) break;
      counter = single_record_;
      // A number of the range that MASTER1 does not hold is not written.
      if (!s_.record_present(static_cast<std::uint32_t>(counter))) break;
      asset = read(counter);
      single_record_ = t::kSingleDone;
    } else if (!matches(asset)) {
      continue;
    }
    zero_depreciation_amounts(asset, books);
    s_.perform(steps::kZeroWrite,
               [&] { s_.masters->write(static_cast<std::uint32_t>(counter), asset); });
    // Counted after the write step has returned, so a write made again after an error adds one,
    // not two.
    ++processed;
  }
  return processed;
}

void ZeroDepreciation::show_count(long processed) {
  s_.clear_work_area();
  s_.show_company_name();
  s_.put(t::kZeroEndTitle, Role::kHighlight);
  s_.put(t::kProcessed);
  s_.put(t::kProcessed.row, t::kProcessed.column + static_cast<int>(t::kProcessed.text.size()),
         printed_number(processed), Role::kHighlight);
  s_.put(t::kPressAnyKey);
  s_.cursor(false);
  // The key is not looked at: even ESC starts the dialogue again from here.
  s_.next_key();
}

ZeroDepreciation::End ZeroDepreciation::once() {
  // 1.
  answers_.fill("N");
  // criterion_ needs no reset here, being set by ask_criterion() before anything reads it.
  selection_.clear();
  single_record_ = 0;
  draw_books_screen();
  for (;;) {
    // 2, 3.
    if (!ask_books()) return End::kMenu;
    s_.put(t::kBooksCorrect, Role::kHighlight);
    s_.cursor(false);
    bool correct = false;
    while (!correct) {
      const Key key = s_.next_key();
      if (key == keys::kEscape) return End::kMenu;
      if (key.is('Y') || key.is('y')) {
        correct = true;
      } else if (key.is('N') || key.is('n')) {
        s_.blank(t::kBooksCorrect.row, t::kBooksCorrectBlankColumn, t::kBooksCorrectBlanks);
        break;
      } else {
        s_.sound(t::kRefusedKey);
      }
    }
    // Still false means that N was pressed; the inner break left only the key loop.
    if (!correct) continue;
    // 4.
    bool any = false;
    for (const std::string& a : answers_) any = any || a == "Y";
    // With no book chosen the walk would still set the mid-quarter mark to "N" in the selected
    // records, so it must not be reached.
    if (any) break;
    s_.put(t::kNoBooks, Role::kWarning);
    s_.sound(t::kRefusedKey);
    if (s_.next_key() == keys::kEscape) return End::kMenu;
    s_.blank(t::kNoBooks.row, t::kNoBooks.column, t::kNoBooksBlanks);
  }
  // 5, 6.
  draw_selection_screen();
  criterion_ = ask_criterion();
  if (criterion_ == 0) return End::kMenu;
  if (!ask_selection()) return End::kMenu;
  // 7.
  switch (confirm()) {
    case Answer::kEscape:
      return End::kMenu;
    case Answer::kNo:
      return End::kAgain;
    case Answer::kYes:
      break;
  }
  // 8-10.
  nlohmann::json books = nlohmann::json::array();
  // Book numbers count from 1: "YNYNN" is passed on as 1 and 3.
  for (std::size_t i = 0; i < 5; ++i) {
    if (answers_[i] == "Y") books.push_back(static_cast<int>(i) + 1);
  }
  s_.begin_operation("zero depreciation",
                     {{"books", books}, {"criterion", criterion_}, {"selection", selection_}});
  const long processed = walk();
  s_.end_operation();
  show_count(processed);
  return End::kAgain;
}

}  // namespace veldar::utilities
