/*
 * Tests a typed date piece by piece and returns the message of the first piece that fails, so a
 * bad month hides a bad day.
 */
#include "common/ui/date_check.h"

#include "common/records/fields.h"

namespace veldar::ui {
namespace {

// A text that ends before `from` counts as 0, which also keeps substr from throwing.
double value_of(std::string_view text, std::size_t from, std::size_t count) {
  if (from >= text.size()) return 0;
  return records::basic_val(text.substr(from, count));
}

}  // namespace

std::optional<std::string_view> check_date(std::string_view mmddyy, int kind,
                                           const DateCheckTexts& texts) {
  if (kind == kKindOptionalDate && mmddyy == "000000") return std::nullopt;
  const double month = value_of(mmddyy, 0, 2);
  if (month < 1 || month > 12) return texts.invalid_month;
  const double day = value_of(mmddyy, 2, 2);
  if (day < 1 || day > 31) return texts.invalid_day;
  if (texts.check_year) {
    const std::string_view year_text = mmddyy.size() >= 6 ? mmddyy.substr(4, 2) : "";
    // Blanks and "00" both have the value 0, so the text itself decides: "00" passes as a year,
    // blanks do not.
    if (!(value_of(mmddyy, 4, 2) > 0 || year_text == "00")) return texts.invalid_year;
  }
  return std::nullopt;
}

bool month_of_mmyy_valid(std::string_view mmyy) {
  const double month = value_of(mmyy, 0, 2);
  return month >= 1 && month <= 12;
}

}  // namespace veldar::ui
