#include "deprun/compute/recovery_table_methods.h"

#include <gtest/gtest.h>

#include "deprun/compute/compute_asset.h"

namespace veldar::deprun::compute {
namespace {

// Rates are single precision widened to double: acrs_5 is .15, .22, .21,
// .21, .21 where .15f = 0.15000000596, .22f = 0.21999999881 and
// .21f = 0.20999999344; on a basis of 10000 the years are 1500.0000596,
// 2199.9999881 and 2099.9999344, which round to 1500, 2200 and 2100.
class RecoveryTables : public ::testing::Test {
 protected:
  ComputationResult compute(const ComputationInput& in) const {
    return compute_asset(in, RateSources{tables_, user_tables_});
  }

  // A 5-year cost-recovery personal asset of 15 March 1984, cost 10000,
  // December year-end, run for the IRS book.
  static ComputationInput acrs5(int as_of_month, int as_of_year, double stored_total = 0) {
    ComputationInput in;
    in.book.cost = 10000;
    in.book.method_code = 'A';
    in.book.life_years = 5;
    in.book.total_depreciation = stored_total;
    in.asset.acquisition_date = 31584;
    in.asset.property_type = 'P';
    in.company.fiscal_year_end_month = 12;
    in.run.as_of_month = as_of_month;
    in.run.as_of_year = as_of_year;
    return in;
  }

