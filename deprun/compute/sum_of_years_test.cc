#include "deprun/compute/sum_of_years.h"

#include <gtest/gtest.h>

#include "deprun/compute/straight_line_test_support.h"

namespace veldar::deprun::compute {
namespace {

// Sum of the years' digits over 5 years: S = (5 + 25) / 2 = 15; on a base of
// 15000 the recovery years are 5000, 4000, 3000, 2000 and 1000.
class SumOfYearsDigits : public LineFamilyTest {
 protected:
  static ComputationInput asset(char method, double acquired_mmddyy, double cost = 15000) {
    ComputationInput in;
    in.book.cost = cost;
    in.book.method_code = method;
    in.book.life_years = 5;
    in.asset.acquisition_date = acquired_mmddyy;
    in.asset.property_type = 'P';
    in.company.fiscal_year_end_month = 12;
    return in;
  }

  ComputationResult run_at(ComputationInput in, int month, int year) const {
    in.run.as_of_month = month;
    in.run.as_of_year = year;
    return compute(in);
  }
};

// "Y" of 1 April 1990, December year-end: the first fiscal year holds 9
// months of recovery year 1 (3750); each later fiscal year takes the last 3
// months of one recovery year and the first 9 of the next.
TEST_F(SumOfYearsDigits, FiscalYearsStraddleTwoRecoveryYears) {
  const std::vector<ComputationResult> runs = final_runs(asset('Y', 40190), december_runs(90, 7));
  const double ytd[] = {
      3750,  // 9/12 x 5000
      4250,  // 3/12 x 5000 + 9/12 x 4000 = 1250 + 3000
      3250,  // 1000 + 2250
      2250,  // 750 + 1500
      1250,  // 500 + 750
      250,   // the last 3 months of recovery year 5
      0,
  };
  double total = 0;
  for (int i = 0; i < 7; ++i) {
    ASSERT_FALSE(runs[i].is_skipped()) << 1990 + i;
    total += ytd[i];
    EXPECT_DOUBLE_EQ(runs[i].ytd, ytd[i]) << 1990 + i;
    EXPECT_DOUBLE_EQ(runs[i].total, total) << 1990 + i;
  }
  EXPECT_DOUBLE_EQ(runs[6].run, 0);

  // Part way through 1991: 2 months are still recovery year 1 (833.333);
  // 6 months are 3 of year 1 and 3 of year 2 (1250 + 1000).
  EXPECT_DOUBLE_EQ(run_at(asset('Y', 40190), 2, 91).total, 4583.33);
  EXPECT_DOUBLE_EQ(run_at(asset('Y', 40190), 6, 91).total, 6000);
}

// "Y" of 1 October 1990: f = 3 months of recovery year 1 in 1990, then
// 3750 + 1000, 3000 + 750, 2250 + 500, 1500 + 250: 14250 by December 1994.
// In 1995, the year after the life, the basis is completed once the months
// of the year reach f: in February 2 months of recovery year 5 (166.67), in
// March the 750 left.
TEST_F(SumOfYearsDigits, YearAfterTheLifeCompletesTheBasisFromMonthF) {
  ComputationInput in = asset('Y', 100190);
  in.book.total_depreciation = 14250;
  in.book.last_dep_date = 1294;
  const ComputationResult february = run_at(in, 2, 95);
  EXPECT_DOUBLE_EQ(february.ytd, 166.67);
  EXPECT_DOUBLE_EQ(february.total, 14416.67);
  EXPECT_EQ(february.end_of_recovery_marker, ' ');

  const ComputationResult march = run_at(in, 3, 95);
  EXPECT_DOUBLE_EQ(march.ytd, 750);
  EXPECT_DOUBLE_EQ(march.total, 15000);
  EXPECT_EQ(march.end_of_recovery_marker, '*');
}

TEST_F(SumOfYearsDigits, MonthOfAcquisitionAfterThe15thDoesNotCount) {
  // 20 April 1990: 8 months of 5000 (3333.333) in 1990; as a prior year of
  // 1991 the same, then 4 months of year 1 and 8 of year 2 (1666.67 +
  // 2666.67).
  EXPECT_DOUBLE_EQ(run_at(asset('Y', 42090), 12, 90).total, 3333.33);
  EXPECT_DOUBLE_EQ(run_at(asset('Y', 42090), 12, 91).total, 7666.67);
}

TEST_F(SumOfYearsDigits, HalfYearMethodDisposed) {
  // "X" of 1 April 1990: half of 5000 in 1990, then 6 months of year 1 and
  // 6 of year 2 in 1991: 2500 + 2000 = 7000 at the end of 1991.
  ComputationInput in = asset('X', 40190);
  EXPECT_DOUBLE_EQ(run_at(in, 12, 90).total, 2500);
  EXPECT_DOUBLE_EQ(run_at(in, 12, 91).total, 7000);

  // Disposed of on 10 May 1992: the disposal year counts 6 months, all
  // within recovery year 2 (6 of its 12 months remain): 2000.
  in.asset.disposal_date = 51092;
  in.book.total_depreciation = 7000;
  in.book.last_dep_date = 1291;
  const ComputationResult r = run_at(in, 12, 92);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.ytd, 2000);
  EXPECT_DOUBLE_EQ(r.total, 9000);
  EXPECT_DOUBLE_EQ(r.run, 2000);
  EXPECT_EQ(r.disposal_marker, '*');
  EXPECT_EQ(r.last_dep_date_new, 592);

