/*
 * Runs the maintenance menu: a key either ends run() with a hand-over to another program or does
 * one job on the company record, after which the menu is shown again. The jobs set or clear the
 * pending adjustment range and undo the last logged change. Each reads the record afresh from the
 * diskette and asks before changing anything. The range jobs write the record back inside a
 * register log operation, and the undo works from that log. The user deals in asset numbers, while
 * the record stores the range as record numbers.
 */
#include "outside/vlmaint.h"

#include <cstdio>
#include <string>

#include "common/diskette/company_directory.h"
#include "common/platform/dos_error.h"
#include "common/ui/field_editor.h"
#include "common/ui/frame.h"
#include "common/ui/prompts.h"
#include "outside/menu_screen.h"
#include "outside/menu_screen_texts.h"
#include "outside/vlmaint_texts.h"

namespace veldar::outside {

namespace {

namespace texts = vlmaint_texts;

// The highest record number a 16-bit record field holds.
constexpr long kHighestRecord = 32767;

// Pads with zeros to five digits, the width of the entry field: 101 gives "00101".
std::string asset_text(long n) {
  char out[16];
  std::snprintf(out, sizeof out, "%05ld", n);
  return out;
}

// With drive "B:" this is "B:COMPANY1.VLD", which in DOS means the current directory of B. It
// names the company's file only while the company directory is entered.
std::string company_path(const records::HandOffBlock& block) {
  return block.data_drive() + "COMPANY1.VLD";
}

// Drops the blank padding of a record's text, so that centring counts only the visible characters.
// An all-blank text becomes empty.
std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

// Turns asset numbers into record numbers counted from 1 at the diskette's low asset number. With
// assets 101-250, 120 to 125 becomes records 20 to 25. Gives nothing for a range that is reversed
// or reaches outside the diskette.
std::optional<RecordRange> records_of(long first_asset, long last_asset,
                                      const records::CompanyRecord& company) {
  const long low = company.low_asset_number();
  const long high = company.high_asset_number();
  if (first_asset < low || last_asset > high || last_asset < first_asset) return std::nullopt;
  const long first = first_asset - low + 1;
  const long last = last_asset - low + 1;
  // Testing the last record is enough, as the first is never above it here.
  if (last > kHighestRecord) return std::nullopt;
  return RecordRange{static_cast<int>(first), static_cast<int>(last)};
}

// Each member is built from the one before it, so their declaration order matters: `block_` reads
// `shared_`, not the moved-from parameter, and `colours_` reads `block_`.
Vlmaint::Vlmaint(platform::Machine& pc, records::SharedVariables shared)
    : pc_(pc),
      shared_(std::move(shared)),
      block_(block_of(shared_)),
      colours_(ui::colour_roles_of(block_)) {}

platform::HandOver Vlmaint::run() {
  for (;;) {
    const char key = run_menu(pc_, colours_, texts::kPage);
    if (key == '1') {
      return platform::HandOver::start(std::string(texts::kDisposal), texts::kDisposalDiskette,
                                       handed_on(shared_, 3).values());
    }
    // These choices start the same program; the function text put in the otherwise empty variable
    // 2 tells it which was picked.
    for (const texts::MaintenanceChoice& choice : texts::kMaintenanceChoices) {
      if (key != choice.key) continue;
      records::SharedVariables shared = handed_on(shared_, 3);
      shared.set(2, std::string(choice.function));
      return platform::HandOver::start(std::string(texts::kMaintenance),
                                       texts::kMaintenanceDiskette, shared.values());
    }
    if (key == '4' || key == kMenuEscape) {
      return platform::HandOver::start(std::string(texts::kMainMenu), texts::kMainMenuDiskette,
                                       handed_on(shared_, 3).values());
    }
    // Only keys that started no program come this far. A DosError from a job ends that job, shows
    // the error screen and leads back to the menu.
    try {
      if (key == '2') set_range();
      if (key == '3') clear_range();
      if (key == 'U') undo_last_change();
    } catch (const platform::DosError& e) {
      show_menu_error(pc_, colours_, block_, e.number(), texts::kReturnTo);
    }
  }
}

void Vlmaint::show_range_screen(const records::CompanyRecord& company) {
  platform::Screen& s = pc_.screen();
  ui::draw_frame(s, colours_);
  s.print(texts::kRangeTitle.row, texts::kRangeTitle.column, texts::kRangeTitle.text,
          colours_.highlight_attribute());
  const std::string name = trimmed(company.company_name());
  s.print(texts::kCompanyRow, centred(name), name, colours_.normal_attribute());
  const long low = company.low_asset_number();
  s.print(texts::kDiskRange.row, texts::kDiskRange.column, texts::kDiskRange.text,
          colours_.normal_attribute());
  s.print(
      texts::kDiskRange.row, texts::kRangeValueColumn,
      asset_text(low) + std::string(texts::kRangeJoin) + asset_text(company.high_asset_number()),
      colours_.highlight_attribute());
  s.print(texts::kPendingRange.row, texts::kPendingRange.column, texts::kPendingRange.text,
          colours_.normal_attribute());
  // A first record below 1 means no range is pending. Otherwise this reverses records_of: with low
  // asset 101, record 20 is shown as 101 + 20 - 1 = 120.
  const int first = company.adjust_first_record();
  const std::string pending = first >= 1
                                  ? asset_text(low + first - 1) + std::string(texts::kRangeJoin) +
                                        asset_text(low + company.adjust_last_record() - 1)
                                  : std::string(texts::kNoRange);
  s.print(texts::kPendingRange.row, texts::kRangeValueColumn, pending,
          colours_.highlight_attribute());
  ui::clear_window(s, colours_, ui::kMessageLines);
  s.print(menu_texts::kEscLabel.row, menu_texts::kEscLabel.column, menu_texts::kEscLabel.text,
          colours_.highlight_attribute());
  s.print(texts::kRangeEscLabel.row, texts::kRangeEscLabel.column, texts::kRangeEscLabel.text,
          colours_.normal_attribute());
}

// Blanks the row first, so that a short message leaves no remains of a longer one. The message
// stays up until the next refusal or an accepted entry.
void Vlmaint::refuse(const std::string& message) {
  ui::sound(pc_.speaker(), texts::kRefusedTone);
  ui::blank(pc_.screen(), colours_, 23, 1, texts::kMessageBlanks);
  pc_.screen().print(23, centred(message), message, colours_.warning_attribute());
}

// Gives nothing on ESC. `back` is set on each exit and tells the caller that the user left the
// field backwards, in which case the value is not to be taken.
std::optional<long> Vlmaint::edit_asset_number(int row, long start, bool& back) {
  ui::FieldEditor editor(pc_, colours_, ui::kVlutilyEditor, ui::cursor_shape_of(block_));
  const ui::EditResult r = editor.edit(
      ui::Field{row, texts::kFieldColumn, texts::kAssetNumberWidth, 5, asset_text(start)});
  pc_.screen().show_cursor(false);
  ui::blank(pc_.screen(), colours_, texts::kIndicatorRow, texts::kIndicatorColumn,
            texts::kIndicatorBlanks);
  back = r.back();
  if (r.exit == ui::FieldExit::kEscape) return std::nullopt;
  long value = 0;
  // Characters other than digits are skipped, so a blank field gives 0; the range check in
  // set_range then decides on it.
  for (char c : r.value) {
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  }
  return value;
}

void Vlmaint::set_range() {
  std::optional<records::CompanyRecord> company =
      read_company(pc_, colours_, block_, texts::kReturnTo);
  if (!company) return;
  show_range_screen(*company);
  platform::Screen& s = pc_.screen();
  s.print(texts::kFirstLabel.row, texts::kFirstLabel.column, texts::kFirstLabel.text,
          colours_.normal_attribute());
  s.print(texts::kLastLabel.row, texts::kLastLabel.column, texts::kLastLabel.text,
          colours_.normal_attribute());

  const long low = company->low_asset_number();
  // Caps the range at the highest storable record: with low asset 101 the limit is 32867, which is
  // record 32867 - 101 + 1 = 32767.
  const long high = std::min(company->high_asset_number(), low + kHighestRecord - 1);
  // A pending range is offered for editing; without one, both fields start at the diskette's first
  // asset.
  const bool pending = company->adjust_first_record() >= 1;
  long first = pending ? low + company->adjust_first_record() - 1 : low;
  long last = pending ? low + company->adjust_last_record() - 1 : first;
  const std::string outside_message = std::string(texts::kOutsideDiskette.text) + asset_text(low) +
                                      " To " + asset_text(high) +
                                      std::string(texts::kOutsideDisketteEnd);
  s.print(texts::kLastLabel.row, texts::kFieldColumn, asset_text(last),
          colours_.highlight_attribute());
  int field = 0;
  while (field < 2) {
    bool back = false;
    const int row = field == 0 ? texts::kFirstLabel.row : texts::kLastLabel.row;
    const std::optional<long> value = edit_asset_number(row, field == 0 ? first : last, back);
    if (!value) return;
    // Going back drops what was typed and returns to the first field, also from the first field
    // itself.
    if (back) {
      field = 0;
      continue;
    }
    // A refused entry leaves `field` as it is, so the same field is asked again, starting from its
    // last accepted value.
    if (*value < low || *value > high) {
      refuse(outside_message);
      continue;
    }
    if (field == 1 && *value < first) {
      refuse(std::string(texts::kLastBelowFirst.text));
      continue;
    }
    ui::blank(s, colours_, 23, 1, texts::kMessageBlanks);
    if (field == 0) {
      first = *value;
      // Keeps the offered last asset from lying below the new first: with 120 to 125 pending, a
      // first of 130 makes the last 130 too.
      if (last < first) last = first;
    } else {
      last = *value;
    }
    ++field;
  }
  const std::optional<RecordRange> range = records_of(first, last, *company);
  if (!range) return;
  const ui::Answer answer = ui::ask_yes_no(
      pc_, colours_, ui::kVlprecYesNo,
      ui::YesNoQuestion{texts::kSetQuestion, texts::kKeyLineRow, texts::kKeyLineColumn});
  if (answer != ui::Answer::kYes) return;
  company->set_adjust_first_record(range->first);
  company->set_adjust_last_record(range->last);
  // The log operation encloses the write, so the two belong together for the undo. Its parameters
  // are asset numbers, unlike the record numbers just stored.
  pc_.register_log().begin_operation(
      "adjustment range set", "{\"first_asset\": " + std::to_string(first) +
                                  ", \"last_asset\": " + std::to_string(last) + "}");
  write_company(pc_, block_, *company);
  pc_.register_log().end_operation();
  const ui::PlacedText lines[] = {texts::kRangeSet, texts::kRangeSetNote};
  show_message(pc_, colours_, lines, texts::kBackKeyLine);
}

void Vlmaint::clear_range() {
  std::optional<records::CompanyRecord> company =
      read_company(pc_, colours_, block_, texts::kReturnTo);
  if (!company) return;
  // Both fields are tested: a last record left without a first is still offered for clearing.
  if (company->adjust_first_record() < 1 && company->adjust_last_record() == 0) {
    const ui::PlacedText lines[] = {texts::kNoRangePending};
    show_message(pc_, colours_, lines, texts::kBackKeyLine);
    return;
  }
  show_range_screen(*company);
  const ui::Answer answer = ui::ask_yes_no(
      pc_, colours_, ui::kVlprecYesNo,
      ui::YesNoQuestion{texts::kClearQuestion, texts::kKeyLineRow, texts::kKeyLineColumn});
  if (answer != ui::Answer::kYes) return;
  company->set_adjust_first_record(0);
  company->set_adjust_last_record(0);
  pc_.register_log().begin_operation("adjustment range cleared", "{}");
  write_company(pc_, block_, *company);
  pc_.register_log().end_operation();
  const ui::PlacedText lines[] = {texts::kRangeCleared};
  show_message(pc_, colours_, lines, texts::kBackKeyLine);
}

void Vlmaint::undo_last_change() {
  std::optional<records::CompanyRecord> company =
      read_company(pc_, colours_, block_, texts::kReturnTo);
  if (!company) return;
  // read_company has left the directory again, and the log is asked about a path without one, so
  // it is entered here. Each return below leaves it before going back to the menu.
  diskette::CompanyDirectory directory(pc_.files(), block_);
  directory.enter();
  const std::string company_file = company_path(block_);
  platform::RegisterLog& log = pc_.register_log();
  const std::optional<platform::LastOperation> last = log.last_operation(company_file);
  if (!last) {
    directory.leave();
    const ui::PlacedText lines[] = {texts::kNothingToUndo};
    show_message(pc_, colours_, lines, texts::kBackKeyLine);
    return;
  }
  platform::Screen& s = pc_.screen();
  ui::draw_frame(s, colours_);
  s.print(texts::kUndoTitle.row, texts::kUndoTitle.column, texts::kUndoTitle.text,
          colours_.highlight_attribute());
  const std::string name = trimmed(company->company_name());
  s.print(texts::kCompanyRow, centred(name), name, colours_.normal_attribute());
  const auto value = [&](const ui::PlacedText& label, std::string text) {
    s.print(label.row, label.column, label.text, colours_.normal_attribute());
    // Cuts long values, the parameters above all, to the width of their column.
    if (text.size() > texts::kUndoValueWidth) text.resize(texts::kUndoValueWidth);
    s.print(label.row, texts::kUndoValueColumn, text, colours_.highlight_attribute());
  };
  value(texts::kUndoWhat, std::to_string(last->id) + "  " + last->name);
  value(texts::kUndoWhen, last->time);
  value(texts::kUndoWith, last->parameters);
  const ui::Answer answer = ui::ask_yes_no(
      pc_, colours_, ui::kVlprecYesNo,
      ui::YesNoQuestion{texts::kUndoQuestion, texts::kKeyLineRow, texts::kKeyLineColumn});
  if (answer != ui::Answer::kYes) {
    directory.leave();
    return;
  }
  // Passing the id shown on the screen ties the undo to the operation the user confirmed. An empty
  // result means it was done; otherwise it is the reason for the refusal.
  const std::string refusal = log.undo_last(company_file, last->id);
  directory.leave();
  if (refusal.empty()) {
    const ui::PlacedText lines[] = {texts::kUndone};
    show_message(pc_, colours_, lines, texts::kBackKeyLine);
    return;
  }
  // Cut to 76 characters to fit the row. It has to be a named string, because `reason_line` only
  // refers to its characters while the message is shown.
  std::string reason = refusal.substr(0, 76);
  const ui::PlacedText reason_line{texts::kUndoReasonRow, centred(reason), reason};
  const ui::PlacedText lines[] = {texts::kUndoRefused, reason_line};
  show_message(pc_, colours_, lines, texts::kBackKeyLine);
}

}  // namespace veldar::outside