  methods::RateTables tables_ = methods::RateTables::for_depreciation_run();
  methods::UserRateTables user_tables_;
};

struct YearCase {
  int month, year;
  double stored_total;
  double ytd, total, run;
  int last_run;
};

TEST_F(RecoveryTables, FiveYearPersonalAssetOverEachYear) {
  const YearCase cases[] = {
      // Year 1: 12 of 12 months of 1500.
      {12, 84, 0, 1500, 1500, 1500, 1284},
      // Year 2 complete: 1500 prior, 2200 now.
      {12, 85, 1500, 2200, 3700, 2200, 1285},
      // Halfway through year 3: 6/12 x 2099.9999344 = 1049.9999672 -> 1050.
      {6, 86, 3700, 1050, 4750, 1050, 686},
      {12, 86, 3700, 2100, 5800, 2100, 1286},
      {12, 87, 5800, 2100, 7900, 2100, 1287},
      // Year 5: 7900 + 2100 reaches 10000 - 0.1, the year is what is left.
      {12, 88, 7900, 2100, 10000, 2100, 1288},
      // After the table: the prior years already reach the basis in year
      // 5; no year-to-date; the last run stays because the prior total was
      // at the basis.
      {12, 89, 10000, 0, 10000, 0, 1288},
  };
  for (const YearCase& c : cases) {
    ComputationInput in = acrs5(c.month, c.year, c.stored_total);
    in.book.last_dep_date = c.year == 89 ? 1288 : 0;
    const ComputationResult r = compute(in);
    ASSERT_FALSE(r.is_skipped()) << c.year;
    EXPECT_DOUBLE_EQ(r.basis, 10000) << c.year;
    EXPECT_EQ(r.basis_marker, ' ') << c.year;
    EXPECT_DOUBLE_EQ(r.ytd, c.ytd) << c.month << "/" << c.year;
    EXPECT_DOUBLE_EQ(r.total, c.total) << c.month << "/" << c.year;
    EXPECT_DOUBLE_EQ(r.prior_total, c.stored_total) << c.year;
    EXPECT_DOUBLE_EQ(r.run, c.run) << c.month << "/" << c.year;
    EXPECT_EQ(r.last_dep_date_new, c.last_run) << c.year;
    EXPECT_EQ(r.end_of_recovery_marker, ' ') << c.year;
    EXPECT_EQ(r.disposal_state, 0);
  }
}

TEST_F(RecoveryTables, RerunningATrialGivesTheSameAmounts) {
  const ComputationInput in = acrs5(6, 86, 3700);
  const ComputationResult first = compute(in);
  const ComputationResult second = compute(in);
  EXPECT_DOUBLE_EQ(first.total, second.total);
  EXPECT_DOUBLE_EQ(first.ytd, second.ytd);
}

TEST_F(RecoveryTables, PersonalAssetDisposedInItsThirdYearGetsNoYearToDate) {
  // Disposed 1 May 1986, run 12/86: the total stays at years 1 and 2.
  ComputationInput in = acrs5(12, 86, 3700);
  in.asset.disposal_date = 50186;
  const ComputationResult r = compute(in);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.ytd, 0);
  EXPECT_DOUBLE_EQ(r.total, 3700);
  EXPECT_DOUBLE_EQ(r.run, 0);
  EXPECT_EQ(r.disposal_marker, '*');
  EXPECT_EQ(r.disposal_state, 2);
  EXPECT_EQ(r.last_dep_date_new, 586);  // the disposal month is the as-of date
}

TEST_F(RecoveryTables, PersonalAssetAfterItsLastTableYearIsCompletedWithTheMarker) {
  // Type "Z", adjustment -1000 of 12/85, run 12/89 (recovery year 6 = life
  // + 1). The adjustment is added in loop year 1 (label L + 1 = 89 > 85):
  // -1000 + 1500 + 2200 + 2100 + 2100 + 2100 = 9000, short of the basis.
  // Year 6 completes it: year-to-date 1000, end-of-recovery marker.
  ComputationInput in = acrs5(12, 89, 9000);
  in.asset.property_type = 'Z';
  in.book.adjustment_amount = -1000;
  in.book.adjustment_date = 1285;
  const ComputationResult r = compute(in);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_EQ(r.end_of_recovery_marker, '*');
  EXPECT_DOUBLE_EQ(r.total, 10000);
  EXPECT_DOUBLE_EQ(r.ytd, 1000);
  // FIXLIFE: E = 1008 + 60 + 3 = 1071 (no move for type "Z") <= A = 1080,
  // negative adjustment, prior 9000 below the basis: rule 1 marks it and
  // counts the 1000 in the adjustment totals.
  EXPECT_DOUBLE_EQ(r.run, 1000);
  EXPECT_EQ(r.under_depreciation_marker, '*');
  EXPECT_DOUBLE_EQ(r.adjustment_totals.total, 1000);
}

TEST_F(RecoveryTables, ShortYearIsNotHeldToTheRemainingBasis) {
  // 3-year asset of 15 January 1984 (.25, .38, .37: 2500, 3800, 3700),
  // adjustment +500 of 12/85 added in loop year 1: 500 + 2500 + 3800 =
  // 6800 after two years; year 3's 3700 would pass the basis.
  ComputationInput in = acrs5(12, 86, 6800);
  in.book.life_years = 3;
  in.asset.acquisition_date = 11584;
  in.book.adjustment_amount = 500;
  in.book.adjustment_date = 1285;

  const ComputationResult normal = compute(in);
  EXPECT_DOUBLE_EQ(normal.ytd, 3200);  // held to 10000 - 6800
  EXPECT_DOUBLE_EQ(normal.total, 10000);

  in.run.short_year = true;
  const ComputationResult short_year = compute(in);
  EXPECT_DOUBLE_EQ(short_year.ytd, 3700);  // the whole year's amount
  // The positive adjustment then holds the total (10500) at the basis.
  EXPECT_DOUBLE_EQ(short_year.total, 10000);
  EXPECT_DOUBLE_EQ(short_year.run, 3200);
}

TEST_F(RecoveryTables, AsOfDecember2005AgainstAcquisitionsOfThe1980s) {
  // 12/05 is 2005: P = 2004 - 1984 + 1 = 21 whole years; the basis
  // was reached in year 5.
  const ComputationResult r = compute(acrs5(12, 5, 7900));
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.total, 10000);
  EXPECT_DOUBLE_EQ(r.ytd, 0);
  EXPECT_DOUBLE_EQ(r.run, 2100);
  EXPECT_EQ(r.last_dep_date_new, 1205);
}

