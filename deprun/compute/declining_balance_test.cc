// The declining-balance family through the whole computation, with amounts
// worked by hand from the rules (working in the comments).
#include "deprun/compute/declining_balance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deprun/compute/compute_asset.h"

namespace veldar::deprun::compute {
namespace {

class DecliningBalance : public ::testing::Test {
 protected:
  ComputationResult compute(const ComputationInput& in) const {
    return compute_asset(in, RateSources{tables_, user_tables_});
  }

  // A calendar-year company's personal asset.
  static ComputationInput asset(char method, int life, double cost, double acquired) {
    ComputationInput in;
    in.book.cost = cost;
    in.book.method_code = method;
    in.book.life_years = life;
    in.asset.acquisition_date = acquired;
    in.asset.property_type = 'P';
    in.company.fiscal_year_end_month = 12;
    return in;
  }

  static ComputationInput as_of(ComputationInput in, int month, int year) {
    in.run.as_of_month = month;
    in.run.as_of_year = year;
    return in;
  }

  // Final runs at every December from `first_year` on, the written values
  // read back by the next run.
  std::vector<ComputationResult> december_runs(ComputationInput in, int first_year,
                                               int years) const {
    std::vector<ComputationResult> out;
    for (int year = first_year; year < first_year + years; ++year) {
      const ComputationResult r = compute(as_of(in, 12, year));
      out.push_back(r);
      if (r.is_skipped()) return out;
      in.book.total_depreciation = r.total;
      in.book.ytd_depreciation = r.ytd;
      in.book.last_dep_date = r.last_dep_date_new;
      if (r.mid_quarter_flag_new) in.asset.mid_quarter_flag = *r.mid_quarter_flag_new;
    }
    return out;
  }

  static std::string marker(const ComputationResult& r) { return r.switch_marker; }

