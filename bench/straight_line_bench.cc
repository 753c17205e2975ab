// The straight-line and sum-of-the-years'-digits families in the depreciation
// run: a 27.5-year residential asset in its twenty-ninth year and a 10-year
// sum-of-the-years'-digits asset after its life, the longest loops these
// families walk for one asset.
#include <benchmark/benchmark.h>

#include "deprun/compute/compute_asset.h"

namespace {

using veldar::deprun::compute::ComputationInput;

ComputationInput residential_rental() {
  ComputationInput in;
  in.book.cost = 275000;
  in.book.method_code = 'Z';
  in.book.life_years = 27;
  in.book.life_months = 6;
  in.asset.acquisition_date = 71087;
  in.asset.property_type = 'R';
  in.run.as_of_month = 12;
  in.run.as_of_year = 15;  // 2015: the twenty-ninth year
  return in;
}

ComputationInput sum_of_years_digits() {
  ComputationInput in;
  in.book.cost = 55000;
  in.book.method_code = 'Y';
  in.book.life_years = 10;
  in.asset.acquisition_date = 40190;
  in.asset.property_type = 'P';
  in.run.as_of_month = 6;
  in.run.as_of_year = 0;  // 2000, within the year after the life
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

void BM_StraightLineResidentialRental(benchmark::State& state) { run(state, residential_rental()); }
BENCHMARK(BM_StraightLineResidentialRental);

void BM_SumOfYearsDigits(benchmark::State& state) { run(state, sum_of_years_digits()); }
BENCHMARK(BM_SumOfYearsDigits);

}  // namespace

BENCHMARK_MAIN();