TEST_F(RecoveryTables, AlreadyDepreciatedThroughTheAsOfMonthIsSkipped) {
  ComputationInput in = acrs5(12, 86, 5800);
  in.book.last_dep_date = 1286;
  EXPECT_EQ(compute(in).skipped, SkipReason::kAlreadyDepreciated);
  in.run.as_of_year = 5;
  in.book.last_dep_date = 1205;
  EXPECT_EQ(compute(in).skipped, SkipReason::kAlreadyDepreciated);
}

TEST_F(RecoveryTables, PositiveAdjustmentOnAnAssetAtItsBasis) {
  // +200 of 12/87 (added in loop year 1), run 12/88: 200 + 1500 + 2200 +
  // 2100 + 2100 = 8100 before year 5, whose 2100 passes the basis: YTD 1900,
  // total 10000. The stored total of 10200 exceeds the basis, so the run
  // depreciation is 10000 - 10200 = -200, and the last run stays.
  ComputationInput in = acrs5(12, 88, 10200);
  in.book.adjustment_amount = 200;
  in.book.adjustment_date = 1287;
  in.book.last_dep_date = 1287;
  const ComputationResult r = compute(in);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.total, 10000);
  EXPECT_DOUBLE_EQ(r.ytd, 1900);
  EXPECT_DOUBLE_EQ(r.run, -200);
  EXPECT_EQ(r.last_dep_date_new, 1287);
}

TEST_F(RecoveryTables, InvestmentCreditReducesTheBasisOutsideTheInternalBook) {
  // Option "C" on a 1984 asset: half the credit of 1000; Section 179 500.
  ComputationInput in = acrs5(12, 84);
  in.asset.itc_option = 'C';
  in.asset.itc_amount = 1000;
  in.book.sec179_or_salvage = 500;
  ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.basis, 9000);
  EXPECT_EQ(r.basis_marker, '#');
  ASSERT_TRUE(r.itc_basis_reduction.has_value());
  EXPECT_DOUBLE_EQ(*r.itc_basis_reduction, 500);
  EXPECT_DOUBLE_EQ(r.section179, 500);
  EXPECT_DOUBLE_EQ(r.ytd, 1350);  // .15 x 9000 = 1350.0000536

  in.run.book_number = 2;
  r = compute(in);
  EXPECT_DOUBLE_EQ(r.basis, 9500);
  EXPECT_FALSE(r.itc_basis_reduction.has_value());
}

TEST_F(RecoveryTables, RealPropertyByMonthOfPlacement) {
  // "A", type "R", life 15, 15 March 1984: acrs_real_15 row 3 (.1, .11,
  // .09, ...) on 100000: 10000, 11000 (.11f = 0.10999999940), then half of
  // 9000.000358 = 4500.000179 -> 4500 in the first half of year 3.
  ComputationInput in = acrs5(6, 86, 21000);
  in.book.cost = 100000;
  in.book.life_years = 15;
  in.asset.property_type = 'R';
  const ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.total, 25500);
  EXPECT_DOUBLE_EQ(r.ytd, 4500);
}

TEST_F(RecoveryTables, RealPropertyDisposedInItsYearOfAcquisition) {
  // Acquired 15 March 1984, disposed 20 September 1984, run 12/84: A = 3,
  // D = 9, F = 12, mid-month: (9 - 3) / (12 - 3 + 0.5) x 10000.000149 =
  // 6315.789..., rounded at the end to 6315.79; the disposal state stays 1.
  ComputationInput in = acrs5(12, 84);
  in.book.cost = 100000;
  in.book.life_years = 15;
  in.asset.property_type = 'R';
  in.asset.disposal_date = 92084;
  const ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.ytd, 6315.79);
  EXPECT_DOUBLE_EQ(r.total, 6315.79);
  EXPECT_EQ(r.disposal_marker, '*');
  EXPECT_EQ(r.disposal_state, 1);

  // Full month for housing: (9 - 3) / (12 - 3 + 1) x 10000 = 6000 (row 3
  // of acrs_lowinc_15 is .11 under "I"; under "A" type "H" takes
  // acrs_real_15 row 3, .1).
  in.asset.property_type = 'H';
  EXPECT_DOUBLE_EQ(compute(in).total, 6000);
}