  methods::RateTables tables_ = methods::RateTables::for_depreciation_run();
  methods::UserRateTables user_tables_;
};

TEST_F(DecliningBalance, JanuaryAcquisitionCountsHalfAYearInTheRemainingMonths) {
  // 5-year "Z" of 10,000 bought in January: 2,000, 3,200, 1,920. Year 4 has
  // 28.80 % left: declining 1,152.00, straight line over the 30 months left
  // after a half first year 1,152.00. Counting the twelve months held in
  // year 1 would leave 24 months and give 1,440.00.
  const auto runs = december_runs(asset('Z', 5, 10000, 11090), 90, 7);
  const double ytd[] = {2000, 3200, 1920, 1152, 1152, 576, 0};
  const double total[] = {2000, 5200, 7120, 8272, 9424, 10000, 10000};
  for (int i = 0; i < 7; ++i) {
    ASSERT_FALSE(runs[i].is_skipped());
    EXPECT_DOUBLE_EQ(runs[i].ytd, ytd[i]) << "year " << i + 1;
    EXPECT_DOUBLE_EQ(runs[i].total, total[i]) << "year " << i + 1;
  }
  EXPECT_EQ(marker(runs[4]), "*R");
  EXPECT_DOUBLE_EQ(runs[6].run, 0);
}

TEST_F(DecliningBalance, PartOfTheYearOfAcquisitionSpreadsTheHalfYearOverTheMonthsHeld) {
  // Bought in April: the half-year 2,000.00 spread over April to December,
  // nine months; through June three of them.
  const ComputationResult r = compute(as_of(asset('Z', 5, 10000, 40190), 6, 90));
  EXPECT_DOUBLE_EQ(r.ytd, 666.67);
  EXPECT_DOUBLE_EQ(r.total, 666.67);
  EXPECT_EQ(r.basis_marker, ' ');
}

TEST_F(DecliningBalance, CurrentYearThroughTheAsOfMonth) {
  // Year 3 of a 5-year "Z": 19.20 % of 10,000 a year, through May 5/12.
  ComputationInput in = as_of(asset('Z', 5, 10000, 11090), 5, 92);
  in.book.total_depreciation = 5200;
  in.book.last_dep_date = 1291;
  const ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.ytd, 800);
  EXPECT_DOUBLE_EQ(r.total, 6000);
  EXPECT_DOUBLE_EQ(r.run, 800);
  EXPECT_EQ(r.last_dep_date_new, 592);
}

TEST_F(DecliningBalance, AutomobileHeldToTheYearlyLimits) {
  // A car of 1988 (the caps of 1987 and 1988). Basis 30,000: 6,000 -> 2,560;
  // 10,976 -> 4,100; 9,336 -> 2,450; then 1,475 a year, past the life too,
  // until the 240.00 left after 1,475 x 14 years: 2,560 + 4,100 + 2,450 +
  // 14 x 1,475 = 29,760.
  ComputationInput in = asset('Z', 5, 30000, 11088);
  in.book.listed_or_bonus = 'A';
  const auto runs = december_runs(in, 88, 19);
  std::vector<double> ytd = {2560, 4100, 2450};
  for (int i = 0; i < 14; ++i) ytd.push_back(1475);
  ytd.push_back(240);
  ytd.push_back(0);
  for (std::size_t i = 0; i < ytd.size(); ++i) {
    ASSERT_FALSE(runs[i].is_skipped());
    EXPECT_DOUBLE_EQ(runs[i].ytd, ytd[i]) << "year " << i + 1;
  }
  EXPECT_DOUBLE_EQ(runs[16].total, 29760);
  EXPECT_DOUBLE_EQ(runs[17].total, 30000);
  EXPECT_DOUBLE_EQ(runs[18].total, 30000);
}

TEST_F(DecliningBalance, AutomobileSoldInTheYearOfAcquisitionKeepsItsLimit) {
  // Basis 30,000, bought in March 1988 and sold in September: 7 months of
  // 40 %, 7,000.00, held to the first-year 2,560 and halved for the year of
  // disposal: 1,280.00. Half a year of 40 % of the basis (6,000.00) would
  // pass the limit the year is held to.
  ComputationInput in = as_of(asset('Z', 5, 30000, 31088), 12, 88);
  in.book.listed_or_bonus = 'A';
  in.asset.disposal_date = 91088;
  const ComputationResult r = compute(in);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_EQ(r.disposal_marker, '*');
  EXPECT_DOUBLE_EQ(r.ytd, 1280);
  EXPECT_DOUBLE_EQ(r.total, 1280);
}

TEST_F(DecliningBalance, AutomobileFirstYearSharesItsLimitWithSection179) {
  // 2,000 of Section 179 leaves 560 of the 2,560 for the first year (1988).
  ComputationInput in = as_of(asset('Z', 5, 30000, 11088), 12, 88);
  in.book.listed_or_bonus = 'A';
  in.book.sec179_or_salvage = 2000;
  const ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.basis, 28000);
  EXPECT_EQ(r.basis_marker, '#');
  EXPECT_DOUBLE_EQ(r.ytd, 560);
  EXPECT_DOUBLE_EQ(r.section179, 2000);
}

