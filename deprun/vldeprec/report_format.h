// The amount masks of the depreciation expense report, chosen once per run
// from the company's `cents_flag`, and the small formatting pieces the
// report's lines share: a line built by columns as TAB() placed the items,
// the printed dates and the category captions.
//
// Numbers go through ui::format_number (one picture-mask formatter for the
// whole suite); a value wider than its mask prints whole after a "%".
#pragma once

#include <string>
#include <string_view>

#include "common/records/company_record.h"

namespace veldar::deprun::vldeprec {

struct AmountMasks {
  std::string_view printer_amount;  // asset line (but the last column), subtotal and totals rows
  std::string_view printer_total;   // asset line, total accumulated depreciation
  std::string_view screen_basis;
  std::string_view screen_amount;
  std::string_view totals_screen;
  std::string_view screen_subtotal;
  std::string_view count;
  std::string_view salvage;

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

// MM/DD/YY of a date held as MMDDYY.
std::string slashed_date(double mmddyy);
// The six digits MMDDYY of a date.
std::string six_digit_date(double mmddyy);
// MM/YY of a month held as MMYY ("00/00" when none).
std::string slashed_month(int mmyy);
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
