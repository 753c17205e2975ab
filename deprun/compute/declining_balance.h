// The declining-balance family of the depreciation run: declining balance
// "C" (half-year first year) and "D" (first year by the months held, a month
// of acquisition after the 15th not counted) at `db_percent` per cent, tax
// preference "U" on personal property at 150 per cent, and modified cost
// recovery "Z" (200 per cent for 3, 5, 7 and 10 years, 150 per cent for 15
// and 20; a late "L" automobile arrives here as "Z" at 200 per cent).
//
// Contract: `method` and `db_percent` are the dispatch's (the method to
// compute with and its per cent); the asset has been prepared (dates, L and
// F, months through the as-of month, disposal). The schedule is rebuilt from
// the year of acquisition on every call: the first year by its convention
// (half year, mid-quarter quarter factor, or months held), the later years
// at the declining rate until straight line over the remaining months gives
// more ("*R"; book digit "1" never switches and shows "*N" instead), the
// current year through the as-of month. The automobile limits hold an
// automobile ("A") to 2560, 4100, 2450 and then 1475 a year; the company's
// end-of-life option writes the balance off in the year the life ends. The
// result goes on to the steps after the family (FIXLIFE and the rest). A
// life of 0 divides by zero and skips the asset.
#pragma once

#include "deprun/compute/family_result.h"
#include "deprun/compute/prepare.h"

namespace veldar::deprun::compute {

FamilyResult compute_declining_balance(const PreparedAsset& asset, char method, int db_percent);

}  // namespace veldar::deprun::compute
