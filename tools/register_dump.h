// `veldar data dump`'s outputs made while the register is read, an asset at
// a time, so that a register of any length costs the memory of one asset.
//
// The JSON is byte for byte what register_to_json(read_register(folder))
// .dump(2) and a newline give: each asset's document is made and dumped on
// its own and placed at the depth the whole document gives it.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "common/records/years.h"
#include "tools/line_output.h"
#include "tools/register_files.h"

namespace veldar::tools {

// Where the text goes, a piece at a time.
using TextOut = std::function<void(std::string_view)>;

// The whole register: the company object, the "assets" list and, where the
// files' lengths are not what the last asset gives, "record_counts".
void dump_register_json(RegisterWalk& walk, const TextOut& out);

// The company object and the one asset `asset_number`; raises RegisterError
// when the number is outside the diskette's range or its records are blank
// or past the end.
void dump_register_asset(RegisterWalk& walk, long asset_number, const TextOut& out);

// The register as the table of register_table.h, to the CSV and XLSX files
// named (CSV "-" to `out`): a first pass over the assets' first parts learns
// the columns (which kinds of asset there are), the second writes each row
// as it reads the asset. `only` >= 0 keeps the assets with that number.
void dump_register_table(RegisterWalk& walk, const records::CenturyWindow& years, long only,
                         const TableFiles& files, std::ostream& out);

}  // namespace veldar::tools
