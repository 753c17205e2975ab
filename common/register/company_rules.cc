// The rules of the company record.
#include <string>

#include "common/records/fields.h"
#include "common/records/layout.h"
#include "common/register/rule_support.h"
#include "common/register/rules.h"

namespace veldar::register_rules {

using detail::Collector;
using detail::shown_text;

namespace {

std::string text_of(const records::CompanyRecord& c, const records::FieldDef& f) {
  return records::get_text(c.bytes(), f.offset, f.width);
}

}  // namespace

// Checks the company's fields one after another without stopping at a refusal, so the caller gets
// the full list. The empty asset and book 0 given to the collector are what make describe write
// "company".
Findings check_company(const records::CompanyRecord& company) {
  namespace f = records::layout::company;
  Findings out;
  Collector c(out, "", 0);

  const std::string fye = text_of(company, f::fiscal_year_end_month);
  const int month = static_cast<int>(records::basic_val(fye));
  // Both tests are needed: "13" is made of digits but out of range, and a blank month is refused
  // because is_digits does not accept blank text.
  if (!detail::is_digits(fye) || month < 1 || month > 12) {
    c.refuse(f::fiscal_year_end_month.name, shown_text(fye),
             "the fiscal year-end month must be 01-12");
  }

  // The two ends are compared once both are known to be digits; otherwise the order of the range
  // would be judged on a number that was never entered.
  bool range_readable = true;
  for (const records::FieldDef* n : {&f::low_asset_number, &f::high_asset_number}) {
    const std::string text = text_of(company, *n);
    if (!detail::is_digits(text)) {
      c.refuse(n->name, shown_text(text), "an asset number must be digits");
      range_readable = false;
    }
  }
  if (range_readable && company.low_asset_number() > company.high_asset_number()) {
    c.refuse(f::low_asset_number.name, std::to_string(company.low_asset_number()),
             "the lowest asset number must not be above the highest, " +
                 std::to_string(company.high_asset_number()));
  }

  const std::string converted = text_of(company, f::converted_flag);
  // Blank is caught here because check_code accepts it silently, and this flag needs a warning
  // when blank.
  if (converted == " ") {
    c.warn(f::converted_flag.name, "", "blank: the programs take the diskette as not converted");
  } else {
    detail::check_code(c, f::converted_flag.name, converted, "Y", "must be \"Y\" or blank");
  }
  detail::check_code(c, f::end_of_life_writeoff.name, text_of(company, f::end_of_life_writeoff),
                     "YN", "must be \"Y\", \"N\" or blank");

  // One "Y" in any position is enough, so "Y    " passes and "NNNNN" brings the warning.
  if (company.book_kept_flags().find('Y') == std::string::npos) {
    c.warn(f::book_kept.name, shown_text(company.book_kept_flags()),
           "no book is kept: no run can be made");
  }

  const int first = company.adjust_first_record();
  const int last = company.adjust_last_record();
  // A first record of 0 passes and leaves the last one unchecked. From 1 upward the last must not
  // be lower: 5 to 5 passes, 5 to 3 is refused.
  if (first < 0) {
    c.refuse(f::adjust_first_record.name, std::to_string(first),
             "a record number must not be negative");
  } else if (first >= 1 && last < first) {
    c.refuse(
        f::adjust_last_record.name, std::to_string(last),
        "the adjustment range must end at or after its first record, " + std::to_string(first));
  }
  return out;
}

}  // namespace veldar::register_rules