TEST_F(DecliningBalance, BookDigitOneNeverSwitchesAndShowsStarN) {
  // 5-year "Z" without the switch: 2,000, 3,200, 1,920, 1,152, then 40 % of
  // what is left: 691.20 (straight line would give 1,152.00), 414.72
  // (straight line 2,073.60), 248.83.
  ComputationInput in = asset('Z', 5, 10000, 11090);
  in.book.book_digit = '1';
  const auto runs = december_runs(in, 90, 7);
  const double ytd[] = {2000, 3200, 1920, 1152, 691.20, 414.72, 248.83};
  for (int i = 0; i < 7; ++i) {
    ASSERT_FALSE(runs[i].is_skipped());
    EXPECT_DOUBLE_EQ(runs[i].ytd, ytd[i]) << "year " << i + 1;
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(marker(runs[i]), "  ") << "year " << i + 1;
  for (int i = 4; i < 6; ++i) EXPECT_EQ(marker(runs[i]), "*N") << "year " << i + 1;
  // Past the life there are no months left for straight line: the year
  // compares with the last straight-line amount, which a book that never
  // switches has not computed in its prior years.
  EXPECT_EQ(marker(runs[6]), "  ");
  EXPECT_DOUBLE_EQ(runs[6].total, 9626.75);
}

TEST_F(DecliningBalance, MidQuarterEndOfLifeCountsTheMonthsHeld) {
  // 5-year "Z" of 10,000 bought in January 1990 (quarter 1, twelve months
  // held) under the mid-quarter convention: 3,500.00, 2,600.00, 1,560.00,
  // then straight line 1,101.18 and 1,101.17, so 9,862.35 by December 1994
  // and 1,101.20 a year over the 1.5 months left. With the end-of-life
  // option the year after the life writes off once 12 - 12 = 0 months are
  // reached: in January 1995 already, the 137.65 left (one month would be
  // 91.77).
  ComputationInput in = as_of(asset('Z', 5, 10000, 11590), 1, 95);
  in.company.end_of_life_writeoff = 'Y';
  in.asset.mid_quarter_flag = 'M';
  in.book.total_depreciation = 9862.35;
  in.book.last_dep_date = 1294;
  const ComputationResult r = compute(in);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.ytd, 137.65);
  EXPECT_DOUBLE_EQ(r.total, 10000);
  EXPECT_EQ(r.end_of_recovery_marker, '*');

  in.company.end_of_life_writeoff = 'N';
  const ComputationResult kept = compute(in);
  EXPECT_DOUBLE_EQ(kept.ytd, 91.77);
  EXPECT_DOUBLE_EQ(kept.total, 9954.12);
}

TEST_F(DecliningBalance, CapAtTheBasisInEveryYear) {
  // "C" at 200 % over 5 years, cost 10,000, salvage 5,000 (basis 5,000),
  // book digit "1" (no switch, so no marker): 2,000.00 in year 1; year 2's
  // 40 % of 8,000 would pass the basis, 3,000.00 completes it. In year 3
  // the recomputed year 2 stops at the basis: nothing more. Without the
  // cap in the prior years year 2 would stand at 5,200.00 and year 3's
  // year-to-date would come out at 5,000 - 5,200 = -200.00.
  ComputationInput in = asset('C', 5, 10000, 11590);
  in.book.db_percent = 200;
  in.book.sec179_or_salvage = 5000;
  in.book.book_digit = '1';
  const auto runs = december_runs(in, 90, 3);
  const double ytd[] = {2000, 3000, 0};
  const double total[] = {2000, 5000, 5000};
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(runs[i].is_skipped());
    EXPECT_DOUBLE_EQ(runs[i].ytd, ytd[i]) << "year " << i + 1;
    EXPECT_DOUBLE_EQ(runs[i].total, total[i]) << "year " << i + 1;
  }
  EXPECT_DOUBLE_EQ(runs[2].run, 0);

  // "D" with salvage 9,000 (basis 1,000) bought in January: a full year of
  // 40 % of cost is 4,000.00; the year of acquisition stops at the basis.
  ComputationInput d = as_of(asset('D', 5, 10000, 11590), 12, 90);
  d.book.db_percent = 200;
  d.book.sec179_or_salvage = 9000;
  const ComputationResult first = compute(d);
  EXPECT_DOUBLE_EQ(first.ytd, 1000);
  EXPECT_DOUBLE_EQ(first.total, 1000);
}

