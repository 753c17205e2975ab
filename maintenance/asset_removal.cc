/*
 * Runs the removal as a loop: choose() turns a typed number into a record number, run() reads and
 * shows that asset, ask() takes one or two answers, and a yes overwrites the asset's records with
 * blank ones. The screen is drawn afresh after each round, whatever the answer. What passes from
 * one round to the next is the number just removed, which run() reports on the new screen. Record
 * numbers start at 1, which leaves 0 free to mean that the user escaped.
 */
#include "maintenance/asset_removal.h"

#include <string>

#include "common/records/fields.h"
#include "common/register/rule_codes.h"
#include "common/ui/frame.h"
#include "maintenance/register_writes.h"
#include "maintenance/vlmast_steps.h"
#include "maintenance/vlmast_texts.h"

namespace veldar::maintenance {

namespace {

std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

void AssetRemoval::draw() {
  ui::draw_frame(s_.pc.screen(), s_.colours);
  s_.put(texts::kRemovalTitle, Role::kHighlight);
  s_.put(texts::kEntryCompanyRow, texts::kEntryCompanyColumn, s_.company.company_name());
  s_.put(texts::kEnterNumberToRemove);
  s_.put(texts::kPressThe);
  s_.put(texts::kEscKey, Role::kHighlight);
  s_.put(texts::kReturnToMaintenance);
}

std::uint32_t AssetRemoval::choose() {
  for (;;) {
    // Wipes the number typed before, so that each new try starts on an empty field.
    s_.put(texts::kNumberRow, texts::kNumberColumn, std::string(texts::kNumberWidth, ' '),
           Role::kReverse);
    const ui::EditResult typed = s_.editor.edit(
        ui::Field{texts::kNumberRow, texts::kNumberColumn, texts::kNumberWidth, 1, ""});
    if (typed.exit == ui::FieldExit::kEscape) return 0;
    if (typed.back()) continue;
    const long low = s_.company.low_asset_number();
    // Blank is tested on the text itself, so an empty entry is refused as too low whatever number
    // the conversion makes of it.
    const bool blank = typed.value.find_first_not_of(' ') == std::string::npos;
    const double value = records::basic_val(typed.value);
    // Cleared after the entry, not before: the last refusal stays readable while the user types,
    // and is gone before a new message is put.
    s_.blank(texts::kMessageRow, 1, texts::kLineBlanks);
    if (blank || value < static_cast<double>(low)) {
      s_.sound(texts::kRefusedTone);
      // The message takes the number below the range: 99 when the first asset is 100.
      s_.put(texts::kTooLow.row, texts::kTooLow.column,
             std::string(texts::kTooLow.text) + printed_number(low - 1) +
                 std::string(texts::kTooLowEnd),
             Role::kWarning);
      continue;
    }
    if (value > static_cast<double>(s_.company.high_asset_number())) {
      s_.sound(texts::kRefusedTone);
      s_.put(texts::kTooHigh.row, texts::kTooHigh.column,
             std::string(texts::kTooHigh.text) +
                 s_.company.text(records::company_fields::high_asset_number) +
                 std::string(texts::kTooHighEnd),
             Role::kWarning);
      continue;
    }
    // With a range from 100, asset 104 is record 5 and asset 100 is record 1. Both range checks
    // must come first: a value below the range would not fit the unsigned result.
    const auto record = static_cast<std::uint32_t>(value - static_cast<double>(low) + 1);
    const records::AssetRecords asset =
        s_.perform(steps::kReadAsset, [&] { return s_.read_asset(record); });
    // A removed asset is caught here as well, because its records were written back to blank.
    if (register_rules::never_used(asset)) {
      s_.sound(texts::kRefusedTone);
      s_.put(texts::kNotOnDiskette, Role::kWarning);
      continue;
    }
    return record;
  }
}

void AssetRemoval::show(const records::AssetRecords& a) {
  s_.put(texts::kRemovalNumberLabel);
  // The number shown is the one stored in the record, not the one typed, so the user sees which
  // asset was really found.
  s_.put(texts::kRemovalNumberLabel.row, texts::kRemovalNumberColumn, a.first.asset_number(),
         Role::kHighlight);
  s_.put(texts::kRemovalDescriptionLabel);
  s_.put(texts::kRemovalDescriptionLabel.row, texts::kRemovalDescriptionColumn,
         a.first.description(), Role::kHighlight);
  s_.put(texts::kRemovalAcquiredLabel);
  s_.put(texts::kRemovalAcquiredLabel.row, texts::kRemovalAcquiredColumn,
         records::format_date(a.first.acquisition_date()), Role::kHighlight);
  s_.put(texts::kRemovalPropertyLabel);
  s_.put(texts::kRemovalPropertyLabel.row, texts::kRemovalPropertyColumn, a.first.property_type(),
         Role::kHighlight);
}

AssetRemoval::Answer AssetRemoval::ask(int row, int column) {
  for (;;) {
    // Each try starts again from "N", so leaving the field untouched is a no; a wrong key never
    // carries over.
    const ui::EditResult r = s_.editor.edit(ui::Field{row, column, 1, 0, "N"});
    if (r.exit == ui::FieldExit::kEscape) return Answer::kEscape;
    if (r.back()) continue;
    if (r.value == "Y" || r.value == "y") return Answer::kYes;
    if (r.value == "N" || r.value == "n") return Answer::kNo;
    s_.sound(texts::kRefusedTone);
    s_.put(texts::kPleaseEnterYOrN, Role::kWarning);
  }
}

void AssetRemoval::run() {
  draw();
  std::string removed;
  for (;;) {
    // Put after the redraw at the end of the last round and cleared at once, so a removal is
    // reported a single time.
    if (!removed.empty()) {
      s_.put(texts::kRemoved, Role::kHighlight);
      s_.put(texts::kRemoved.row,
             texts::kRemoved.column + static_cast<int>(texts::kRemoved.text.size()),
             removed + std::string(texts::kRemovedEnd), Role::kHighlight);
      removed.clear();
    }
    const std::uint32_t record = choose();
    if (record == 0) return;
    // choose() hands back only the record number, so the asset is read again; this copy is the one
    // shown and judged.
    const records::AssetRecords asset =
        s_.perform(steps::kReadAsset, [&] { return s_.read_asset(record); });
    show(asset);
    const std::string question =
        std::string(texts::kRemoveQuestion.text) + asset.first.asset_number() + " " +
        trimmed(asset.first.description()) + std::string(texts::kRemoveQuestionEnd);
    s_.put(texts::kRemoveQuestion.row, texts::kRemoveQuestion.column, question, Role::kHighlight);
    // The answer stands right behind the question, whose length follows the description: "Remove
    // Asset 00104 PUNCH PRESS (Y/N) ? " has 39 characters, so the answer is 39 columns after its
    // start.
    Answer answer = ask(texts::kRemoveQuestion.row,
                        texts::kRemoveQuestion.column + static_cast<int>(question.size()));
    // Asked only after a first yes. The second answer replaces the first, so "N" or ESC here
    // leaves the asset as it was.
    if (answer == Answer::kYes && register_rules::has_depreciation_stored(asset)) {
      const std::string stored = framed(texts::messages::kDepreciationStored.number,
                                        texts::messages::kDepreciationStored.text);
      s_.sound(texts::kRefusedTone);
      // Centres the message, counting columns from 1: on 80 columns, 40 characters start at column
      // 21.
      s_.put(texts::kDepreciationStoredRow,
             (platform::kScreenColumns - static_cast<int>(stored.size())) / 2 + 1, stored,
             Role::kWarning);
      s_.put(texts::kRemoveAnyway, Role::kHighlight);
      answer = ask(texts::kRemoveAnyway.row, texts::kRemoveAnywayColumn);
    }
    if (answer == Answer::kYes) {
      // The operation is opened before the write and closed after it, so that the write falls
      // inside it in the log.
      s_.pc.register_log().begin_operation(
          "asset remove", "{\"asset\": \"" + asset.first.asset_number() + "\"}");
      // The record is overwritten in its place, not taken out. The others keep their positions, on
      // which the sum in choose() relies.
      s_.perform(steps::kWriteAsset,
                 [&] { write_asset_records(*s_.masters, record, records::AssetRecords::blank()); });
      s_.pc.register_log().end_operation();
      removed = asset.first.asset_number();
    }
    draw();
  }
}

}  // namespace veldar::maintenance
