// One asset's JSON written as text straight from its records, for the dump
// of a whole register: the very text that asset_to_json(...).dump(2) gives,
// placed `indent` blanks deep in the document, but made without building the
// asset's document, which costs several times what the text does.
//
// asset_to_json stays the definition: the text follows it field for field
// (the same values, raw overlays and record number, in the same order), and
// the tests hold the two to the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "tools/register_json.h"

namespace veldar::tools {

// Appends the asset's JSON to `out`; raises RegisterError as asset_to_json
// does for a value that cannot be stored back.
void put_asset_json(const records::AssetRecords& asset, std::uint32_t record_number,
                    const records::CompanyRecord& company, std::size_t indent, std::string& out);

// Appends `value` as value.dump(2) shows it, `indent` blanks deep.
void put_json(const Json& value, std::size_t indent, std::string& out);

}  // namespace veldar::tools
