// The JSON line of one projected asset, as `veldar project` writes it:
//
//   {"asset_number":"00042","first_year":1988,"books":[{"book":1,
//    "abbreviation":"S-Sln","basis":12000.0,"totals":[2400.0,4800.0]}]}
//
// or {"asset_number":"00042","left_out":true}; `totals` holds the years the
// report lists, each amount in the cents the report shows (shown_cents),
// written as JSON writes a double (6262.9, 500.0). A book whose flag asks
// for the special allowance ("B", "C", "F", a rate) adds, after its totals,
// "special_allowance" (the amount taken in year 1, 0.0 for none) and, when
// the law gives it none, "special_allowance_reason"; every other book is
// written as it always was. The line is the same text nlohmann::json's
// dump() makes of the same object, but written straight into the caller's
// string: a register of 99,999 assets has some million amounts.
#pragma once

#include <string>

#include "common/records/master_records.h"
#include "projection/compute/book_projection.h"
#include "tools/register_json.h"

namespace veldar::tools {

// The line as a JSON object (every line could be written this way; it is
// the way for texts that need escaping).
Json projection_json(const records::AssetRecords& asset,
                     const projection::compute::AssetProjection& result);

// The line (without its line end) appended to `out`.
void append_projection_line(const records::AssetRecords& asset,
                            const projection::compute::AssetProjection& result, std::string& out);

}  // namespace veldar::tools
