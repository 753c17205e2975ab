/*
 * Builds empty company records and reads numbers out of their text fields through basic_val().
 */
#include "common/records/company_record.h"

#include <cmath>

namespace veldar::records {

CompanyRecord CompanyRecord::blank() {
  CompanyRecord r;
  for (const FieldDef& f : layout::company::fields) {
    // Fields of other kinds keep what the constructor gave them.
    if (f.kind == FieldKind::kText || f.kind == FieldKind::kNumber) r.set_text(f, "");
  }
  return r;
}

long CompanyRecord::high_asset_number() const {
  // Rounded to the nearest whole number, where fiscal_year_end_month() cuts the fraction off.
  return std::lround(basic_val(text_view(company_fields::high_asset_number)));
}

long CompanyRecord::low_asset_number() const {
  return std::lround(basic_val(text_view(company_fields::low_asset_number)));
}

int CompanyRecord::fiscal_year_end_month() const {
  return static_cast<int>(basic_val(text_view(company_fields::fiscal_year_end_month)));
}

}  // namespace veldar::records