TEST_F(RecoveryTables, RealPropertyDisposedInALaterYearCountsItsMonths) {
  // Life 19 real property of 15 March 1986 (acrs_real_19 row 3: .073,
  // .085, ...) on 100000; disposed 10 June 1987, run 12/87. Year 1 7300;
  // year 2's 8500 x (6 - 0.5) / 12 = 3895.8333 -> 3895.83 (.085f =
  // 0.08500000089). The disposal lies in the run's year: YTD = the amount.
  ComputationInput in = acrs5(12, 87, 7300);
  in.book.cost = 100000;
  in.book.life_years = 19;
  in.asset.acquisition_date = 31586;
  in.asset.property_type = 'R';
  in.asset.disposal_date = 61087;
  const ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.ytd, 3895.83);
  EXPECT_DOUBLE_EQ(r.total, 11195.83);
  EXPECT_EQ(r.disposal_state, 2);
}

struct DisposalCase {
  const char* name;
  char property_type;
  int life;
  double acquired, disposed;
  int fye, run_month, run_year;
  double ytd, total;
  int disposal_state;
};

TEST_F(RecoveryTables, RealPropertyMonthsInTheYearOfDisposal) {
  // Cost recovery "A" on 100000, December year-end unless given.
  const DisposalCase cases[] = {
      // 18-year, 15 May 1984 (full-month table, row 5: .06, .09, .08):
      // 6000 + 9000; disposed 10 March 1986: 3 - 1 = 2 months of
      // 7999.99982 = 1333.3333 -> 1333.33, in the run's year.
      {"18 fm", 'R', 18, 51584, 31086, 12, 12, 86, 1333.33, 16333.33, 2},
      // The same disposal seen from a run of 12/87: an earlier fiscal year,
      // no year-to-date, the amount still in the total.
      {"18 fm earlier year", 'R', 18, 51584, 31086, 12, 12, 87, 0, 16333.33, 2},
      // 18-year of 1 July 1984 (mid-month table, row 7: .04, .09, .08):
      // 4000 + 9000, then 3 - 0.5 months: 2.5 / 12 x 7999.99982 = 1666.67.
      {"18 mm", 'R', 18, 70184, 31086, 12, 12, 86, 1666.67, 14666.67, 2},
      // Housing, 15-year of 15 May 1984 (acrs_real_15 row 5: .08, .11,
      // .1): 8000 + 11000, then 2 of 12 months of 10000.00015: 1666.67.
      {"H 15", 'H', 15, 51584, 31086, 12, 12, 86, 1666.67, 20666.67, 1},
      // June year-end, 15 February 1986 (fiscal month 8 of acrs_real_19:
      // .035) disposed in May of its year of acquisition: (5 - 2) / (6 - 2
      // + 0.5) x 3500.0000149 = 2333.33.
      {"19 June", 'R', 19, 21586, 51586, 6, 6, 86, 2333.33, 2333.33, 1},
  };
  for (const DisposalCase& c : cases) {
    ComputationInput in = acrs5(c.run_month, c.run_year);
    in.book.cost = 100000;
    in.book.life_years = c.life;
    in.asset.property_type = c.property_type;
    in.asset.acquisition_date = c.acquired;
    in.asset.disposal_date = c.disposed;
    in.company.fiscal_year_end_month = c.fye;
    const ComputationResult r = compute(in);
    ASSERT_FALSE(r.is_skipped()) << c.name;
    EXPECT_DOUBLE_EQ(r.ytd, c.ytd) << c.name;
    EXPECT_DOUBLE_EQ(r.total, c.total) << c.name;
    EXPECT_EQ(r.disposal_state, c.disposal_state) << c.name;
    EXPECT_EQ(r.disposal_marker, '*') << c.name;
  }
}

