// The depreciation run's per-asset computation: a register of 99,999 assets
// must compute well under a second, so one asset should cost microseconds.
#include <benchmark/benchmark.h>

#include "deprun/compute/compute_asset.h"

namespace {

using veldar::deprun::compute::ComputationInput;

ComputationInput real_property() {
  ComputationInput in;
  in.book.cost = 450000;
  in.book.method_code = 'A';
  in.book.life_years = 19;
  in.asset.acquisition_date = 30586;
  in.asset.property_type = 'R';
  in.run.as_of_month = 12;
  in.run.as_of_year = 5;  // 2005: twenty years of schedule
  return in;
}

void BM_ComputeRecoveryTable(benchmark::State& state) {
  const auto tables = veldar::methods::RateTables::for_depreciation_run();
  const veldar::methods::UserRateTables user;
  const veldar::deprun::compute::RateSources rates{tables, user};
  const ComputationInput in = real_property();
  for (auto _ : state) {
    benchmark::DoNotOptimize(veldar::deprun::compute::compute_asset(in, rates));
  }
}
BENCHMARK(BM_ComputeRecoveryTable);

}  // namespace

BENCHMARK_MAIN();
