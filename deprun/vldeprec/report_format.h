// The amount masks of the depreciation expense report, chosen once per run
// from the company's `cents_flag`, and the small formatting pieces the
// report's lines share: a line built by columns as TAB() placed the items,
// the printed dates and the category captions.
//
// Numbers go through the suite's picture masks (ui::NumberMask, each read
// once); a value wider than its mask prints whole after a "%".
#pragma once

#include <string>
#include <string_view>

#include "common/records/company_record.h"
#include "common/ui/picture_mask.h"

namespace veldar::deprun::vldeprec {

struct AmountMasks {
  ui::NumberMask printer_amount;  // asset line (but the last column), subtotal and totals rows
  ui::NumberMask printer_total;   // asset line, total accumulated depreciation
  ui::NumberMask screen_basis;
  ui::NumberMask screen_amount;
  ui::NumberMask totals_screen;
  ui::NumberMask screen_subtotal;
  ui::NumberMask count;
  ui::NumberMask salvage;

  // "N" shows cents; any other value prints whole units.
  static AmountMasks for_cents_flag(std::string_view cents_flag);
};

// A printed or shown line put together by columns (from 1). An item placed
// over an earlier one overwrites it; the line ends after its last item.
class ColumnLine {
 public:
  ColumnLine& put(int column, std::string_view text);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// MM/DD/YY of a date held as MMDDYY; the second form writes its 8 characters to `out`.
std::string slashed_date(double mmddyy);
void slashed_date(double mmddyy, char* out);
// The six digits MMDDYY of a date.
std::string six_digit_date(double mmddyy);
// MM/YY of a month held as MMYY ("00/00" when none); the second form writes 5 characters.
std::string slashed_month(int mmyy);
void slashed_month(int mmyy, char* out);
// `text` cut or padded with blanks to `width`.
std::string fitted(std::string_view text, std::size_t width);

// The subtotal category captions of a selection method.
struct CategoryCaptions {
  bool subtotals = false;  // method 4 (and any unknown method) has none
  std::string printer;     // before the subtotal titles
  std::string screen;      // row 8 of the screen subtotals
  std::string title_word;  // "EXPENSE REPORT SUBTOTALED BY " + this
};
CategoryCaptions category_captions(int selection_method, const records::CompanyRecord& company);

}  // namespace veldar::deprun::vldeprec