TEST_F(RecoveryTables, LowIncomeHousing) {
  // "I" on housing of 2 April 1985, cost 180000: acrs_lowinc_15 row 4 (.1,
  // .12): 18000.00027 -> 18000, 21599.99952 -> 21600. Option "N" after 82
  // takes half a credit of 0: the basis keeps its amount and is not marked.
  ComputationInput in = acrs5(12, 86, 18000);
  in.book.method_code = 'I';
  in.book.cost = 180000;
  in.book.life_years = 15;
  in.asset.acquisition_date = 40285;
  in.asset.property_type = 'H';
  in.asset.itc_option = 'N';
  const ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.basis, 180000);
  EXPECT_EQ(r.basis_marker, ' ');
  EXPECT_DOUBLE_EQ(r.ytd, 21600);
  EXPECT_DOUBLE_EQ(r.total, 39600);
}

TEST_F(RecoveryTables, StraightLineTableUnlistedLifeFallsToTheLastChoice) {
  // "T" personal, life 7: sl_hy_45, .011 in year 1: 110 on 10000.
  ComputationInput in = acrs5(12, 84);
  in.book.method_code = 'T';
  in.book.life_years = 7;
  EXPECT_DOUBLE_EQ(compute(in).total, 110);
}

TEST_F(RecoveryTables, PersonalCostRecoveryOfAnUnlistedLifeGetsNothing) {
  ComputationInput in = acrs5(12, 86);
  in.book.life_years = 7;
  const ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.total, 0);
  EXPECT_DOUBLE_EQ(r.ytd, 0);
}

// The automobile of 1 July 1984, basis 20000, 3-year table .25, .38, .37:
// 5000, 7600, 7400 held to 4000, 6000, 6000; year 4 takes the rest.
TEST_F(RecoveryTables, AutomobileOfJuly1984) {
  const YearCase cases[] = {
      {12, 84, 0, 4000, 4000, 4000, 1284},
      {12, 85, 4000, 6000, 10000, 6000, 1285},
      {12, 86, 10000, 6000, 16000, 6000, 1286},
      // Year 4, past the life: the previous 6000 held to the 4000 left.
      {12, 87, 16000, 4000, 20000, 4000, 1287},
      // Half of year 2: 6/12 x 6000.
      {6, 85, 4000, 3000, 7000, 3000, 685},
  };
  for (const YearCase& c : cases) {
    ComputationInput in = acrs5(c.month, c.year, c.stored_total);
    in.book.method_code = 'L';
    in.book.cost = 20000;
    in.book.life_years = 3;
    in.asset.acquisition_date = 70184;
    const ComputationResult r = compute(in);
    ASSERT_FALSE(r.is_skipped()) << c.year;
    EXPECT_DOUBLE_EQ(r.ytd, c.ytd) << c.month << "/" << c.year;
    EXPECT_DOUBLE_EQ(r.total, c.total) << c.month << "/" << c.year;
    EXPECT_DOUBLE_EQ(r.run, c.run) << c.month << "/" << c.year;
  }
}

TEST_F(RecoveryTables, AutomobileFirstYearSharesItsLimitWithSection179) {
  // Cost 20000, Section 179 1000: basis 19000, .25 x 19000 = 4750, held to
  // 4000 and, with the 1000, to 3000.
  ComputationInput in = acrs5(12, 84);
  in.book.method_code = 'L';
  in.book.cost = 20000;
  in.book.life_years = 3;
  in.book.sec179_or_salvage = 1000;
  in.asset.acquisition_date = 70184;
  ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.basis, 19000);
  EXPECT_EQ(r.basis_marker, '#');
  EXPECT_DOUBLE_EQ(r.ytd, 3000);
  // A Section 179 amount above the limit leaves no first-year depreciation.
  in.book.sec179_or_salvage = 5000;
  r = compute(in);
  EXPECT_DOUBLE_EQ(r.ytd, 0);
}

