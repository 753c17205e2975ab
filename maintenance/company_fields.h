// The fields of the company set-up as values of the company record, in the
// order the screen goes through them: name, asset-number range, fiscal
// year-end month, the books kept and the names of books 4 and 5, the
// captions of the user fields, the optional fields with whether each is in
// use, the whole-dollar (cents) and end-of-life options. Pure.
//
// As on the asset's screens, a field left as it started writes no byte. A
// book is kept when its flag is "Y"; an optional field is in use when its
// character (8 to 11) of the field switches is "0" ("1" otherwise; the
// first seven characters are left as they are). "Amounts In Whole Dollars"
// is `cents_flag` as it stands: "N" prints cents.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/records/company_record.h"
#include "maintenance/vlmast_texts.h"

namespace veldar::maintenance {

enum class CompanyHint { kNone, kKept, kUsed, kWholeDollars, kEndOfLife };

struct CompanyField {
  texts::FieldPlace place;
  int width;
  int kind;
  bool yes_no;
  CompanyHint hint;
  // The field of the company record, as the register's rules name it.
  std::string_view rule_field;
  // For the book flags and the optional fields' switches: which one (1-5, 1-4).
  int index = 0;
};

std::span<const CompanyField> company_fields();

std::string start_text(const records::CompanyRecord& company, const CompanyField& field);
void apply(records::CompanyRecord& company, const CompanyField& field, const std::string& start,
           const std::string& typed);

// What a new company starts from: the version 2.0 layout, assets 00001 to
// 00100, the year ending in December, the IRS book, no optional field,
// reports with cents, no end-of-life write-off.
records::CompanyRecord new_company();

}  // namespace veldar::maintenance
