// Test support for the straight-line and sum-of-the-years'-digits families:
// a fixture that runs the whole computation, and a driver that takes an
// asset through a series of final runs, feeding back what each run writes
// (total, year-to-date, last-run date, mid-quarter flag) as a real register
// would carry it into the next run.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "deprun/compute/compute_asset.h"

namespace veldar::deprun::compute {

class LineFamilyTest : public ::testing::Test {
 protected:
  ComputationResult compute(const ComputationInput& in) const {
    return compute_asset(in, RateSources{tables_, user_tables_});
  }

  // One final run per as-of date (month, year; a year from 100 on is typed
  // as its last two digits, 2000 as 00), in order. The
  // first run's input is `in` as given; each later run starts from what the
  // previous one wrote.
  std::vector<ComputationResult> final_runs(ComputationInput in,
                                            const std::vector<std::pair<int, int>>& dates) const {
    std::vector<ComputationResult> results;
    for (const auto& [month, year] : dates) {
      in.run.as_of_month = month;
      in.run.as_of_year = year % 100;
      const ComputationResult r = compute(in);
      results.push_back(r);
      if (r.is_skipped()) continue;
      in.book.total_depreciation = r.total;
      in.book.ytd_depreciation = r.ytd;
      in.book.last_dep_date = r.last_dep_date_new;
      if (r.mid_quarter_flag_new) in.asset.mid_quarter_flag = *r.mid_quarter_flag_new;
      in.run.mid_quarter_code = ' ';
    }
    return results;
  }

  // Year-end runs of a December fiscal year from `first` for `count` years.
  static std::vector<std::pair<int, int>> december_runs(int first, int count) {
    std::vector<std::pair<int, int>> dates;
    for (int y = first; y < first + count; ++y) dates.emplace_back(12, y);
    return dates;
  }

  methods::RateTables tables_ = methods::RateTables::for_depreciation_run();
  methods::UserRateTables user_tables_;
};

}  // namespace veldar::deprun::compute