TEST_F(DecliningBalance, StraightLineAfterTheSwitchSpreadsTheBasisLeft) {
  // "U" at 150 % on personal property in book 5, cost 10,000, the field
  // 9,000 read as salvage there (no Section 179, basis 10,000): 1,500.00,
  // 2,550.00, 1,785.00; year 4 switches (straight line 4,165 / 30 x 12 =
  // 1,666.00 against 1,249.50). What is left is then spread over the
  // months that remain: 2,499 / 18 x 12 = 1,666.00, then 833.00 completes
  // the basis. Spreading cost less salvage less the 7,501.00 taken,
  // -6,501.00, would book -4,334.00 in year 5.
  ComputationInput in = asset('U', 5, 10000, 11590);
  in.book.sec179_or_salvage = 9000;
  in.run.book_number = 5;
  const auto runs = december_runs(in, 90, 6);
  const double ytd[] = {1500, 2550, 1785, 1666, 1666, 833};
  const double total[] = {1500, 4050, 5835, 7501, 9167, 10000};
  for (int i = 0; i < 6; ++i) {
    ASSERT_FALSE(runs[i].is_skipped());
    EXPECT_DOUBLE_EQ(runs[i].ytd, ytd[i]) << "year " << i + 1;
    EXPECT_DOUBLE_EQ(runs[i].total, total[i]) << "year " << i + 1;
  }
  EXPECT_EQ(marker(runs[3]), "*R");

  // The same under the mid-quarter convention (January, quarter 1):
  // 2,625.00, 2,212.50; year 3 switches at 5,162.50 / 37.5 x 12 = 1,652.00
  // against 1,548.75, in its own run and when the next run recomputes it.
  // Spreading cost less salvage in the current year would not switch
  // (-1,228.00) and book 1,548.75, which the next run would restate.
  in.asset.mid_quarter_flag = 'M';
  const auto quarter = december_runs(in, 90, 4);
  const double quarter_ytd[] = {2625, 2212.50, 1652, 1652};
  const double quarter_total[] = {2625, 4837.50, 6489.50, 8141.50};
  for (int i = 0; i < 4; ++i) {
    ASSERT_FALSE(quarter[i].is_skipped());
    EXPECT_DOUBLE_EQ(quarter[i].ytd, quarter_ytd[i]) << "year " << i + 1;
    EXPECT_DOUBLE_EQ(quarter[i].total, quarter_total[i]) << "year " << i + 1;
  }
  EXPECT_EQ(marker(quarter[2]), "*R");
}

TEST_F(DecliningBalance, EndOfLifeOptionWritesOffInTheYearTheLifeEnds) {
  // "D" at 150 % over 5 years from 1 July 1990, book digit "1": 1,500.00,
  // 2,550.00, 1,785.00, 1,249.50, 874.65, so 7,959.15 by December 1994.
  // The life ends in June 1995: from then on the option writes the 2,040.85
  // left off; in May the year runs on at 612.255 a year (5/12: 255.11).
  ComputationInput in = asset('D', 5, 10000, 70190);
  in.book.db_percent = 150;
  in.book.book_digit = '1';
  in.company.end_of_life_writeoff = 'Y';
  in.book.total_depreciation = 7959.15;
  in.book.last_dep_date = 1294;

  const ComputationResult may = compute(as_of(in, 5, 95));
  EXPECT_DOUBLE_EQ(may.ytd, 255.11);
  EXPECT_DOUBLE_EQ(may.total, 8214.26);
  EXPECT_EQ(may.end_of_recovery_marker, ' ');

  const ComputationResult june = compute(as_of(in, 6, 95));
  EXPECT_DOUBLE_EQ(june.ytd, 2040.85);
  EXPECT_DOUBLE_EQ(june.total, 10000);
  EXPECT_DOUBLE_EQ(june.run, 2040.85);
  EXPECT_EQ(june.end_of_recovery_marker, '*');

  // Without the option June earns 6/12 of 612.255.
  in.company.end_of_life_writeoff = 'N';
  const ComputationResult kept = compute(as_of(in, 6, 95));
  EXPECT_DOUBLE_EQ(kept.ytd, 306.13);
  EXPECT_DOUBLE_EQ(kept.total, 8265.28);

  // The year after, the option holds the total at the basis.
  in.company.end_of_life_writeoff = 'Y';
  in.book.total_depreciation = 10000;
  in.book.last_dep_date = 1295;
  const ComputationResult next = compute(as_of(in, 12, 96));
  EXPECT_DOUBLE_EQ(next.total, 10000);
  EXPECT_DOUBLE_EQ(next.ytd, 0);
  EXPECT_DOUBLE_EQ(next.run, 0);
}

