// The register of a data diskette as a table for a spreadsheet
// (`veldar data dump DIR --csv FILE | --xlsx FILE`).
//
// One row per asset, in record order. The columns are the asset's own fields
// in the dump's order, then, for each book the company keeps, that book's
// fields headed by the book's name ("IRS book_cost", "STATE method_code",
// the company's own names for books 4 and 5). A field the company captions
// (the custom texts and date, the optional fields) is headed by its caption.
// Values are the dump's: amounts as numbers, dates (MMDDYY) and months
// (MMYY) as calendar dates with the installation's century window, texts
// from code page 437.
#pragma once

#include "common/records/years.h"
#include "outputs/table.h"
#include "tools/register_json.h"

namespace veldar::tools {

outputs::Table register_table(const Register& reg, const records::CenturyWindow& years);

// The name a report gives a book: IRS, INTERNAL, STATE, or the company's
// name for book 4 or 5 ("BOOK 4" when it has none).
std::string book_title(const records::CompanyRecord& company, int book);

}  // namespace veldar::tools
