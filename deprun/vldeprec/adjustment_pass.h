// The pending-adjustment pass of VLDEPREC: which books of a flagged record
// are recomputed, and its screen ("DEPRECIATION ADJUSTMENT CALCULATIONS"
// with the asset number, book name and adjustment shown per book).
#pragma once

#include <string>
#include <vector>

#include "common/platform/machine.h"
#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "common/ui/colours.h"

namespace veldar::deprun::vldeprec {

// The books to recompute, in the order 1..5: book 1 for flags 1, 3, 5, 7 of
// `adjustment_flags_123`, book 2 for 2, 3, 6, 7, book 3 for 4, 5, 6, 7;
// book 4 for 1, 3 of `adjustment_flags_45`, book 5 for 2, 3; each only
// when the company keeps the book. Empty when both flags are 0.
std::vector<int> adjustment_books(const records::AssetRecords& asset,
                                  const records::CompanyRecord& company);

// The book's name on the adjustment screen.
std::string adjustment_book_name(int book, const records::CompanyRecord& company);

// Frame, title and the three labels.
void draw_adjustment_screen(platform::Screen& screen, const ui::ColourRoles& colours);
// One recomputed book: amount, asset number and book name on row 10.
void show_adjustment(platform::Screen& screen, const ui::ColourRoles& colours,
                     const std::string& asset_number, const std::string& book_name, double amount);
// The three fields blanked again.
void clear_adjustment(platform::Screen& screen, const ui::ColourRoles& colours);

}  // namespace veldar::deprun::vldeprec
