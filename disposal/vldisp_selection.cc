/*
 * Asks for an asset number until one can be used, and returns that asset with its record number
 * and both records. Each entry passes the company's number range, then the size of the master
 * files, then the asset's own state; a refusal sounds a tone, shows its message and asks again.
 * The master files must be open in the session before run() is called, as the record count and the
 * records come from there.
 */
#include "disposal/vldisp_selection.h"

#include <string>

#include "deprun/vldeprec/deprutil.h"
#include "disposal/compute/disposal_record.h"
#include "disposal/vldisp_messages.h"
#include "disposal/vldisp_texts.h"

namespace veldar::disposal {

using compute::Message;
namespace steps = errors::vldisp_steps;

void AssetSelection::draw() {
  auto& screen = s_.pc.screen();
  ui::draw_frame(screen, s_.colours, ui::kStandardFrame);
  s_.put(texts::kSelectionCompanyRow, texts::kCompanyColumn, s_.company.company_name());
  s_.put(texts::kSelectionTitle, Role::kHighlight);
  s_.put(texts::kEnterAssetNumber);
  s_.put(texts::kPressThe);
  s_.put(texts::kEscKey, Role::kHighlight);
  s_.put(texts::kReturnToMaintenance);
}

std::optional<ChosenAsset> AssetSelection::run() {
  draw();
  for (;;) {
    // The field is painted empty on every pass, so a refused number does not stay behind under the
    // next entry.
    s_.put(texts::kAssetNumberRow, texts::kAssetNumberColumn,
           std::string(texts::kAssetNumberWidth, ' '), Role::kReverse);
    const ui::EditResult typed = s_.editor.edit(ui::Field{
        texts::kAssetNumberRow, texts::kAssetNumberColumn, texts::kAssetNumberWidth, 1, ""});
    if (typed.exit == ui::FieldExit::kEscape) return std::nullopt;
    const compute::AssetChoice choice = compute::choose_asset(typed.value, s_.company);
    if (choice.message == Message::kAssetTooLow) {
      s_.sound(texts::kRefusedTone);
      s_.put(texts::kTooLow.row, texts::kTooLow.column, message_text(choice.message, s_.company),
             Role::kWarning);
      continue;
    }
    s_.blank(texts::kInactive.row, texts::kInactiveBlankColumn, texts::kSelectionBlanks);
    if (choice.message == Message::kAssetTooHigh) {
      s_.sound(texts::kRefusedTone);
      s_.put(texts::kTooHigh.row, texts::kTooHigh.column, message_text(choice.message, s_.company),
             Role::kWarning);
      continue;
    }
    s_.blank(texts::kInactive.row, texts::kInactiveBlankColumn, texts::kSelectionBlanks);
    // Record numbers count from 1, so the count itself is still a valid record: with 40 records,
    // 40 is read and 41 is refused.
    if (choice.record_number > s_.masters->record_count()) {
      // The company's range is what the diskette may hold: a number not yet
      // entered is refused like one outside it, not read past the end.
      s_.blank(texts::kNotOnDiskette.row, 1, texts::kLineBlanks);
      s_.sound(texts::kRefusedTone);
      s_.put(texts::kNotOnDiskette, Role::kWarning);
      continue;
    }

    // Set before the read, so that a diskette failure in it reaches the error handler as an asset
    // access and not under the step left by the start.
    s_.current_step = steps::kReadWriteAsset;
    ChosenAsset chosen{choice.record_number, s_.masters->read(choice.record_number), false};
    // Looking at an asset writes nothing: an inactive or disposed asset
    // reads the same from a write-protected diskette.
    if (compute::refusal_of(chosen.records.first) == Message::kInactive) {
      s_.hide_cursor_at(24, 1);
      s_.sound(texts::kInactiveTone);
      s_.put(texts::kInactive, Role::kWarning);
      continue;
    }
    s_.blank(texts::kAlreadyDisposed.row, texts::kDisposedBlankColumn, texts::kSelectionBlanks);
    // An asset already disposed of is not refused: the notice stands for a timed pause, then the
    // asset is returned with the flag set, and its recorded disposal can be changed.
    if (chosen.records.first.disposed()) {
      chosen.already_disposed = true;
      s_.pc.screen().show_cursor(false);
      s_.put(texts::kAlreadyDisposed, Role::kHighlight);
      deprun::vldeprec::timed_pause(s_.pc);
    }
    return chosen;
  }
}

}  // namespace veldar::disposal
