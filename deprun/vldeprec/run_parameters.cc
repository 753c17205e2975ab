/*
 * Copies the hand-off variables into a RunParameters, turning numeric texts into numbers and
 * filling in defaults for some empty or out-of-range values. The journal text is then built from
 * that copy alone, while the heading's month comes from the company record.
 */
#include "deprun/vldeprec/run_parameters.h"

#include <nlohmann/json.hpp>

#include "common/records/fields.h"

namespace veldar::deprun::vldeprec {

namespace {

char first_or(const std::string& text, char fallback) { return text.empty() ? fallback : text[0]; }

int value_of(const std::string& text) { return static_cast<int>(records::basic_val(text)); }

}  // namespace

RunParameters RunParameters::from_shared(const records::SharedVariables& shared) {
  using S = records::SharedVariables;
  RunParameters p;
  p.block = shared.hand_off_block();
  p.mid_quarter_code = first_or(shared.get(S::kMidQuarterCode), 'N');
  p.output_code = first_or(shared.get(S::kOutputCode), 'P');
  p.trial = shared.get(S::kRunType) == "T";
  p.book = value_of(shared.get(S::kBookCode));
  // A book of 0 or 7 becomes 1, but the selection method below is kept as read, so code that
  // switches on it needs a default.
  if (p.book < 1 || p.book > 5) p.book = 1;
  p.selection_method = value_of(shared.get(S::kSelectionMethod));
  p.selection_title = shared.get(S::kSelectionTitle);
  p.select_class = shared.get(S::kSelectClass);
  p.select_location = shared.get(S::kSelectLocation);
  p.select_ten_field = shared.get(S::kSelectTenField);
  p.select_asset_number = shared.get(S::kSelectAssetNumber);
  p.select_twenty_field = shared.get(S::kSelectTwentyField);
  p.ending_date_text = shared.get(S::kEndingDateText);
  p.as_of_month_number = value_of(p.ending_date_text.substr(0, 2));
  // "12/89" gives month 12 and year 89. The length test comes first because substr(3, 2) throws on
  // a text shorter than three characters.
  p.as_of_year_number =
      p.ending_date_text.size() < 4 ? 0 : value_of(p.ending_date_text.substr(3, 2));
  p.short_year = shared.get(S::kShortYearFlag) == "Y";
  // Month and two-digit year, as typed.
  const std::string& begin = shared.get(S::kShortYearBeginMmyy);
  // "0789" gives 7 * 100 + 89 = 789; without all four characters the year counts as 0, so "07"
  // gives 700.
  p.short_year_begin_mmyy =
      value_of(begin.substr(0, 2)) * 100 + (begin.size() >= 4 ? value_of(begin.substr(2, 2)) : 0);
  return p;
}

std::string run_operation_parameters(const RunParameters& run) {
  const auto trimmed = [](std::string text) {
    // For a text of blanks alone the search returns npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  };
  std::string selected;
  switch (run.selection_method) {
    case 1: selected = run.select_class; break;
    case 2: selected = run.select_location; break;
    case 3: selected = run.select_ten_field; break;
    case 4: selected = run.select_asset_number; break;
    case 5: selected = run.select_twenty_field; break;
    default: break;
  }
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  p["book"] = run.book;
  p["as_of"] = run.ending_date_text;
  p["selection_method"] = run.selection_method;
  p["selection"] = trimmed(selected);
  p["mid_quarter"] = run.mid_quarter_code == 'M';
  // The key is left out when there is no short year, rather than written as 0.
  if (run.short_year) p["short_year_begin"] = run.short_year_begin_mmyy;
  // A selection typed on the PC may hold bytes of its code page: shown as
  // the replacement character rather than refused.
  return p.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string fiscal_month_text(const records::CompanyRecord& company) {
  const int m = company.fiscal_year_end_month();
  std::string text = std::to_string(m);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text;
}

}  // namespace veldar::deprun::vldeprec
