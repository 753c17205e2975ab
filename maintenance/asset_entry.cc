/*
 * Runs the asset entry as a loop over a small set of next steps, where each step's method returns
 * the one to take after it. A typed number goes from entry straight into edit, while F9 and F10 go
 * back to the loop, which searches with step and then edits the record found. The position for
 * that search is record_, which edit sets and the loop clears when the search runs off either end.
 * The screen is drawn once before the first entry and again whenever the asset's form or an ended
 * search gives way to the entry.
 */
#include "maintenance/asset_entry.h"

#include <algorithm>
#include <string>

#include "common/records/fields.h"
#include "common/register/rule_codes.h"
#include "common/ui/frame.h"
#include "maintenance/asset_form.h"
#include "maintenance/register_writes.h"
#include "maintenance/vlmast_steps.h"
#include "maintenance/vlmast_texts.h"

namespace veldar::maintenance {

namespace {
namespace keys = platform::keys;
}  // namespace

// Paints the fixed texts and the company's range only; the reverse-video number field is painted
// by entry, so each new attempt starts blank without a redraw.
void AssetEntry::draw() {
  ui::draw_frame(s_.pc.screen(), s_.colours);
  s_.put(texts::kEntryTitle, Role::kHighlight);
  s_.put(texts::kEntryCompanyRow, texts::kEntryCompanyColumn, s_.company.company_name());
  s_.put(texts::kEnterNumber);
  s_.put(texts::kNumbersLabel);
  s_.put(texts::kNumbersLabel.row, texts::kNumbersColumn,
         five_digits(s_.company.low_asset_number()) + std::string(texts::kRangeJoin) +
             five_digits(s_.company.high_asset_number()),
         Role::kHighlight);
  s_.put(texts::kPreviousRow, texts::kStepPressColumn, texts::kPress);
  s_.put(texts::kPreviousRow, texts::kStepKeyColumn, "F9", Role::kHighlight);
  s_.put(texts::kPreviousRow, texts::kStepTextColumn, texts::kPreviousAsset);
  s_.put(texts::kNextRow, texts::kStepPressColumn, texts::kPress);
  s_.put(texts::kNextRow, texts::kStepKeyColumn, "F10", Role::kHighlight);
  s_.put(texts::kNextRow, texts::kStepTextColumn, texts::kNextAsset);
  s_.put(texts::kPressThe);
  s_.put(texts::kEscKey, Role::kHighlight);
  s_.put(texts::kReturnToMaintenance);
}

void AssetEntry::run() {
  draw();
  Next next = Next::kEntry;
  for (;;) {
    switch (next) {
      case Next::kEntry:
        next = entry();
        break;
      case Next::kStepBack:
      case Next::kStepForward: {
        const std::uint32_t record = step(next == Next::kStepBack ? -1 : 1);
        if (record == 0) {
          // Forgetting the position makes the next F10 start again at record 1.
          record_ = 0;
          draw();
          next = Next::kEntry;
        } else {
          next = edit(record);
        }
        break;
      }
      case Next::kLeave:
        s_.disarm_browse_keys();
        return;
    }
  }
}

AssetEntry::Next AssetEntry::entry() {
  s_.put(texts::kNumberRow, texts::kNumberColumn, std::string(texts::kNumberWidth, ' '),
         Role::kReverse);
  // The browse keys are armed for this one field and disarmed before anything else is done, so F9
  // and F10 end the edit as traps only here.
  s_.arm_browse_keys();
  const ui::EditResult typed = s_.editor.edit(
      ui::Field{texts::kNumberRow, texts::kNumberColumn, texts::kNumberWidth, 1, ""});
  s_.disarm_browse_keys();
  if (typed.exit == ui::FieldExit::kEscape) return Next::kLeave;
  if (typed.exit == ui::FieldExit::kTrap) {
    return *typed.trap == keys::kF9 ? Next::kStepBack : Next::kStepForward;
  }
  if (typed.back()) return Next::kEntry;
  const long low = s_.company.low_asset_number();
  // ENTER before any digit is below the range, as in the disposal.
  const bool blank = typed.value.find_first_not_of(' ') == std::string::npos;
  const double value = records::basic_val(typed.value);
  if (blank || value < static_cast<double>(low)) {
    s_.sound(texts::kRefusedTone);
    // The message names the last number that is too low: with a range from 100 it shows 99. There
    // is no redraw before the next entry, so the message stays up while the user types again.
    s_.put(
        texts::kTooLow.row, texts::kTooLow.column,
        std::string(texts::kTooLow.text) + printed_number(low - 1) + std::string(texts::kTooLowEnd),
        Role::kWarning);
    return Next::kEntry;
  }
  if (value > static_cast<double>(s_.company.high_asset_number())) {
    s_.sound(texts::kRefusedTone);
    s_.put(texts::kTooHigh.row, texts::kTooHigh.column,
           std::string(texts::kTooHigh.text) +
               s_.company.text(records::company_fields::high_asset_number) +
               std::string(texts::kTooHighEnd),
           Role::kWarning);
    return Next::kEntry;
  }
  s_.blank(texts::kMessageRow, 1, texts::kLineBlanks);
  // Records count from 1 at the low end of the range: with a low number of 100, a typed 105 is
  // record 6. The range checks above keep the result at 1 or more.
  return edit(static_cast<std::uint32_t>(value - static_cast<double>(low) + 1));
}

std::uint32_t AssetEntry::step(int direction) {
  // What the diskette holds: the range, and no further than MASTER1.VLD.
  const long last = std::min<long>(s_.range_size(), s_.masters->record_count());
  long r = static_cast<long>(record_);
  for (;;) {
    // With no asset shown yet, r starts at 0: forward tries record 1, and backward tries -1 and
    // ends at once.
    r += direction;
    if (r < 1 || r > last) return 0;
    const auto record = static_cast<std::uint32_t>(r);
    const records::AssetRecords pair =
        s_.perform(steps::kReadAsset, [&] { return s_.read_asset(record); });
    if (!register_rules::never_used(pair)) return record;
  }
}

AssetEntry::Next AssetEntry::edit(std::uint32_t record) {
  records::AssetRecords stored =
      s_.perform(steps::kReadAsset, [&] { return s_.read_asset(record); });
  const bool added = register_rules::never_used(stored);
  records::AssetRecords start = stored;
  if (added) {
    start = records::AssetRecords::blank();
    // Turns the record back into its number, the reverse of the sum in entry: low 100 and record 6
    // give 105.
    start.first.set_asset_number(five_digits(s_.company.low_asset_number() + record - 1));
    start.first.set_status("A");
  }
  // Set before the form runs, so a later F9 or F10 goes on from this asset even when its form is
  // cancelled.
  record_ = record;
  const FormResult result = AssetForm(s_, start, added).run();
  switch (result.end) {
    case FormEnd::kPrevious:
      return Next::kStepBack;
    case FormEnd::kNext:
      return Next::kStepForward;
    case FormEnd::kCancelled:
      draw();
      return Next::kEntry;
    case FormEnd::kConfirmed:
      break;
  }
  // A confirmation that changes nothing writes nothing.
  if (added || result.asset != stored) {
    s_.pc.register_log().begin_operation(
        added ? "asset add" : "asset change",
        "{\"asset\": \"" + result.asset.first.asset_number() + "\"}");
    s_.perform(steps::kWriteAsset, [&] { write_asset_records(*s_.masters, record, result.asset); });
    s_.pc.register_log().end_operation();
  }
  // A confirmation may carry a browse key with it; the write above is done first, and then the
  // loop steps on from this record.
  if (result.then) return *result.then == FormEnd::kPrevious ? Next::kStepBack : Next::kStepForward;
  draw();
  return Next::kEntry;
}

}  // namespace veldar::maintenance
