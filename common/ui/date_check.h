// The checks of typed dates: MMDDYY dates of the field editor's kinds 2 and 4,
// and the MMYY months of the depreciation run's ending and short-year dates.
//
// A date is checked as the six characters typed, read the way BASIC's VAL
// reads them: month from characters 1-2, day from 3-4, year from 5-6. The
// day is accepted from 1 to 31 in every month. Kind 4 also accepts "000000"
// for "no date". Whether the year is checked, and the texts of the messages,
// depend on the program (DateCheckTexts). A month MMYY is checked by its
// month alone; the year digits are not examined.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veldar::ui {

struct DateCheckTexts {
  std::string_view invalid_month = {};
  std::string_view invalid_day = {};
  std::string_view invalid_year = {};  // used only when check_year
  bool check_year = false;
};

// The field editor's date kinds.
inline constexpr int kKindDate = 2;
inline constexpr int kKindOptionalDate = 4;

// The failure message for `mmddyy` in a field of `kind` (2 or 4), or nothing
// when the date passes.
std::optional<std::string_view> check_date(std::string_view mmddyy, int kind,
                                           const DateCheckTexts& texts);

// Whether the first two characters of an MMYY month read as a month 1 to 12.
bool month_of_mmyy_valid(std::string_view mmyy);

}  // namespace veldar::ui