TEST_F(DecliningBalance, MonthsHeldUnderMethodD) {
  // "D" at 200 % over 5 years, 12,000: 40 % a year by the months held; a
  // month of acquisition after the 15th does not count.
  struct Case {
    double acquired;
    int month;
    int year;
    double stored;
    double ytd;
    double total;
  };
  const Case cases[] = {
      {31690, 3, 90, 0, 0, 0},         // the 16th: March earns nothing
      {31690, 12, 90, 0, 3600, 3600},  // April to December, 9/12
      {31590, 12, 90, 0, 4000, 4000},  // the 15th: March counts, 10/12
      // Year 2: 40 % of the 8,400 left (straight line over the 51 months
      // left, 1,976.47, is less).
      {31690, 12, 91, 3600, 3360, 6960},
      {121690, 12, 90, 0, 0, 0},        // the 16th of the year-end month
      {121690, 12, 91, 0, 4800, 4800},  // nothing for year 1, then a full year
  };
  for (const Case& c : cases) {
    ComputationInput in = as_of(asset('D', 5, 12000, c.acquired), c.month, c.year);
    in.book.db_percent = 200;
    in.book.total_depreciation = c.stored;
    if (c.stored != 0) in.book.last_dep_date = 1290;
    const ComputationResult r = compute(in);
    ASSERT_FALSE(r.is_skipped()) << c.acquired;
    EXPECT_DOUBLE_EQ(r.ytd, c.ytd) << c.acquired << " " << c.month << "/" << c.year;
    EXPECT_DOUBLE_EQ(r.total, c.total) << c.acquired << " " << c.month << "/" << c.year;
  }
}

TEST_F(DecliningBalance, MethodCWithSalvageAndBonusSwitchesWhenTheBasisIsNear) {
  // "C" at 200 % over 5 years, cost 10,000, salvage 1,000 (basis 9,000),
  // bonus 2,000 (20 % of cost). Year 1 from April: half a year of 40 % of
  // the 8,000 left, 1,600.00, on top of the bonus. Then 40 % of cost less
  // what is taken: 2,560.00, 1,536.00, 921.60; in year 5 40 % (552.96)
  // would pass the basis, so straight line over the 18 months left:
  // 382.40 / 18 x 12 = 254.93 ("*R"); year 6 the 127.47 left.
  ComputationInput in = asset('C', 5, 10000, 40190);
  in.book.db_percent = 200;
  in.book.sec179_or_salvage = 1000;
  in.book.listed_or_bonus = 'Y';
  const auto runs = december_runs(in, 90, 6);
  const double ytd[] = {3600, 2560, 1536, 921.60, 254.93, 127.47};
  const double total[] = {3600, 6160, 7696, 8617.60, 8872.53, 9000};
  for (int i = 0; i < 6; ++i) {
    ASSERT_FALSE(runs[i].is_skipped());
    EXPECT_DOUBLE_EQ(runs[i].ytd, ytd[i]) << "year " << i + 1;
    EXPECT_DOUBLE_EQ(runs[i].total, total[i]) << "year " << i + 1;
    EXPECT_DOUBLE_EQ(runs[i].basis, 9000);
  }
  EXPECT_EQ(runs[0].basis_marker, '#');
  // The second run finds year 1 as booked: half a year on cost less the
  // bonus. Half a year on the whole cost (2,000.00) would restate the closed
  // year 1 at 4,000.00.
  EXPECT_DOUBLE_EQ(runs[1].total - runs[1].ytd, runs[0].total);
  EXPECT_EQ(marker(runs[3]), "  ");
  EXPECT_EQ(marker(runs[4]), "*R");

  // Through June of year 1: three of the nine months' 1,600.00, and the
  // bonus.
  const ComputationResult june = compute(as_of(in, 6, 90));
  EXPECT_DOUBLE_EQ(june.ytd, 2533.33);
  EXPECT_DOUBLE_EQ(june.total, 2533.33);
}