  // Placed in service and disposed of in 1990: half of year 1, 2500.
  ComputationInput same_year = asset('X', 40190);
  same_year.asset.disposal_date = 91090;
  EXPECT_DOUBLE_EQ(run_at(same_year, 12, 90).total, 2500);
}

TEST_F(SumOfYearsDigits, BookAtItsBasisIsNotRecomputed) {
  ComputationInput in = asset('Y', 40190);
  in.book.total_depreciation = 15000;
  in.book.ytd_depreciation = 250;
  in.book.last_dep_date = 1295;
  const ComputationResult r = run_at(in, 12, 96);
  EXPECT_DOUBLE_EQ(r.total, 15000);
  EXPECT_DOUBLE_EQ(r.ytd, 0);
  EXPECT_DOUBLE_EQ(r.run, 0);
  EXPECT_EQ(r.last_dep_date_new, 1295);
}

TEST_F(SumOfYearsDigits, SalvageAndBonus) {
  // Cost 17000, salvage 2000: basis 15000 ("#"); bonus 20 % of cost = 3400,
  // held to 2000; base 13000: year 1 = 5/15 x 13000 = 4333.333. "Y" of 1
  // January 1990: 2000 + 4333.33 in 1990.
  ComputationInput in = asset('Y', 10190, 17000);
  in.book.sec179_or_salvage = 2000;
  in.book.listed_or_bonus = 'Y';
  const ComputationResult r = run_at(in, 12, 90);
  EXPECT_DOUBLE_EQ(r.basis, 15000);
  EXPECT_EQ(r.basis_marker, '#');
  EXPECT_DOUBLE_EQ(r.total, 6333.33);
  EXPECT_DOUBLE_EQ(r.ytd, 6333.33);
}

TEST_F(SumOfYearsDigits, AdjustmentIsAddedOnce) {
  // "Y" of 1 April 1990 with 1000 booked less through 12/91: added in the
  // year it is dated (3750 + 4250 - 1000), and once only afterwards (3750 +
  // 4250 + 3250 - 1000).
  ComputationInput in = asset('Y', 40190);
  in.book.adjustment_amount = -1000;
  in.book.adjustment_date = 1291;
  EXPECT_DOUBLE_EQ(run_at(in, 12, 90).total, 3750);
  EXPECT_DOUBLE_EQ(run_at(in, 12, 91).total, 7000);
  EXPECT_DOUBLE_EQ(run_at(in, 12, 92).total, 10250);
}

TEST_F(SumOfYearsDigits, ZeroLifeSkipsTheAsset) {
  ComputationInput in = asset('X', 40190);
  in.book.life_years = 0;
  EXPECT_EQ(run_at(in, 12, 90).skipped, SkipReason::kDivisionByZero);
}

}  // namespace
}  // namespace veldar::deprun::compute
