// The projection on records of any bytes: the record adapter, the walk's
// skips, and the projection of every kept book, with and without the
// mid-quarter answer. Each ends with a projection or the asset left out.
#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "fuzz/fuzz_input.h"
#include "projection/compute/listed_years.h"
#include "projection/compute/project_asset.h"
#include "projection/compute/record_adapter.h"

namespace projection = veldar::projection::compute;
namespace records = veldar::records;
namespace methods = veldar::methods;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const methods::RateTables built_in = methods::RateTables::for_projection();
  static const methods::UserRateTables user;
  veldar::fuzz::FuzzInput in(data, size);
  const records::CompanyRecord company(in.take<records::layout::kCompanySize>());
  const records::AssetRecords asset{
      records::MasterRecord1(in.take<records::layout::kMaster1Size>()),
      records::MasterRecord2(in.take<records::layout::kMaster2Size>())};
  const records::CenturyWindow years(in.byte() % 100);
  if (projection::walk_skips(asset.first)) return 0;
  const projection::ProjectionTables tables{built_in, user};
  for (bool mid_quarter : {false, true}) {
    const projection::AssetProjection result = projection::project_asset(
        projection::asset_input(asset, company),
        projection::projection_settings(company, mid_quarter, years), tables);
    projection::listed_years(result.books);
  }
  return 0;
}
