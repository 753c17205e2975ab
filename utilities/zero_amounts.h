// What zeroing the depreciation amounts changes in an asset's records:
// for each chosen book its depreciation history (year to date, total,
// adjustment amount, last depreciation month, adjustment month, the last
// run's depreciation and the total before it) becomes 0 in its encoding,
// and the mid-quarter mark becomes "N" whichever books were chosen. Every
// other byte of both records stays as it was.
#pragma once

#include <array>

#include "common/records/master_records.h"

namespace veldar::utilities {

// Book answers in the order IRS, internal, state, book 4, book 5.
using ChosenBooks = std::array<bool, 5>;

void zero_depreciation_amounts(records::AssetRecords& asset, const ChosenBooks& books);

}  // namespace veldar::utilities
