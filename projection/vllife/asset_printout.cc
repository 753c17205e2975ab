/*
 * Lays out one listed asset as printer text kept in two parts: a heading block with the asset's
 * data and the details of its books, and the yearly rows of cumulative totals. Both parts are
 * cleared before they are built, so an object can be used again for the next asset. Slots go side
 * by side at the same columns in both, which keeps each total under its book's title.
 */
#include "projection/vllife/asset_printout.h"

#include "common/ui/picture_mask.h"
#include "projection/vllife/vllife_texts.h"

namespace veldar::projection::vllife {
namespace {

constexpr int kBookLines = 8;

}  // namespace

void AssetPrintout::make(const AssetListing& asset) {
  make_block(asset);
  make_rows(asset);
}

void AssetPrintout::make_block(const AssetListing& a) {
  PrinterLines& out = block_;
  out.clear();
  out.at(1, a.asset_number);
  out.at(texts::kBlockClassColumn, a.class_code);
  out.at(texts::kBlockLocationColumn, a.location_code);
  out.at(texts::kBlockDescriptionColumn, a.description);
  out.at(texts::kBlockText1Column, a.custom_text_1);
  out.at(texts::kBlockText3Column, a.custom_text_3);
  out.at(texts::kBlockAcquiredColumn, blank_filled_date(a.acquisition_date));
  texts::kItcMask.append(out.to_column(texts::kBlockItcColumn), a.itc_amount);
  out.at(texts::kBlockDisposalColumn, disposal_text(a.disposal_date));
  out.end_line();
  if (a.disposed) {
    out.end_line();
    out.end_line();
  }
  out.end_line();
  out.end_line();
  for (int line = 1; line <= kBookLines; ++line) {
    // The slots are the inner loop because each printed line needs its piece of every book before
    // it ends.
    for (std::size_t n = 0; n < a.slots.size(); ++n) {
      const Slot& s = a.slots[n];
      std::string& text = out.to_column(texts::printer_slot_column(static_cast<int>(n) + 1));
      switch (line) {
        case 1:
          text += s.printer.title;
          break;
        case 2:
          text += s.printer.underline;
          break;
        case 3:
          (text += texts::kCost) += s.cost;
          break;
        case 4:
          (text += texts::kBasis) += s.basis;
          break;
        case 5:
          (text += texts::kMethod) += s.method;
          break;
        case 6:
          ((((text += texts::kLife) += s.life_years) += texts::kLifeYears) += s.life_months) +=
              texts::kLifeMonths;
          break;
        case 7:
          (text += texts::kAdjustmentDate) += s.adjustment_month;
          break;
        default:
          (text += texts::kAdjustment) += s.adjustment_amount;
          break;
      }
    }
    out.end_line();
  }
  // The last book line is ended above; two empty lines follow it.
  out.end_line();
  out.end_line();
  out.at(texts::kPrinterYearColumn, texts::kPrinterYear);
  for (std::size_t n = 0; n < a.slots.size(); ++n) {
    out.at(texts::printer_slot_column(static_cast<int>(n) + 1), texts::kPrinterTotal);
  }
}

void AssetPrintout::make_rows(const AssetListing& a) {
  rows_.clear();
  row_ends_.clear();
  const ui::NumberMask& mask = a.cents ? texts::kCumulativeCents : texts::kCumulativeWhole;
  for (int year = 1; year <= a.rows; ++year) {
    // Rows lie in one string without separators, so columns are counted from here.
    const std::size_t start = rows_.size();
    bool started = false;
    for (std::size_t n = 0; n < a.slots.size(); ++n) {
      const Slot& s = a.slots[n];
      if (!s.shown(year)) continue;
      const auto at = [&](int column) -> std::string& {
        // Columns count from 1: with start 40, column 10 pads to 49 characters. Text already past
        // that point is not cut, and the next piece follows it directly.
        const std::size_t want = start + static_cast<std::size_t>(column - 1);
        if (rows_.size() < want) rows_.append(want - rows_.size(), ' ');
        return rows_;
      };
      // The year is printed once, by the first slot with something to show.
      if (!started) {
        started = true;
        append_year(at(texts::kPrinterYearColumn), a.year_of(year));
      }
      mask.append(at(texts::printer_slot_column(static_cast<int>(n) + 1)), s.total(year));
    }
    // A year that no slot shows leaves no row, so an index into row_ends_ need not match the year.
    if (started) row_ends_.push_back(rows_.size());
  }
}

}  // namespace veldar::projection::vllife
