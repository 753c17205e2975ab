/*
 * Holds the rules behind the selection screens: how the choices travel to and from the shared
 * variables, which books are offered, how MMYY dates are read and compared, and how prompts and
 * report titles are worded. RunChoices is loaded by from_shared(), given blanks and zeros by
 * apply_second_screen_presets(), edited through selection_value() and written back by store(). The
 * free functions keep no state and work only from their arguments, mostly the company record. The
 * selection method, 1 to 5, ties them together: it picks the field, the prompt and the title, so
 * its numbering must agree in all of them.
 */
#include "deprun/vlprec/vlprec_choices.h"

#include <cmath>

#include "common/records/fields.h"
#include "deprun/vlprec/vlprec_texts.h"

namespace veldar::deprun::vlprec {

namespace t = texts;
using records::SharedVariables;

namespace {

constexpr int kShortYearMostMonths = 12;

// Pads with blanks or cuts, so the result has exactly the given width: at width 4, "078" becomes
// "078 " and "07891" becomes "0789".
std::string fit(std::string value, std::size_t width) {
  value.resize(width, ' ');
  return value;
}

// Rounds down and does not merely drop the fraction: 7.9 gives 7, but -0.5 gives -1.
int val(std::string_view text) { return static_cast<int>(std::floor(records::basic_val(text))); }

}  // namespace

// Unlike store(), this does not widen a short set of variables. The caller has to do so first, as
// the Vlprec constructor does.
RunChoices RunChoices::from_shared(const SharedVariables& shared) {
  RunChoices c;
  c.mid_quarter_code = shared.get(SharedVariables::kMidQuarterCode);
  c.output_code = shared.get(SharedVariables::kOutputCode);
  c.run_type = shared.get(SharedVariables::kRunType);
  c.book_code = shared.get(SharedVariables::kBookCode);
  c.ending_date_mmyy = shared.get(SharedVariables::kEndingDateMmyy);
  c.selection_method = shared.get(SharedVariables::kSelectionMethod);
  c.selection_title = shared.get(SharedVariables::kSelectionTitle);
  c.select_class = shared.get(SharedVariables::kSelectClass);
  c.select_location = shared.get(SharedVariables::kSelectLocation);
  c.select_asset_number = shared.get(SharedVariables::kSelectAssetNumber);
  c.select_ten_field = shared.get(SharedVariables::kSelectTenField);
  c.select_twenty_field = shared.get(SharedVariables::kSelectTwentyField);
  c.ending_date_text = shared.get(SharedVariables::kEndingDateText);
  c.short_year_flag = shared.get(SharedVariables::kShortYearFlag);
  c.short_year_begin_mmyy = shared.get(SharedVariables::kShortYearBeginMmyy);
  return c;
}

// Resets only what the second screen asks for; run type, book and mid-quarter code keep their
// values. The blanks have the full width of each field, the same widths that store() uses.
void RunChoices::apply_second_screen_presets() {
  selection_method = " ";
  select_class = " ";
  select_location = std::string(6, ' ');
  select_ten_field = std::string(10, ' ');
  select_asset_number = std::string(5, ' ');
  select_twenty_field = std::string(20, ' ');
  // Month 00 fails month_valid(), so a date left at its preset cannot pass for an entered one.
  ending_date_mmyy = "0000";
  short_year_begin_mmyy = "0000";
  output_code = "P";
}

// Returns the field itself, so writing to the result changes these choices. Any method outside 1
// to 4, including 0, leads to the twenty-character field.
std::string& RunChoices::selection_value(int method) {
  switch (method) {
    case 1:
      return select_class;
    case 2:
      return select_location;
    case 3:
      return select_ten_field;
    case 4:
      return select_asset_number;
    default:
      return select_twenty_field;
  }
}

void RunChoices::store(SharedVariables& shared) const {
  if (shared.size() < SharedVariables::kRunCount)
    shared = shared.resized(SharedVariables::kRunCount);
  const int method = val(selection_method);
  // Passes on only the value that belongs to the chosen method and blanks the other four, so a
  // value typed under an earlier method cannot narrow the run. With method 2, the location goes
  // out as entered while the asset number becomes five blanks. A method outside 1 to 5 blanks all
  // five.
  auto chosen = [method](int m, const std::string& value, std::size_t width) {
    return m == method ? value : std::string(width, ' ');
  };
  shared.set(SharedVariables::kMidQuarterCode, mid_quarter_code);
  shared.set(SharedVariables::kOutputCode, output_code);
  shared.set(SharedVariables::kRunType, run_type);
  shared.set(SharedVariables::kBookCode, book_code);
  shared.set(SharedVariables::kEndingDateMmyy, ending_date_mmyy);
  shared.set(SharedVariables::kSelectionMethod, selection_method);
  shared.set(SharedVariables::kSelectionTitle, selection_title);
  shared.set(SharedVariables::kSelectClass, chosen(1, select_class, 1));
  shared.set(SharedVariables::kSelectLocation, chosen(2, select_location, 6));
  shared.set(SharedVariables::kSelectAssetNumber, chosen(4, select_asset_number, 5));
  shared.set(SharedVariables::kSelectTenField, chosen(3, select_ten_field, 10));
  shared.set(SharedVariables::kSelectTwentyField, chosen(5, select_twenty_field, 20));
  shared.set(SharedVariables::kEndingDateText, ending_date_text);
  shared.set(SharedVariables::kShortYearFlag, short_year_flag);
  shared.set(SharedVariables::kShortYearBeginMmyy, short_year_begin_mmyy);
}

// Lists the kept books as digits in rising order, so a digit's position is its option number on
// the screen. A company keeping books 1, 3 and 5 gives "135".
std::string offered_books(const records::CompanyRecord& company) {
  std::string offered;
  for (int b = 1; b <= 5; ++b) {
    if (company.book_kept(static_cast<records::BookNumber>(b))) {
      offered.push_back(static_cast<char>('0' + b));
    }
  }
  return offered;
}

// Translates a screen option into a book code: with "135" offered, option 2 is book "3". An option
// outside the list, such as 4 here, gives "0", for which book_text() and figures_text() return an
// empty text.
std::string book_for_option(const std::string& offered, int option) {
  if (option < 1 || option > static_cast<int>(offered.size())) return "0";
  return std::string(1, offered[option - 1]);
}

// Books 1 to 3 have fixed wording. Books 4 and 5 are named by the company, so their text changes
// with the record and takes the name just as the record returns it.
std::string book_text(char book_code, const records::CompanyRecord& company) {
  switch (book_code) {
    case '1':
      return std::string(t::kIrsBookText);
    case '2':
      return std::string(t::kInternalBookText);
    case '3':
      return std::string(t::kStateBookText);
    case '4':
      return std::string(t::kNamedBookPrefix) + company.book_4_name() +
             std::string(t::kNamedBookSuffix);
    case '5':
      return std::string(t::kNamedBookPrefix) + company.book_5_name() +
             std::string(t::kNamedBookSuffix);
    default:
      return "";
  }
}

std::string figures_text(char book_code, const records::CompanyRecord& company) {
  switch (book_code) {
    case '1':
      return std::string(t::kIrsFigures);
    case '2':
      return std::string(t::kInternalFigures);
    case '3':
      return std::string(t::kStateFigures);
    case '4':
      return company.book_4_name() + std::string(t::kFiguresSuffix);
    case '5':
      return company.book_5_name() + std::string(t::kFiguresSuffix);
    default:
      return "";
  }
}

int month_of(std::string_view mmyy) { return val(mmyy.substr(0, 2)); }

// Checks the month alone: "1289" passes, "0089" and "1389" do not, and the year is not looked at.
bool month_valid(std::string_view mmyy) {
  const int month = month_of(mmyy);
  return month >= 1 && month <= 12;
}

// Padding to four characters comes first because taking the year from position 2 of a
// one-character text would throw. The year is passed before the month, the reverse of their order
// in the text: "0789" is looked up as 89, 7.
int month_index_of(std::string_view mmyy, const records::CenturyWindow& years) {
  const std::string text = fit(std::string(mmyy), 4);
  return years.month_index(val(text.substr(2, 2)), val(text.substr(0, 2)));
}

// Turns "0789" into "07/89". A shorter value is padded, so the slash stays in third place.
std::string date_text(std::string_view mmyy) {
  const std::string text = fit(std::string(mmyy), 4);
  return text.substr(0, 2) + "/" + text.substr(2, 2);
}

// Compares month indexes, because MMYY texts do not sort by date: "1289" is earlier than "0190".
// The end must lie after the beginning, and a distance of exactly 12 is still accepted, so 07/89
// to 07/90 passes and 07/89 to 08/90 is too long. The months themselves are not validated here.
ShortYearCheck check_short_year(std::string_view begin_mmyy, std::string_view end_mmyy,
                                const records::CenturyWindow& years) {
  const int begin = month_index_of(begin_mmyy, years);
  const int end = month_index_of(end_mmyy, years);
  if (end <= begin) return ShortYearCheck::kEndNotAfterBeginning;
  if (end - begin > kShortYearMostMonths) return ShortYearCheck::kLongerThanAYear;
  return ShortYearCheck::kAccepted;
}

// An empty value also counts as blank, since no other character is found in it.
bool all_blank(std::string_view value) { return value.find_first_not_of(' ') == value.npos; }

// Cuts at the first pair of blanks, so single blanks between words survive: "MAIN ST" followed by
// padding gives "MAIN ST". A value padded by just one blank keeps it, and one that starts with two
// blanks becomes empty.
std::string trimmed_twenty(std::string_view value) {
  const std::size_t pair = value.find("  ");
  return std::string(pair == value.npos ? value : value.substr(0, pair));
}

// The results are filled by position, so two numbers exchanged by mistake would still compile. The
// sixth value is the field's width, 1, 6, 10, 5 or 20 by method, and has to agree with the blanks
// in apply_second_screen_presets() and store().
SelectionValuePrompt selection_value_prompt(int method, const records::CompanyRecord& company) {
  const std::string ten = company.caption_custom_text_1();
  const std::string twenty = company.caption_custom_text_2();
  const std::string all(t::kAllPrefix);
  switch (method) {
    case 1:
      return {std::string(t::kOnePosition),
              std::string(t::kClassificationCode),
              22,
              std::string(t::kClassificationsPlural),
              40,
              1,
              0,
              true,
              std::string(t::kAllClassifications),
              30};
    case 2:
      return {std::string(t::kSixPosition),
              std::string(t::kLocationCode),
              22,
              std::string(t::kLocationsPlural),
              37,
              6,
              0,
              true,
              std::string(t::kAllLocations),
              33};
    case 3:
      // The wording is built from the company's own caption, so its length varies while the
      // numbers beside it stay fixed. The same holds for the twenty-character field below.
      return {std::string(t::kTenPosition), ten, 24, " " + ten, 35, 10, 0, true, all + ten, 33};
    case 4:
      return {std::string(t::kFivePosition),
              std::string(t::kVeldarAssetNumber),
              22,
              std::string(t::kAssetNumbersPlural),
              37,
              5,
              1,
              false,
              std::string(t::kAllAssetNumbers),
              28};
    default:
      return {std::string(t::kTwentyPosition),
              twenty,
              20,
              " " + twenty,
              30,
              20,
              0,
              false,
              all + twenty,
              30};
  }
}

// A blank value means no restriction and gives the "all" wording. Otherwise the value is appended
// with its padding, except for the twenty-character field, which is trimmed first.
std::string selection_title(int method, std::string_view value,
                            const records::CompanyRecord& company) {
  const bool all = all_blank(value);
  const std::string v(value);
  switch (method) {
    case 1:
      return all ? std::string(t::kForAllClassifications) : std::string(t::kForClassification) + v;
    case 2:
      return all ? std::string(t::kForAllLocations) : std::string(t::kForLocation) + v;
    case 3: {
      const std::string caption = company.caption_custom_text_1();
      return all ? std::string(t::kForAll) + caption : std::string(t::kFor) + caption + " " + v;
    }
    case 4:
      return all ? std::string(t::kForAllAssetNumbers) : std::string(t::kForAssetNumber) + v;
    default: {
      const std::string caption = company.caption_custom_text_2();
      return all ? std::string(t::kForAll) + caption
                 : std::string(t::kFor) + caption + trimmed_twenty(value);
    }
  }
}

// Tests the range only, with both ends included: between 100 and 250, the number 250 passes and
// 251 does not. A number inside the range passes even if no asset carries it.
bool asset_number_on_diskette(std::string_view number, const records::CompanyRecord& company) {
  const double n = records::basic_val(number);
  return n >= static_cast<double>(company.low_asset_number()) &&
         n <= static_cast<double>(company.high_asset_number());
}

}  // namespace veldar::deprun::vlprec
