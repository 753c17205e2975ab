/*
 * Clears the depreciation history of the chosen books in one asset's records, changing only the
 * records passed in and leaving the writing to the caller.
 */
#include "utilities/zero_amounts.h"

namespace veldar::utilities {

void zero_depreciation_amounts(records::AssetRecords& asset, const ChosenBooks& books) {
  for (int i = 0; i < 5; ++i) {
    if (!books[static_cast<std::size_t>(i)]) continue;
    // Index 0 is book number 1, so index 4 reaches book 5.
    records::AssetBook book = asset.book(static_cast<records::BookNumber>(i + 1));
    records::BookBlock block = book.block();
    block.set_last_dep_date(0);
    block.set_ytd_depreciation(0);
    block.set_total_depreciation(0);
    block.set_adjustment_amount(0);
    book.set_adjustment_date(0);
    book.set_run_depreciation(0);
    book.set_prior_total_depreciation(0);
  }
  asset.second.set_mid_quarter_flag("N");
}

}  // namespace veldar::utilities
