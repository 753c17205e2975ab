/*
 * Grows the master files to the length a write needs before making that write; both functions
 * share one extension step, which does nothing when the files are long enough.
 */
#include "maintenance/register_writes.h"

namespace veldar::maintenance {

namespace {

// Blank pairs after the last record of MASTER1.VLD, up to `last`.
void extend(records::MasterFiles& masters, std::uint32_t last) {
  const records::AssetRecords blank = records::AssetRecords::blank();
  for (std::uint32_t n = masters.record_count() + 1; n <= last; ++n) masters.write(n, blank);
}

}  // namespace

void write_asset_records(records::MasterFiles& masters, std::uint32_t record_number,
                         const records::AssetRecords& asset) {
  // Stops one short of the asset's own record: for record 5 after two pairs, 3 and 4 become blank.
  extend(masters, record_number - 1);
  masters.write(record_number, asset);
}

void write_company_records(platform::RecordFile& company_file,
                           const records::CompanyRecord& company, records::MasterFiles& masters,
                           std::uint32_t record_count) {
  extend(masters, record_count);
  company_file.write(1, company.bytes());
}

}  // namespace veldar::maintenance