TEST_F(DecliningBalance, TaxPreferenceOnPersonalPropertyAt150PerCent) {
  // "U" over 5 years: 30 % a year on cost less Section 179 (9,000):
  // half a year 1,350.00, then 30 % of 7,650.00 = 2,295.00.
  ComputationInput in = asset('U', 5, 10000, 11090);
  in.book.db_percent = 200;  // not used: "U" is 150 per cent
  in.book.sec179_or_salvage = 1000;
  const auto runs = december_runs(in, 90, 2);
  EXPECT_DOUBLE_EQ(runs[0].ytd, 1350);
  EXPECT_DOUBLE_EQ(runs[1].ytd, 2295);
  EXPECT_DOUBLE_EQ(runs[1].total, 3645);
  EXPECT_DOUBLE_EQ(runs[1].basis, 9000);
  EXPECT_EQ(runs[1].basis_marker, '#');
}

TEST_F(DecliningBalance, LateLuxuryAutomobileIsModifiedRecoveryAt200PerCent) {
  ComputationInput in = as_of(asset('L', 5, 10000, 11090), 12, 90);
  in.book.db_percent = 150;
  EXPECT_DOUBLE_EQ(compute(in).ytd, 2000);
}

TEST_F(DecliningBalance, MidQuarterDisposalInTheYearOfAcquisitionUsesDispcalc) {
  // 5-year "Z" of 10,000 bought in February (quarter 1), sold in November
  // (quarter 4): three quarters x 0.25 x 40 % = 3,000.00 in a mid-quarter
  // run; without the convention half a year, 2,000.00. Sold in March,
  // within quarter 1: half a quarter, 500.00.
  struct Case {
    double disposed;
    char mid_quarter_code;
    double expected;
  };
  const Case cases[] = {{112090, 'M', 3000}, {112090, 'N', 2000}, {30590, 'M', 500}};
  for (const Case& c : cases) {
    ComputationInput in = as_of(asset('Z', 5, 10000, 21090), 12, 90);
    in.asset.disposal_date = c.disposed;
    in.run.mid_quarter_code = c.mid_quarter_code;
    const ComputationResult r = compute(in);
    ASSERT_FALSE(r.is_skipped());
    EXPECT_EQ(r.disposal_marker, '*');
    EXPECT_DOUBLE_EQ(r.ytd, c.expected) << c.disposed << c.mid_quarter_code;
    EXPECT_DOUBLE_EQ(r.total, c.expected) << c.disposed << c.mid_quarter_code;
  }
}

TEST_F(DecliningBalance, MidQuarterDisposalInALaterYearEarnsTheQuartersHeld) {
  // First quarter 1990: 35 %, then 26 % (3,500.00 and 2,600.00). Sold in
  // May 1992 (quarter 2): 40 % of the 3,900.00 left x 0.375 = 585.00.
  // Sold in the same quarter without the convention: half a year, 780.00.
  ComputationInput in = as_of(asset('Z', 5, 10000, 21090), 12, 92);
  in.asset.disposal_date = 51092;
  in.book.total_depreciation = 6100;
  in.book.last_dep_date = 1291;
  in.asset.mid_quarter_flag = 'M';
  const ComputationResult r = compute(in);
  EXPECT_DOUBLE_EQ(r.ytd, 585);
  EXPECT_DOUBLE_EQ(r.total, 6685);

  // The half-year asset has 20 % and 32 % behind it: 40 % of 4,800.00 / 2.
  in.asset.mid_quarter_flag = ' ';
  in.book.total_depreciation = 5200;
  const ComputationResult half = compute(in);
  EXPECT_DOUBLE_EQ(half.ytd, 960);
  EXPECT_DOUBLE_EQ(half.total, 6160);
}

