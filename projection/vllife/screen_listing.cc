/*
 * Draws one asset's listing on the screen, a screenful at a time. show_heading() clears the screen
 * and paints headings, book slots and key hints; list() then adds one row per year shown and calls
 * show_heading() again when the rows run out. The two are tied by row_, the last row used, from
 * which list() goes on, so it must be set before list() runs. Each stop for a key can end the
 * listing as an abort.
 */
#include "projection/vllife/screen_listing.h"

#include <string>

#include "common/ui/picture_mask.h"
#include "projection/vllife/run_keys.h"
#include "projection/vllife/vllife_texts.h"

namespace veldar::projection::vllife {

void ScreenListing::print(int row, int column, std::string_view text, bool highlight) {
  pc_.screen().print(row, column, text,
                     highlight ? colours_.highlight_attribute() : colours_.normal_attribute());
}

void ScreenListing::show_heading(const AssetListing& a, const Headings& h) {
  platform::Screen& screen = pc_.screen();
  screen.clear(colours_.normal_attribute());
  print(1, 1, h.date, false);
  print(1, texts::kHeadingColumn, h.company_name, true);
  print(2, texts::kHeadingColumn, texts::kReportTitle, true);
  print(3, h.mid_quarter ? texts::kMidQuarterTitleColumn : texts::kHeadingColumn, title_line(h),
        true);
  print(texts::kScreenCaptions.row, texts::kScreenCaptions.column, texts::kScreenCaptions.text,
        true);
  print(texts::kScreenCaptions.row, texts::kScreenCaption1Column, h.caption_1, true);
  print(texts::kScreenCaptions.row, texts::kScreenCaption3Column, h.caption_3, true);
  print(texts::kScreenDates.row, texts::kScreenDates.column, texts::kScreenDates.text, true);

  // The fields come in their full stored width, so these fixed gaps are enough to put them under
  // their captions.
  const std::string identification = a.asset_number + "   " + a.class_code + "   " +
                                     a.location_code + "  " + a.description.substr(0, 12) + "  " +
                                     a.custom_text_1 + "  " + a.custom_text_3 + "  " +
                                     zero_filled_date(a.acquisition_date) + "  ";
  print(texts::kScreenAssetRow, 1, identification, false);
  print(texts::kScreenAssetRow, texts::kScreenDisposalColumn, disposal_text(a.disposal_date),
        false);

  for (std::size_t n = 0; n < a.slots.size(); ++n) {
    const Slot& s = a.slots[n];
    // Slots are counted from 0 here but from 1 in the column functions, hence the + 1.
    const int column = texts::screen_slot_column(static_cast<int>(n) + 1);
    int row = texts::kScreenBookRow;
    print(row++, column, s.screen.title, true);
    print(row++, column, s.screen.underline, true);
    // Prints label and value side by side and moves `row` on, so the order of the calls is the
    // order of the lines.
    auto labelled = [&](std::string_view label, const std::string& value) {
      print(row, column, label, true);
      print(row, column + static_cast<int>(label.size()), value, false);
      ++row;
    };
    labelled(texts::kBasis, s.basis);
    labelled(texts::kMethod, s.method);
    int c = column;
    // Five pieces share one line: `c` moves on by the width of each, while `row` stays until the
    // loop is done. The first element names the pair type for the whole list, so it cannot be
    // shortened like the others.
    for (const auto& [piece, highlight] : {std::pair<std::string_view, bool>{texts::kLife, true},
                                           {s.life_years, false},
                                           {texts::kLifeYears, true},
                                           {s.life_months, false},
                                           {texts::kLifeMonths, true}}) {
      print(row, c, piece, highlight);
      c += static_cast<int>(piece.size());
    }
    ++row;
    labelled(texts::kAdjustmentDate, s.adjustment_month);
    labelled(texts::kAdjustment, s.adjustment_amount);
  }
  print(texts::kScreenYear.row, texts::kScreenYear.column, texts::kScreenYear.text, true);
  for (std::size_t n = 0; n < a.slots.size(); ++n) {
    print(texts::kScreenYear.row, texts::screen_total_column(static_cast<int>(n) + 1),
          texts::kScreenTotal, true);
  }
  print(texts::kPauseKey.row, texts::kPauseKey.column, texts::kPauseKey.text, true);
  print(texts::kPauseWord.row, texts::kPauseWord.column, texts::kPauseWord.text, false);
  print(texts::kAbortKey.row, texts::kAbortKey.column, texts::kAbortKey.text, true);
  print(texts::kAbortWord.row, texts::kAbortWord.column, texts::kAbortWord.text, false);
  screen.refresh();
  // list() steps row_ on before it prints, so this is the row before the first year.
  row_ = kAfterHeading;
}

bool ScreenListing::press_any_key() {
  // The added blanks wipe what stood to the right of the prompt.
  print(texts::kPressAnyKey.row, texts::kPressAnyKey.column,
        std::string(texts::kPressAnyKey.text) + std::string(texts::kPressAnyKeyBlanks, ' '), true);
  // list() prints its rows without a refresh of its own, so this one has to come before the wait.
  pc_.screen().refresh();
  return wait_key_or_abort(pc_, colours_).has_value();
}

ScreenListing::Outcome ScreenListing::list(const AssetListing& a, const Headings& h) {
  for (int year = 1; year <= a.rows; ++year) {
    bool any = false;
    for (const Slot& s : a.slots) any = any || s.shown(year);
    // A year without a shown cell takes no row. Skipping it before row_ moves also keeps it from
    // starting a new screen.
    if (!any) continue;
    if (++row_ > kLastRow) {
      print(texts::kAnotherScreen.row, texts::kAnotherScreen.column, texts::kAnotherScreen.text,
            true);
      // On an abort here row_ is left one past kLastRow.
      if (!press_any_key()) return Outcome::kAbort;
      show_heading(a, h);
      print(texts::kContinued.row, texts::kContinued.column, texts::kContinued.text, true);
      // The year that did not fit is still to be printed and its step of row_ was undone by
      // show_heading(), so the step is made again here.
      row_ = kAfterHeading + 1;
    }
    std::string year_text;
    append_year(year_text, a.year_of(year));
    print(row_, 1, year_text, false);
    for (std::size_t n = 0; n < a.slots.size(); ++n) {
      const Slot& s = a.slots[n];
      // A cell not shown leaves its column blank; the others keep their places, as the column
      // depends on the slot alone.
      if (s.shown(year)) {
        print(row_, texts::screen_cell_column(static_cast<int>(n) + 1), s.cell(year, a.cents),
              false);
      }
    }
  }
  // Set before the wait, so that it holds after an abort as well.
  row_ = kAfterAsset;
  if (!press_any_key()) return Outcome::kAbort;
  return Outcome::kDone;
}

}  // namespace veldar::projection::vllife
