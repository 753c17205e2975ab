// The depreciation run's computation on records of any bytes: the record
// views, the run's skips, the per-asset computation for every book at an
// as-of month drawn from the input, and the final run's writes into the
// records. Each ends with a result, a skip, or a refusal (EncodingError for a
// value the record cannot hold).
#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "common/records/company_record.h"
#include "common/records/encoding_error.h"
#include "common/records/master_records.h"
#include "deprun/compute/compute_asset.h"
#include "deprun/compute/record_input.h"
#include "deprun/compute/record_writes.h"
#include "fuzz/fuzz_input.h"

namespace compute = veldar::deprun::compute;
namespace records = veldar::records;
namespace methods = veldar::methods;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const methods::RateTables built_in = methods::RateTables::for_depreciation_run();
  static const methods::UserRateTables user;
  veldar::fuzz::FuzzInput in(data, size);
  const records::CompanyRecord company(in.take<records::layout::kCompanySize>());
  records::AssetRecords asset{records::MasterRecord1(in.take<records::layout::kMaster1Size>()),
                              records::MasterRecord2(in.take<records::layout::kMaster2Size>())};
  compute::RunInput run;
  run.as_of_month = 1 + in.byte() % 12;
  run.as_of_year = in.byte() % 100;
  const std::uint8_t flags = in.byte();
  run.mid_quarter_code = (flags & 1) ? 'M' : 'N';
  run.short_year = (flags & 2) != 0;
  run.adjustment_pass = (flags & 4) != 0;
  const auto begin = in.take<2>();
  run.short_year_begin_mmyy = (begin[0] | begin[1] << 8) % 10000;
  run.years = records::CenturyWindow(in.byte() % 100);

  const compute::RateSources rates{built_in, user};
  for (int book = 1; book <= 5; ++book) {
    run.book_number = book;
    compute::SkipReason skip = compute::run_skip(asset, company, book);
    if (skip != compute::SkipReason::kNone) continue;
    const compute::ComputationResult result =
        compute::compute_asset(compute::computation_input(asset, company, run), rates);
    if (result.skipped != compute::SkipReason::kNone) continue;
    records::AssetRecords written = asset;
    try {
      compute::write_final_run(written, book, result, result.run);
    } catch (const records::EncodingError&) {
    }
  }
  return 0;
}