TEST_F(DecliningBalance, MidQuarterDisposalAfterTheSwitchTakesTheStraightLineAmount) {
  // First quarter 1990: 3,500.00, 2,600.00, 1,560.00, then straight line
  // from year 4 (1,101.18; 8,761.18 by December 1993) and 1,238.82 / 13.5
  // x 12 = 1,101.17 for year 5. Sold in February 1994: once switched the
  // year of disposal takes that amount unchanged.
  ComputationInput in = as_of(asset('Z', 5, 10000, 21090), 12, 94);
  in.asset.disposal_date = 21094;
  in.asset.mid_quarter_flag = 'M';
  in.book.total_depreciation = 8761.18;
  in.book.last_dep_date = 1293;
  const ComputationResult r = compute(in);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_EQ(r.disposal_marker, '*');
  EXPECT_EQ(marker(r), "*R");
  EXPECT_DOUBLE_EQ(r.ytd, 1101.17);
  EXPECT_DOUBLE_EQ(r.total, 9862.35);
  EXPECT_DOUBLE_EQ(r.run, 1101.17);
}

TEST_F(DecliningBalance, DisposalInTheYearOfAcquisitionWithoutTheConvention) {
  // 5-year books of 12,000 at 200 % (40 % a year), run at December 1990.
  struct Case {
    char method;
    double acquired;
    double disposed;
    double ytd;
  };
  const Case cases[] = {
      // "D": March to August, less August (sold by the 15th): 5/12 of 4,800.
      {'D', 31090, 81090, 2000},
      // "C" and "Z": half a year, 2,400.
      {'C', 32090, 82090, 2400},
      {'Z', 32090, 82090, 2400},
      // "C" bought after the 15th and sold after it in the same month: no
      // month at all, nothing.
      {'C', 82090, 82590, 0},
      // A disposal dated before the acquisition: no months held, nothing
      // (counting them would give -6/12 of 4,800).
      {'D', 82090, 31090, 0},
  };
  for (const Case& c : cases) {
    ComputationInput in = as_of(asset(c.method, 5, 12000, c.acquired), 12, 90);
    in.book.db_percent = 200;
    in.asset.disposal_date = c.disposed;
    const ComputationResult r = compute(in);
    ASSERT_FALSE(r.is_skipped()) << c.method;
    EXPECT_EQ(r.disposal_marker, '*') << c.method;
    EXPECT_DOUBLE_EQ(r.ytd, c.ytd) << c.method << " " << c.acquired;
    EXPECT_DOUBLE_EQ(r.total, c.ytd) << c.method << " " << c.acquired;
    EXPECT_DOUBLE_EQ(r.run, c.ytd) << c.method << " " << c.acquired;
  }
}

TEST_F(DecliningBalance, DisposalInAnEarlierFiscalYearThanTheRun) {
  // Sold in November 1990, the year it was bought, first run in March 1991:
  // the half year goes into the total, nothing into this year.
  ComputationInput in = as_of(asset('Z', 5, 10000, 21090), 3, 91);
  in.asset.disposal_date = 112090;
  const ComputationResult first_year = compute(in);
  EXPECT_DOUBLE_EQ(first_year.ytd, 0);
  EXPECT_DOUBLE_EQ(first_year.total, 2000);
  EXPECT_DOUBLE_EQ(first_year.run, 2000);

  // Bought January 1990, run through 1991 (5,200.00), sold May 1992, next
  // run December 1993: half of 1992's 1,920.00 into the total.
  in = as_of(asset('Z', 5, 10000, 11090), 12, 93);
  in.asset.disposal_date = 51092;
  in.book.total_depreciation = 5200;
  in.book.last_dep_date = 1291;
  const ComputationResult later = compute(in);
  EXPECT_DOUBLE_EQ(later.ytd, 0);
  EXPECT_DOUBLE_EQ(later.total, 6160);
  EXPECT_DOUBLE_EQ(later.run, 960);
}