TEST_F(RecoveryTables, AutomobileBeforeTheLimitsAndDisposed) {
  // 1 June 1984: no limits, 5000 in year 1.
  ComputationInput in = acrs5(12, 84);
  in.book.method_code = 'L';
  in.book.cost = 20000;
  in.book.life_years = 3;
  in.asset.acquisition_date = 60184;
  EXPECT_DOUBLE_EQ(compute(in).ytd, 5000);
  // Disposed in year 2: no year-to-date; run = accumulated - prior.
  in.run.as_of_year = 85;
  in.book.total_depreciation = 5000;
  in.asset.disposal_date = 30185;
  const ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.ytd, 0);
  EXPECT_DOUBLE_EQ(r.total, 5000);
  EXPECT_DOUBLE_EQ(r.run, 0);
  EXPECT_EQ(r.disposal_state, 2);
}

class UserTables : public RecoveryTables {
 protected:
  UserTables() {
    methods::UserTableLengths lengths{};
    lengths[0] = 3;  // table 1 ("0"): 3 years
    user_tables_ = methods::UserRateTables(lengths);
    user_tables_.set_rate(1, 1, 0.5f);
    user_tables_.set_rate(1, 2, 0.6f);  // 0.6f = 0.60000002384
    user_tables_.set_rate(1, 3, 0.3f);
  }

  static ComputationInput user(int as_of_month, int as_of_year, double stored_total = 0) {
    ComputationInput in = acrs5(as_of_month, as_of_year, stored_total);
    in.book.method_code = '0';
    in.book.life_years = 3;
    in.asset.acquisition_date = 11584;
    return in;
  }
};

TEST_F(UserTables, RatesAboveOneHundredPerCentStopAtTheBasisOnlyInPriorYears) {
  const YearCase cases[] = {
      {12, 84, 0, 5000, 5000, 5000, 1284},
      // Current year 2: 5000 + 6000.0002 -> 11000, no cap in the current year.
      {12, 85, 5000, 6000, 11000, 6000, 1285},
      // Half of year 2: 3000.000119 -> 3000.
      {6, 85, 5000, 3000, 8000, 3000, 685},
      // Year 2 as a prior year reaches the basis: stopped there.
      {12, 86, 11000, 0, 10000, -1000, 1286},
  };
  for (const YearCase& c : cases) {
    const ComputationResult r = compute(user(c.month, c.year, c.stored_total));
    ASSERT_FALSE(r.is_skipped()) << c.year;
    EXPECT_DOUBLE_EQ(r.ytd, c.ytd) << c.month << "/" << c.year;
    EXPECT_DOUBLE_EQ(r.total, c.total) << c.month << "/" << c.year;
    EXPECT_DOUBLE_EQ(r.run, c.run) << c.month << "/" << c.year;
  }
}

TEST_F(UserTables, LastTableYearCompleteTakesWhatIsLeft) {
  // Rates .5, .3, .3: 5000 + 3000 = 8000 after two years; year 3 (the
  // table's last) complete through December takes the 2000 left.
  user_tables_.set_rate(1, 2, 0.3f);
  const ComputationResult r = compute(user(12, 86, 8000));
  EXPECT_DOUBLE_EQ(r.ytd, 2000);
  EXPECT_DOUBLE_EQ(r.total, 10000);
  // Through June it is half of 3000.0001: 1500.
  EXPECT_DOUBLE_EQ(compute(user(6, 86, 8000)).ytd, 1500);
  // The year after the table: completed to the basis, no year-to-date.
  const ComputationResult after = compute(user(12, 87, 10000));
  EXPECT_DOUBLE_EQ(after.total, 10000);
  EXPECT_DOUBLE_EQ(after.ytd, 0);
}

