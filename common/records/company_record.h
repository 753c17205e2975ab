// The company record: record 1 (256 bytes) of COMPANY1.VLD. It names the
// company, the range of asset numbers on this data diskette, the fiscal
// year-end month, the books the company keeps and the captions of the
// user-defined asset fields. Only the depreciation run writes it, and then
// only the adjustment range; every other byte is written back as read.
#pragma once

#include <string>

#include "common/records/fixed_record.h"
#include "common/records/layout.h"

namespace veldar::records {

namespace company_fields = layout::company;

class CompanyRecord : public FixedRecord<layout::kCompanySize> {
 public:
  using FixedRecord::FixedRecord;
  // A record with every named text field blank and every number 0.
  static CompanyRecord blank();

  std::string company_name() const { return text(company_fields::company_name); }
  // The asset-number range, by numeric value of its five characters.
  long high_asset_number() const;
  long low_asset_number() const;
  // 1-12 for a valid record; the two characters read by value.
  int fiscal_year_end_month() const;
  bool converted() const { return text_view(company_fields::converted_flag) == "Y"; }
  std::string converted_flag() const { return text(company_fields::converted_flag); }
  std::string cents_flag() const { return text(company_fields::cents_flag); }
  bool shows_cents() const { return text_view(company_fields::cents_flag) == "N"; }
  std::string caption_custom_text_1() const { return text(company_fields::caption_custom_text_1); }
  std::string caption_custom_text_2() const { return text(company_fields::caption_custom_text_2); }
  std::string caption_custom_text_3() const { return text(company_fields::caption_custom_text_3); }
  std::string caption_custom_text_4() const { return text(company_fields::caption_custom_text_4); }
  std::string caption_custom_text_5() const { return text(company_fields::caption_custom_text_5); }
  std::string caption_custom_text_6() const { return text(company_fields::caption_custom_text_6); }
  std::string caption_custom_date() const { return text(company_fields::caption_custom_date); }
  std::string field_switches() const { return text(company_fields::field_switches); }
  int adjust_first_record() const { return integer(company_fields::adjust_first_record); }
  int adjust_last_record() const { return integer(company_fields::adjust_last_record); }
  void set_adjust_first_record(int v) { set_integer(company_fields::adjust_first_record, v); }
  void set_adjust_last_record(int v) { set_integer(company_fields::adjust_last_record, v); }
  bool end_of_life_writeoff() const {
    return text_view(company_fields::end_of_life_writeoff) == "Y";
  }
  std::string book_4_name() const { return text(company_fields::book_4_name); }
  std::string book_5_name() const { return text(company_fields::book_5_name); }
  std::string caption_optional_field_1() const { return text(company_fields::caption_optional_field_1); }
  std::string caption_optional_field_2() const { return text(company_fields::caption_optional_field_2); }
  std::string caption_optional_field_3() const { return text(company_fields::caption_optional_field_3); }
  std::string caption_optional_field_4() const { return text(company_fields::caption_optional_field_4); }
  // `book_kept` of one book: "Y" means the company keeps it.
  bool book_kept(BookNumber b) const { return bytes_[219 + book_index(b)] == 'Y'; }
  std::string book_kept_flags() const { return text(company_fields::book_kept); }

};

}  // namespace veldar::records