TEST_F(DecliningBalance, ManualAdjustmentIsAddedOnceInTheYearItIsDated) {
  // 5-year "Z" of 10,000 from January 1990, 100.00 more booked. Dated
  // 12/91: added after year 2, year 3 is 40 % of 4,700.00. Dated 6/92: added
  // in year 3 from June on.
  struct Case {
    int adjustment_date;
    int month;
    double stored;
    double ytd;
    double total;
  };
  const Case cases[] = {
      {1291, 12, 5300, 1880, 7180},
      {692, 12, 5200, 1920, 7220},
      {692, 5, 5200, 800, 6000},
  };
  for (const Case& c : cases) {
    ComputationInput in = as_of(asset('Z', 5, 10000, 11090), c.month, 92);
    in.book.adjustment_amount = 100;
    in.book.adjustment_date = c.adjustment_date;
    in.book.total_depreciation = c.stored;
    in.book.last_dep_date = 1291;
    const ComputationResult r = compute(in);
    EXPECT_DOUBLE_EQ(r.ytd, c.ytd) << c.adjustment_date << " " << c.month;
    EXPECT_DOUBLE_EQ(r.total, c.total) << c.adjustment_date << " " << c.month;
  }
}

TEST_F(DecliningBalance, BasisByMethodAndBook) {
  // Cost 10,000, the Section 179 / salvage field 1,000, bought January 1990,
  // year 1 at December. "Z"/"U" take their rate on the basis, "D" on cost.
  struct Case {
    char method;
    int book;
    char itc_option;
    double basis;
    char marker;
    double ytd;
  };
  const Case cases[] = {
      // Credit "H" after 1986: cost less Section 179 less the 500 credit.
      {'Z', 1, 'H', 8500, '#', 1700},  {'Z', 2, 'H', 9000, '#', 1800},   // internal book: no credit
      {'U', 1, ' ', 9000, '#', 1350},  {'U', 2, ' ', 10000, ' ', 1500},  // internal book: cost
      {'U', 5, ' ', 10000, ' ', 1500},  // book 5 reads no Section 179 for "U"
      {'D', 1, ' ', 9000, '#', 4000},   // cost less salvage
      {'D', 2, ' ', 9000, '#', 4000},
  };
  for (const Case& c : cases) {
    ComputationInput in = as_of(asset(c.method, 5, 10000, 11090), 12, 90);
    in.book.db_percent = 200;
    in.book.sec179_or_salvage = 1000;
    in.asset.itc_option = c.itc_option;
    in.asset.itc_amount = 500;
    in.run.book_number = c.book;
    const ComputationResult r = compute(in);
    ASSERT_FALSE(r.is_skipped()) << c.method << c.book;
    EXPECT_DOUBLE_EQ(r.basis, c.basis) << c.method << c.book;
    EXPECT_EQ(r.basis_marker, c.marker) << c.method << c.book;
    EXPECT_DOUBLE_EQ(r.ytd, c.ytd) << c.method << c.book;
  }
}

TEST_F(DecliningBalance, ZeroLifeDividesByZeroAndSkips) {
  ComputationInput in = as_of(asset('D', 0, 10000, 11090), 12, 90);
  in.book.db_percent = 200;
  EXPECT_EQ(compute(in).skipped, SkipReason::kDivisionByZero);
}

}  // namespace
}  // namespace veldar::deprun::compute