TEST_F(UserTables, BonusAndSalvage) {
  // Flag "Y": bonus 20 % of 10000 = 2000 (the cap); salvage 1000: basis
  // 9000, base 7000; year 1: 2000 + .5 x 7000 = 5500.
  ComputationInput in = user(12, 84);
  in.book.listed_or_bonus = 'Y';
  in.book.sec179_or_salvage = 1000;
  ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.basis, 9000);
  EXPECT_EQ(r.basis_marker, '#');
  EXPECT_DOUBLE_EQ(r.section179, 0);  // a user table reads a salvage value
  EXPECT_DOUBLE_EQ(r.ytd, 5500);
  EXPECT_DOUBLE_EQ(r.total, 5500);
  // Cost 5000: bonus 1000, base 4000: 1000 + 2000.
  in.book.cost = 5000;
  in.book.sec179_or_salvage = 0;
  r = compute(in);
  EXPECT_DOUBLE_EQ(r.total, 3000);
}

TEST_F(UserTables, UndefinedTableSkipsTheAsset) {
  ComputationInput in = user(12, 84);
  in.book.method_code = '1';  // table 2, length 0
  EXPECT_EQ(compute(in).skipped, SkipReason::kUserTableNotDefined);
}

// A June year-end: the fiscal year runs July to June, so the 5-year asset
// of 15 September 1984 (fiscal month 3) has its first recovery year in
// 7/84..6/85 and its second in 7/85..6/86.
TEST_F(RecoveryTables, JuneYearEndSplitsTheScheduleAtTheFiscalYear) {
  const YearCase cases[] = {
      // 3/86: L = 85, P = 85 - 84 + 1 - 1 = 1 (1500), then 3 + 12 - 6 = 9
      // months of year 2: 9/12 x 2199.9999881 = 1649.9999911 -> 1650.
      {3, 86, 1500, 1650, 3150, 1650, 386},
      // 6/86 closes year 2: 12 of 12 months.
      {6, 86, 1500, 2200, 3700, 2200, 686},
      // 7/86 opens year 3: L = 86, P = 2 (3700); 1/12 x 2099.9999344 =
      // 174.9999945 -> 175.
      {7, 86, 3700, 175, 3875, 175, 786},
  };
  for (const YearCase& c : cases) {
    ComputationInput in = acrs5(c.month, c.year, c.stored_total);
    in.asset.acquisition_date = 91584;
    in.company.fiscal_year_end_month = 6;
    const ComputationResult r = compute(in);
    ASSERT_FALSE(r.is_skipped()) << c.month << "/" << c.year;
    EXPECT_DOUBLE_EQ(r.ytd, c.ytd) << c.month << "/" << c.year;
    EXPECT_DOUBLE_EQ(r.total, c.total) << c.month << "/" << c.year;
    EXPECT_DOUBLE_EQ(r.run, c.run) << c.month << "/" << c.year;
    EXPECT_EQ(r.last_dep_date_new, c.last_run) << c.month << "/" << c.year;
  }
}

// The adjustment pass and the run after it, for the same June year-end
// asset. 2000 was booked through 9/85; the pass recomputes to 9/85 with no
// adjustment: 1500 + 3/12 x 2199.9999881 (549.9999970 -> 550) = 2050, so
// the new adjustment is 2000 - 2050 = -50 and the last run 9/85. The run of
// 3/86 adds the -50 in loop year 1 (label L + 1 = 86, above 85): -50 + 1500
// + 1650 = 3100, the booked 2000 plus the 1100 of 10/85..3/86.
TEST_F(RecoveryTables, AdjustmentPassThenTheNextRunContinueFromTheBookedTotal) {
  ComputationInput pass = acrs5(3, 88, 2000);
  pass.asset.acquisition_date = 91584;
  pass.company.fiscal_year_end_month = 6;
  pass.run.adjustment_pass = true;
  pass.book.adjustment_date = 985;
  pass.book.last_dep_date = 1287;
  const ComputationResult p = compute(pass);
  ASSERT_FALSE(p.is_skipped());
  EXPECT_DOUBLE_EQ(p.total, 2050);
  ASSERT_TRUE(p.adjustment_amount_new.has_value());
  EXPECT_DOUBLE_EQ(*p.adjustment_amount_new, -50);
  EXPECT_EQ(p.last_dep_date_new, 985);

  ComputationInput next = pass;
  next.run.adjustment_pass = false;
  next.run.as_of_month = 3;
  next.run.as_of_year = 86;
  next.book.adjustment_amount = *p.adjustment_amount_new;
  next.book.last_dep_date = p.last_dep_date_new;
  const ComputationResult r = compute(next);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.total, 3100);
  EXPECT_DOUBLE_EQ(r.ytd, 1650);
  EXPECT_DOUBLE_EQ(r.run, 1100);
  EXPECT_EQ(r.under_depreciation_marker, ' ');
  EXPECT_EQ(r.last_dep_date_new, 386);
}

