// The choices of the depreciation run selection and the rules that build
// them, apart from the screens: which sets of books a company is offered,
// the texts that name a book, the month checks of the ending and short-year
// dates, the selection-value prompt of each selection method and the report
// title it gives, and how the choices become shared variables 4 to 19.
//
// Dates are MMYY as typed (four characters); a month reads as BASIC's VAL
// reads the first two characters. Texts keep their blanks: captions of the
// user fields are used as stored in the company record, trailing blanks
// included.
#pragma once

#include <string>
#include <string_view>

#include "common/records/company_record.h"
#include "common/records/shared_variables.h"
#include "common/records/years.h"

namespace veldar::deprun::vlprec {

// What VLPREC hands to VLDEPREC in shared variables 4 to 19.
struct RunChoices {
  std::string mid_quarter_code = "N";
  std::string output_code = "P";
  std::string run_type = "T";
  std::string book_code = "1";
  std::string ending_date_mmyy = "0000";
  std::string selection_method = " ";
  std::string selection_title;
  std::string select_class = " ";
  std::string select_location = std::string(6, ' ');
  std::string select_asset_number = std::string(5, ' ');
  std::string select_ten_field = std::string(10, ' ');
  std::string select_twenty_field = std::string(20, ' ');
  std::string ending_date_text;
  std::string short_year_flag = "N";
  std::string short_year_begin_mmyy = "0000";

  // The values as another program left them in the 19 variables.
  static RunChoices from_shared(const records::SharedVariables& shared);
  // The presets applied each time the second screen starts.
  void apply_second_screen_presets();
  // Variables 4 to 19 of `shared` (16 is left as it is). Of the five
  // selection values only the chosen method's goes out; the other four are blank.
  void store(records::SharedVariables& shared) const;
  // The selection value of method 1 to 5 (select_class ... select_twenty_field).
  std::string& selection_value(int method);
};

// The book codes the company keeps, in the order "1" to "5": option k of the
// first screen stands for the k-th character.
std::string offered_books(const records::CompanyRecord& company);
// The book code option `option` (1-based) stands for; "0" when there is no such option.
std::string book_for_option(const std::string& offered, int option);
// The text beside an offered book on the first screen.
std::string book_text(char book_code, const records::CompanyRecord& company);
// The name of the book in the title of the second screen ("IRS Figures" ...).
std::string figures_text(char book_code, const records::CompanyRecord& company);

// The month of an MMYY date, as VAL reads its first two characters.
int month_of(std::string_view mmyy);
bool month_valid(std::string_view mmyy);
// The month index (12 x full year + month) of an MMYY date, its two-digit
// year read through the century window: "0687" -> 12 x 1987 + 6.
int month_index_of(std::string_view mmyy, const records::CenturyWindow& years);
// "MM/YY".
std::string date_text(std::string_view mmyy);

enum class ShortYearCheck {
  kAccepted,
  kEndNotAfterBeginning,  // 211
  kLongerThanAYear,       // 212
};
// The ending month must follow the beginning month (211) by at most twelve
// months (212), compared on full years: 12/99 to 06/00 is a short year.
ShortYearCheck check_short_year(std::string_view begin_mmyy, std::string_view end_mmyy,
                                const records::CenturyWindow& years);

// A value counts as blank when all its characters are blanks (or it is empty).
bool all_blank(std::string_view value);
// The twenty-position value up to, not including, its first pair of
// consecutive blanks; the whole value when it has no such pair.
std::string trimmed_twenty(std::string_view value);

// How the second screen asks for the value of a selection method.
struct SelectionValuePrompt {
  std::string words;    // row 15 from `prompt_column`, normal colour
  std::string caption;  // right after the words, highlight colour
  int prompt_column = 22;
  std::string plural;  // ends the "or Press ENTER to Calculate ALL" line
  int field_column = 40;
  int width = 1;
  int kind = 0;               // field-editor kind: 0 any character, 1 digits
  bool num_lock_off = false;  // otherwise Num Lock is left as it is
  std::string all_text;       // row 20 for a blank value, highlight colour
  int all_column = 30;
};

// Methods 1 to 5.
SelectionValuePrompt selection_value_prompt(int method, const records::CompanyRecord& company);
// The report title of the selection: "FOR ALL ..." for a blank value.
std::string selection_title(int method, std::string_view value,
                            const records::CompanyRecord& company);
// Whether an asset number typed for method 4 lies on this data diskette.
bool asset_number_on_diskette(std::string_view number, const records::CompanyRecord& company);

}  // namespace veldar::deprun::vlprec
