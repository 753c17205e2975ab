// Which fields the asset's screens show, where, and in what order the entry
// goes through them: the asset's own screen first, then, for an owned asset,
// one screen for each book the company keeps (IRS, internal, state, book 4,
// book 5). A leased asset (property type "L") has the lease fields instead
// of books, as the inquiry shows it; the optional fields appear when the
// company's field switches put them in use, the contribution fields of an
// owned asset when the short-year features are offered. The labels that the
// company record names (captions, the books' names) and those that follow
// a book's method ("Listed" or "20% Bonus", "Sect 179" or "Salv Val") are
// resolved here. Pure.
#pragma once

#include <string>
#include <vector>

#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "maintenance/asset_fields.h"

namespace veldar::maintenance {

struct ScreenField {
  FieldId id;
  int book = 0;  // 1-5 on a book's screen
  int row = 0;
  int label_column = 0;
  std::string label;
  int column = 0;        // of the value
  int colon_column = 0;  // an optional field's ": ", 0 for none
};

struct FormScreen {
  int book = 0;  // 0: the asset's own screen
  std::vector<ScreenField> fields;
};

std::vector<FormScreen> form_screens(const records::AssetRecords& asset,
                                     const records::CompanyRecord& company, bool short_years);

// "IRS", "INTERNAL", "STATE", or the company's name of book 4 or 5 without
// its trailing blanks.
std::string book_name(const records::CompanyRecord& company, int book);
// The title of a book's screen: each letter of its name followed by a
// blank, then "  B O O K S".
std::string book_title(const records::CompanyRecord& company, int book);
// The names of the books the company keeps, in order.
std::vector<std::string> kept_book_names(const records::CompanyRecord& company);

}  // namespace veldar::maintenance
