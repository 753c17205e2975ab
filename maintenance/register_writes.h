// Every write of the maintenance program to a data diskette goes through
// these two functions: an asset's record pair, and the company record with
// the blank records its range asks for. Nothing else in VLMAST writes
// COMPANY1.VLD, MASTER1.VLD or MASTER2.VLD.
//
// A pair is written MASTER2.VLD before MASTER1.VLD (records::MasterFiles),
// as every writer of the suite writes it. The master files grow only with
// whole blank pairs (records::AssetRecords::blank(), as a never-used number
// reads), from the first record MASTER1.VLD does not hold: a record that
// MASTER1.VLD holds is never written blank by an extension, so a pair whose
// MASTER2.VLD record is short is left as it is. Both functions can be made again
// after a failure (the READY key): what was stored already is stored again
// with the same bytes.
#pragma once

#include <cstdint>

#include "common/platform/record_file.h"
#include "common/records/company_record.h"
#include "common/records/master_files.h"
#include "common/records/master_records.h"

namespace veldar::maintenance {

// Writes `asset` under `record_number`; a number past the end of the files
// is reached through blank pairs.
void write_asset_records(records::MasterFiles& masters, std::uint32_t record_number,
                         const records::AssetRecords& asset);

// Extends the master files with blank pairs to `record_count` pairs, then
// writes `company` as record 1 of COMPANY1.VLD: a company record never
// names a record its master files do not hold.
void write_company_records(platform::RecordFile& company_file,
                           const records::CompanyRecord& company, records::MasterFiles& masters,
                           std::uint32_t record_count);

}  // namespace veldar::maintenance
