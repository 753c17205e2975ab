// The depreciation run and the projection under the law after 1990 give
// the same figures: for every book of today's demonstration company (the
// special allowance at several rates, cars with and without it, 27.5- and
// 39-year buildings), the total the run computes at each fiscal year-end is
// the one the projection lists for that year. The two programs always
// rounded a year of the switch to straight line each its own way, a cent
// apart at most (a plain 5-year "Z" of 2,880 ends its fifth year at
// 2,714.11 in the run and 2,714.12 in the projection): that cent is allowed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "deprun/compute/compute_asset.h"
#include "deprun/compute/record_input.h"
#include "outside/sample_register.h"
#include "projection/compute/project_asset.h"
#include "projection/compute/record_adapter.h"
#include "tools/register_json.h"

namespace veldar {
namespace {

TEST(TaxLawAgreement, TheRunAtEachYearEndGivesTheTotalTheProjectionLists) {
  const tools::Register reg =
      tools::register_from_json(tools::Json::parse(outside::current_register_json()));
  const methods::RateTables run_tables = methods::RateTables::for_depreciation_run();
  const methods::RateTables projection_tables = methods::RateTables::for_projection();
  const methods::UserRateTables user;
  const records::CenturyWindow years;
  const projection::compute::ProjectionSettings settings =
      projection::compute::projection_settings(reg.company, false, years);
  int compared = 0;
  for (const auto& [record, asset] : reg.assets) {
    const std::string number = asset.first.asset_number().substr(0, 5);
    if (deprun::compute::run_skip(asset, reg.company, 1) != deprun::compute::SkipReason::kNone) {
      continue;
    }
    const projection::compute::AssetProjection projected = projection::compute::project_asset(
        projection::compute::asset_input(asset, reg.company), settings,
        projection::compute::ProjectionTables{projection_tables, user});
    ASSERT_FALSE(projected.left_out) << number;
    for (const projection::compute::BookProjection& book : projected.books) {
      for (int y = 1; y <= book.last_year(); ++y) {
        const int year = projected.first_year + y - 1;
        if (year > years.last_year()) break;
        deprun::compute::RunInput run;
        run.as_of_month = 12;
        run.as_of_year = records::CenturyWindow::two_digit_year(year);
        run.years = years;
        run.book_number = book.book;
        const deprun::compute::ComputationResult r = deprun::compute::compute_asset(
            deprun::compute::computation_input(asset, reg.company, run),
            deprun::compute::RateSources{run_tables, user});
        ASSERT_FALSE(r.is_skipped()) << number << " book " << book.book << " " << year;
        EXPECT_NEAR(r.total, book.total(y), 0.0101)
            << number << " book " << book.book << " at 12/" << year;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace veldar
