// The declining-balance family per asset: a twenty-year modified cost
// recovery schedule recomputed from its first year, and an automobile run
// well past its life at the later-year limit. A register of 99,999 assets
// must compute well under a second.
#include <benchmark/benchmark.h>

#include "deprun/compute/compute_asset.h"

namespace {

using veldar::deprun::compute::ComputationInput;

ComputationInput modified_recovery(int life, char listed_or_bonus) {
  ComputationInput in;
  in.book.cost = 30000;
  in.book.method_code = 'Z';
  in.book.life_years = life;
  in.book.listed_or_bonus = listed_or_bonus;
  in.asset.acquisition_date = 21090;
  in.asset.property_type = 'P';
  in.asset.mid_quarter_flag = 'M';
  in.run.as_of_month = 6;
  in.run.as_of_year = 10;  // June 2010: twenty years of schedule
  return in;
}

void run(benchmark::State& state, const ComputationInput& in) {
  const auto tables = veldar::methods::RateTables::for_depreciation_run();
  const veldar::methods::UserRateTables user;
  const veldar::deprun::compute::RateSources rates{tables, user};
  for (auto _ : state) {
    benchmark::DoNotOptimize(veldar::deprun::compute::compute_asset(in, rates));
  }
}

void BM_ModifiedRecoveryTwentyYears(benchmark::State& state) {
  run(state, modified_recovery(20, ' '));
}
BENCHMARK(BM_ModifiedRecoveryTwentyYears);

void BM_AutomobilePastItsLife(benchmark::State& state) { run(state, modified_recovery(5, 'A')); }
BENCHMARK(BM_AutomobilePastItsLife);

}  // namespace

BENCHMARK_MAIN();