// A September year-end: real property of 15 November 1985 is in fiscal
// month 2 (acrs_real_19 row 2: .081, .085) and its first recovery year is
// 10/85..9/86.
TEST_F(RecoveryTables, RealPropertyPlacedInServiceAfterASeptemberYearEnd) {
  ComputationInput in = acrs5(12, 86, 8100);
  in.book.cost = 100000;
  in.book.life_years = 19;
  in.asset.acquisition_date = 111585;
  in.asset.property_type = 'R';
  in.company.fiscal_year_end_month = 9;
  // 12/86: L = 86, P = 86 - 85 + 1 - 1 = 1: 8100.0000238 -> 8100; then 3
  // months of year 2: 3/12 x 8500.0000894 = 2125.0000224 -> 2125.
  ComputationResult r = compute(in);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.total, 10225);
  EXPECT_DOUBLE_EQ(r.ytd, 2125);

  // Disposed 20 February 1987, run 3/87: the as-of date becomes 2/87 with
  // L = 86, the run's own year. 2 + 12 - 9 = 5 months less half a month for
  // a 19-year life: 4.5/12 x 8500.0000894 = 3187.5000335 -> 3187.50, taken
  // whole (no cap) and as year-to-date; the last run is the disposal month.
  in.asset.disposal_date = 22087;
  in.run.as_of_month = 3;
  in.run.as_of_year = 87;
  r = compute(in);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.ytd, 3187.5);
  EXPECT_DOUBLE_EQ(r.total, 11287.5);
  EXPECT_DOUBLE_EQ(r.run, 3187.5);
  EXPECT_EQ(r.disposal_marker, '*');
  EXPECT_EQ(r.disposal_state, 2);
  EXPECT_EQ(r.last_dep_date_new, 287);
}

}  // namespace
}  // namespace veldar::deprun::compute

namespace veldar::deprun::compute {
namespace {

// FIXLIFE's rule 3 asks whether recovery ends in the current fiscal year.
// The 5-year "A" asset of 15 September 1984 under a June year-end has
// E = 12 x 84 + 60 + 9 = 1077, moved to E - M + 1 = 1075 (July 1989) with
// fiscal month M = 3. Booked at its basis of 10000 with an adjustment of
// -500 made at 6/86, a run anywhere in the fiscal year 7/89..6/90 (month
// indices 1075..1086) takes rule 3: the total stays at the basis and the
// year-to-date shows the 500. A run of 3/90 lies in that fiscal year as
// much as one of 9/89 does.
TEST_F(RecoveryTables, EndOfRecoveryIsJudgedByTheFiscalYearOfTheRun) {
  for (int month_year : {989, 1289, 390, 690}) {
    ComputationInput in = acrs5(month_year / 100, month_year % 100, 10000);
    in.asset.acquisition_date = 91584;
    in.company.fiscal_year_end_month = 6;
    in.book.adjustment_amount = -500;
    in.book.adjustment_date = 686;
    in.book.last_dep_date = 689;
    const ComputationResult r = compute(in);
    ASSERT_FALSE(r.is_skipped()) << month_year;
    EXPECT_DOUBLE_EQ(r.total, 10000) << month_year;
    EXPECT_DOUBLE_EQ(r.ytd, 500) << month_year;
    EXPECT_DOUBLE_EQ(r.run, 0) << month_year;
    EXPECT_EQ(r.under_depreciation_marker, '*') << month_year;
  }
}

}  // namespace
}  // namespace veldar::deprun::compute
