#include "deprun/compute/compute_asset.h"

#include <gtest/gtest.h>

namespace veldar::deprun::compute {
namespace {

class ComputeAsset : public ::testing::Test {
 protected:
  ComputationResult compute(const ComputationInput& in) const {
    return compute_asset(in, RateSources{tables_, user_tables_});
  }

  // 5-year cost recovery, 15 March 1984, cost 10000 (1500, 2200, 2100 ...).
  static ComputationInput acrs5(int as_of_month, int as_of_year, double stored_total = 0) {
    ComputationInput in;
    in.book.cost = 10000;
    in.book.method_code = 'A';
    in.book.life_years = 5;
    in.book.total_depreciation = stored_total;
    in.asset.acquisition_date = 31584;
    in.asset.property_type = 'P';
    in.run.as_of_month = as_of_month;
    in.run.as_of_year = as_of_year;
    return in;
  }

  methods::RateTables tables_ = methods::RateTables::for_depreciation_run();
  methods::UserRateTables user_tables_;
};

TEST_F(ComputeAsset, OwnAmountsAreReportedAsStored) {
  ComputationInput in = acrs5(12, 86, 2000);
  in.book.method_code = 'O';
  in.book.sec179_or_salvage = 500;
  in.book.ytd_depreciation = 300;
  const ComputationResult r = compute(in);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.basis, 9500);
  EXPECT_EQ(r.basis_marker, '#');
  EXPECT_DOUBLE_EQ(r.ytd, 300);
  EXPECT_DOUBLE_EQ(r.total, 2000);
  EXPECT_DOUBLE_EQ(r.prior_total, 2000);
  EXPECT_DOUBLE_EQ(r.run, 0);
  EXPECT_EQ(r.last_dep_date_new, 1286);
}

TEST_F(ComputeAsset, SkipsComeBackWithTheirReason) {
  struct Case {
    char method;
    SkipReason expected;
  };
  const Case cases[] = {
      {'N', SkipReason::kNoDepreciation},
      {'B', SkipReason::kMethodNotInCatalogue},
      {'3', SkipReason::kUserTableNotDefined},
  };
  for (const Case& c : cases) {
    ComputationInput in = acrs5(12, 86);
    in.book.method_code = c.method;
    EXPECT_EQ(compute(in).skipped, c.expected) << c.method;
  }
  EXPECT_EQ(skip_reason_text(SkipReason::kNotImplemented), "not implemented");
}

TEST_F(ComputeAsset, AmountsBeyondADoubleSkipTheAsset) {
  ComputationInput in = acrs5(12, 86);
  in.book.cost = 1e308;  // x 100 overflows in the cent rounding
  EXPECT_EQ(compute(in).skipped, SkipReason::kArithmeticOverflow);
}

TEST_F(ComputeAsset, AdjustmentPassRecomputesToTheAdjustmentMonth) {
  // Booked 4000 through 12/85; the schedule gives 1500 + 2200 = 3700. The
  // new adjustment amount is 4000 - 3700; the last run becomes 12/85.
  ComputationInput in = acrs5(12, 88, 4000);
  in.run.adjustment_pass = true;
  in.book.adjustment_date = 1285;
  in.book.adjustment_amount = 999;  // the old amount plays no part
  in.book.last_dep_date = 1288;
  const ComputationResult r = compute(in);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.total, 3700);
  ASSERT_TRUE(r.adjustment_amount_new.has_value());
  EXPECT_DOUBLE_EQ(*r.adjustment_amount_new, 300);
  EXPECT_EQ(r.last_dep_date_new, 1285);
}

TEST_F(ComputeAsset, YearToDateIsHeldToTheTotal) {
  // A current-year asset with an adjustment of -2000 dated 1/84 added in
  // year 1: total -2000 + 1500 = -500, below the year-to-date of 1500.
  ComputationInput in = acrs5(12, 84);
  in.book.adjustment_amount = -2000;
  in.book.adjustment_date = 184;
  const ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.total, -500);
  EXPECT_DOUBLE_EQ(r.ytd, -500);
}

TEST_F(ComputeAsset, MidQuarterRunMarksCurrentYearAcquisitions) {
  ComputationInput in = acrs5(12, 84);
  in.run.mid_quarter_code = 'M';
  ASSERT_TRUE(compute(in).mid_quarter_flag_new.has_value());
  EXPECT_EQ(*compute(in).mid_quarter_flag_new, 'M');
  in.run.as_of_year = 85;
  EXPECT_FALSE(compute(in).mid_quarter_flag_new.has_value());
}

TEST_F(ComputeAsset, FinalRoundingOfSection179AndTheCredit) {
  ComputationInput in = acrs5(12, 84);
  in.book.sec179_or_salvage = 0.125f;  // single precision: 12.5 + 0.5 -> 0.13
  in.asset.itc_amount = 10.625;        // cents: an exact half rounds down
  const ComputationResult r = compute(in);
  EXPECT_FLOAT_EQ(static_cast<float>(r.section179), 0.13f);
  EXPECT_DOUBLE_EQ(r.itc_amount, 10.62);
}

}  // namespace
}  // namespace veldar::deprun::compute

namespace veldar::deprun::compute {
namespace {

// A "Z" 5-year personal asset of 15 March 1984 (FIXLIFE: E = 1071 - 3 + 13
// = 1081, marking suppressed for a life below 21) disposed 1 June 1990 in
// a run of 12/90, with a negative adjustment: the disposal rule marks it.
PreparedAsset disposed_z(double adjustment) {
  ComputationInput in;
  in.book.cost = 10000;
  in.book.method_code = 'Z';
  in.book.life_years = 5;
  in.book.total_depreciation = 10000;
  in.book.adjustment_amount = adjustment;
  in.book.adjustment_date = 1285;
  in.asset.acquisition_date = 31584;
  in.asset.disposal_date = 60190;
  in.asset.property_type = 'P';
  in.run.as_of_month = 12;
  in.run.as_of_year = 90;
  Preparation p = prepare_dates(in);
  complete_preparation(p.asset);
  return p.asset;
}

FamilyResult at_basis() {
  FamilyResult f;
  f.basis = 10000;
  f.total = 10000;
  f.prior_total = 10000;
  f.disposal_state = 2;
  return f;
}

TEST(FinishComputation, DisposedAssetWhoseMarkingFixlifeSuppressedIsMarked) {
  // A = 12 x 90 + 6 = 1086 >= E = 1081.
  const ComputationResult r = finish_computation(disposed_z(-500), at_basis());
  EXPECT_EQ(r.disposal_marker, '*');
  EXPECT_EQ(r.under_depreciation_marker, '*');
  // No adjustment, or a positive one: no marker.
  EXPECT_EQ(finish_computation(disposed_z(0), at_basis()).under_depreciation_marker, ' ');
  EXPECT_EQ(finish_computation(disposed_z(300), at_basis()).under_depreciation_marker, ' ');
}

TEST(FinishComputation, DisposedBeforeTheEndOfRecoveryIsNotMarked) {
  PreparedAsset a = disposed_z(-500);
  a.life_years = 7;  // E = 1008 + 84 + 3 - 3 + 13 = 1105 > A = 1086
  EXPECT_EQ(finish_computation(a, at_basis()).under_depreciation_marker, ' ');
}

}  // namespace
}  // namespace veldar::deprun::compute
