// VLLIFE's projection of one asset with five kept books over their whole
// lives: at most about 500 yearly steps, so a register of 99,999 assets should
// project in well under a second.
#include <benchmark/benchmark.h>

#include "projection/compute/project_asset.h"

namespace {

using veldar::projection::compute::AssetInput;
using veldar::projection::compute::BookInput;

BookInput book(char method, int life, int months, double cost) {
  BookInput b;
  b.kept = true;
  b.method_code = method;
  b.life_years = life;
  b.life_months = months;
  b.book_cost = cost;
  b.db_percent = 150;
  b.listed_or_bonus = 'N';
  return b;
}

void BM_ProjectFiveBooks(benchmark::State& state) {
  const auto tables = veldar::methods::RateTables::for_projection();
  const veldar::methods::UserRateTables user;
  const veldar::projection::compute::ProjectionTables sources{tables, user};
  AssetInput asset;
  asset.acquisition_date = 70188;
  asset.property_type = 'R';
  asset.books = {book('Z', 31, 6, 450000), book('S', 40, 0, 450000), book('D', 20, 0, 450000),
                 book('Y', 15, 0, 450000), book('V', 40, 0, 450000)};
  const veldar::projection::compute::ProjectionSettings settings{12, false, true,
                                                                 veldar::records::CenturyWindow()};
  for (auto _ : state) {
    benchmark::DoNotOptimize(veldar::projection::compute::project_asset(asset, settings, sources));
  }
}
BENCHMARK(BM_ProjectFiveBooks);

}  // namespace

BENCHMARK_MAIN();
