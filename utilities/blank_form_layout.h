// The printed blank input forms, line by line: the owned-asset form (one
// asset, its five sets of books, optionally the short-year contribution
// fields) and the leased-asset form (two assets a page). The user's field
// labels of the company record are printed at their full stored width, so
// the form follows the company's set-up. A line's texts start at fixed
// print columns (counted from 1); the lines carry no line ending, and the
// page eject that ends every form is the printer's own sequence, not part
// of these lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/records/company_record.h"

namespace veldar::utilities {

std::vector<std::string> owned_asset_form(const records::CompanyRecord& company,
                                          bool short_years_enabled);
std::vector<std::string> leased_asset_form(const records::CompanyRecord& company);

// The heading of book 4 or book 5 (`book` 4 or 5) on the owned-asset form.
std::string extra_book_heading(int book, std::string_view book_name);
// How many characters of a book name the spaced heading spreads: the
// position of the first pair of blanks in the name, or 7 when there is none.
int spaced_name_length(std::string_view book_name);
// The print column where a spaced heading of `k` characters starts:
// (109 - k) / 2, a half rounded up.
int spaced_heading_column(int k);

}  // namespace veldar::utilities
