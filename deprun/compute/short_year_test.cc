// Short-year runs through the whole computation: the year's amount of a
// normal run as of the fiscal year's last month, times the months of the
// short year / 12. Amounts worked by hand in the comments.
#include "deprun/compute/short_year.h"

#include <gtest/gtest.h>

#include <span>

#include "deprun/compute/compute_asset.h"

namespace veldar::deprun::compute {
namespace {

struct Case {
  const char* name;
  ComputationInput in;
  double ytd, total, run;
  int last_run;  // the new last-run month
};

class ShortYear : public ::testing::Test {
 protected:
  ComputationResult compute(const ComputationInput& in) const {
    return compute_asset(in, RateSources{tables_, user_tables_});
  }

  // A calendar-year company's personal asset of 10,000.
  static ComputationInput asset(char method, int life, double acquired) {
    ComputationInput in;
    in.book.cost = 10000;
    in.book.method_code = method;
    in.book.life_years = life;
    in.asset.acquisition_date = acquired;
    in.asset.property_type = 'P';
    in.company.fiscal_year_end_month = 12;
    return in;
  }

  // A residential building of 110,000.00 over 27.5 years ("Z" 27 years and
  // 6 months): 4,000.00 a year.
  static ComputationInput building(double acquired) {
    ComputationInput in = asset('Z', 27, acquired);
    in.book.cost = 110000;
    in.book.life_months = 6;
    in.asset.property_type = 'R';
    return in;
  }

  // "D" at 200 per cent over 5 years: 0.4 of the remaining cost a year.
  static ComputationInput double_declining(double acquired) {
    ComputationInput in = asset('D', 5, acquired);
    in.book.db_percent = 200;
    return in;
  }

  // `total` stored by the runs through `last_run` (MMYY).
  static ComputationInput stored(ComputationInput in, double total, int last_run) {
    in.book.total_depreciation = total;
    in.book.last_dep_date = last_run;
    return in;
  }

  static ComputationInput disposed(ComputationInput in, double on) {
    in.asset.disposal_date = on;
    return in;
  }

  // A short-year run from `begin` (MMYY) through the as-of month.
  static ComputationInput short_year(ComputationInput in, int begin, int month, int year) {
    in.run.as_of_month = month;
    in.run.as_of_year = year;
    in.run.short_year = true;
    in.run.short_year_begin_mmyy = begin;
    return in;
  }

  // Each case computed and its figures checked; a skipped case ends the test.
  void expect_figures(std::span<const Case> cases) const {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const ComputationResult r = compute(c.in);
      ASSERT_FALSE(r.is_skipped()) << skip_reason_text(r.skipped);
      EXPECT_DOUBLE_EQ(r.ytd, c.ytd);
      EXPECT_NEAR(r.total, c.total, 1e-9);
      EXPECT_NEAR(r.run, c.run, 1e-9);
      EXPECT_EQ(r.last_dep_date_new, c.last_run);
    }
  }

  methods::RateTables tables_ = methods::RateTables::for_depreciation_run();
  methods::UserRateTables user_tables_;
};

TEST_F(ShortYear, TheYearsAmountTimesTheMonthsOfTheShortYear) {
  // "Z" 5 years from 15 January 1987: 2,000.00, 3,200.00, 1,920.00, then
  // 1,152.00 (Table A-1). Stored through 12/88: 5,200.00.
  const ComputationInput z = stored(asset('Z', 5, 11587), 5200, 1288);
  // The same asset disposed of on 15 October 1989: the half year of its
  // disposal, 6/12 x 1,920.00 = 960.00, then the proration.
  const ComputationInput z_disposed = disposed(z, 101589);
  // Stored through 12/89 by a normal run: 7,120.00.
  const ComputationInput z_1990 = stored(z, 7120, 1289);
  // Straight line "S" of 1 January 1987 over 5 years: 2,000.00 a year;
  // stored through 12/88: 4,000.00.
  const ComputationInput s = stored(asset('S', 5, 10187), 4000, 1288);
  // Cost recovery "A" 5 years of 15 March 1984 (15, 22, 21, 21, 21 per
  // cent): 2,100.00 in 1986; stored through 12/85: 3,700.00.
  const ComputationInput a = stored(asset('A', 5, 31584), 3700, 1285);

  const Case cases[] = {
      // 07/89-12/89, six months: 1,920.00 x 6/12.
      {"Z six months", short_year(z, 789, 12, 89), 960, 6160, 960, 1289},
      // 01/90-06/90 as of 06/90: half of the whole 1990 amount 1,152.00.
      {"Z first half of 1990", short_year(z_1990, 190, 6, 90), 576, 7696, 576, 690},
      // Disposed inside the short year: 960.00 x 6/12; the disposal month is
      // the last run.
      {"Z disposed", short_year(z_disposed, 789, 12, 89), 480, 5680, 480, 1089},
      // Placed in service 15 September 1989 inside the short year: the
      // half-year first amount 2,000.00 x 6/12.
      {"Z placed in service", short_year(asset('Z', 5, 91589), 789, 12, 89), 1000, 1000, 1000,
       1289},
      {"S six months", short_year(s, 789, 12, 89), 1000, 5000, 1000, 1289},
      // One month: 2,000.00 / 12 = 166.666..., 166.67.
      {"S one month", short_year(s, 1289, 12, 89), 166.67, 4166.67, 166.67, 1289},
      {"S twelve months", short_year(s, 189, 12, 89), 2000, 6000, 2000, 1289},
      // 12/88-12/89 is thirteen months (the selection lets it pass): the
      // year is not taken more than once.
      {"S thirteen months", short_year(s, 1288, 12, 89), 2000, 6000, 2000, 1289},
      // The recovery tables: 2,100.00 x 6/12.
      {"A six months", short_year(a, 786, 12, 86), 1050, 4750, 1050, 1286},
  };
  expect_figures(cases);
}

TEST_F(ShortYear, AFirstYearOfMonthsHeldCountsTheMonthsOfTheShortYearOnce) {
  // Placed in service inside the short year 07/89-12/89 under a convention
  // that counts the months held: those months are the short year's, and a
  // second proration by 6/12 would give a building placed in service in
  // July less per month held than one held since 1988.
  // "Z" 27.5 years on 110,000.00: 4,000.00 a year, the first month half.
  const ComputationInput july = building(71589);
  const ComputationInput september = building(91589);
  // "D" at 200 per cent over 5 years: 0.4 of 10,000.00 a year.
  const ComputationInput d = double_declining(90189);
  // "S" of 1 March 1990 in the short year 01/90-06/90 of a December
  // year-end: March to June, where the year's 10 months x 6/12 would give 5.
  const ComputationInput march = short_year(asset('S', 5, 30190), 190, 6, 90);
  // Sum of the years' digits "Y" over 5 years on 15,000.00: year 1 is 5/15,
  // 5,000.00.
  ComputationInput y = asset('Y', 5, 90189);
  y.book.cost = 15000;

  const Case cases[] = {
      // 5.5 / 12 x 4,000.00 = 1,833.333...
      {"Z placed in service in July", short_year(july, 789, 12, 89), 1833.33, 1833.33, 1833.33,
       1289},
      // 3.5 / 12 x 4,000.00 = 1,166.666...
      {"Z placed in service in September", short_year(september, 789, 12, 89), 1166.67, 1166.67,
       1166.67, 1289},
      // September to December: 4 / 12 x 2,000.00.
      {"S of 1 September", short_year(asset('S', 5, 90189), 789, 12, 89), 666.67, 666.67, 666.67,
       1289},
      // After the 15th the month of acquisition does not count: 3 / 12.
      {"S of 20 September", short_year(asset('S', 5, 92089), 789, 12, 89), 500, 500, 500, 1289},
      // 4 / 12 x 0.4 x 10,000.00 = 1,333.333...
      {"D of 1 September", short_year(d, 789, 12, 89), 1333.33, 1333.33, 1333.33, 1289},
      // 4 / 12 of 5,000.00.
      {"Y of 1 September", short_year(y, 789, 12, 89), 1666.67, 1666.67, 1666.67, 1289},
      // "S" of 1 March 1989, before the short year 07/89-12/89 of the same
      // fiscal year: July to December of it, 6 / 12 x 2,000.00 (10 months'
      // worth x 6/12 would be 5).
      {"S of 1 March before the short year", short_year(asset('S', 5, 30189), 789, 12, 89), 1000,
       1000, 1000, 1289},
      // 4 / 12 of 2,000.00.
      {"S of 1 March 1990", march, 666.67, 666.67, 666.67, 690},
  };
  expect_figures(cases);
}

TEST_F(ShortYear, AYearOfDisposalOfMonthsHeldCountsTheShortYearsMonths) {
  // A disposal whose year counts the months held through the disposal: a
  // short year that opens the fiscal year (01/90-06/90 of a December
  // year-end) holds all of them; one that closes it (07/89-12/89) only those
  // from its first month on. A proration by the short year's months would
  // count the short year twice.
  // "S" of 1 January 1987, 2,000.00 a year; disposed of 30 April 1990:
  // January to April, 4 / 12 x 2,000.00 on 6,000.00 through 12/89.
  const ComputationInput s90 = disposed(stored(asset('S', 5, 10187), 6000, 1289), 43090);
  // Disposed of 20 October 1989 in the short year 07/89-12/89: July to
  // October, 4 / 12 x 2,000.00 on 4,000.00 through 12/88.
  const ComputationInput s89 = disposed(stored(asset('S', 5, 10187), 4000, 1288), 102089);
  // A 27.5-year building of 15 January 1988 on 110,000.00 (4,000.00 a
  // year): 11.5 / 12 in 1988 and 1989 whole, 7,833.33; disposed of 10 March
  // 1990, to the middle of March, 2.5 / 12 x 4,000.00.
  const ComputationInput z = disposed(stored(building(11588), 7833.33, 1289), 31090);
  // "D" at 200 per cent over 5 years on 10,000.00 of 1 January 1987:
  // 4,000.00, 2,400.00, then 0.4 x 3,600.00 = 1,440.00 in 1989 (straight
  // line 3,600.00 / 36 x 12 = 1,200.00 is less); disposed of 30 April 1989,
  // 4 / 12 of it.
  const ComputationInput d = disposed(stored(double_declining(10187), 6400, 1288), 43089);

  const Case cases[] = {
      {"S disposed in a short year that opens the year", short_year(s90, 190, 6, 90), 666.67,
       6666.67, 666.67, 490},
      {"S disposed in a short year that closes the year", short_year(s89, 789, 12, 89), 666.67,
       4666.67, 666.67, 1089},
      {"Z disposed mid-month", short_year(z, 190, 6, 90), 833.33, 8666.66, 833.33, 390},
      {"D disposed", short_year(d, 189, 6, 89), 480, 6880, 480, 489},
  };
  expect_figures(cases);
}

TEST_F(ShortYear, TheBonusAndTheBooksAdjustmentAreNotProrated) {
  // "H" with the 20 % bonus, 10,000.00 over 5 years, placed in service 15
  // September 1989: the bonus 2,000.00, then (10,000.00 - 2,000.00) / 5 =
  // 1,600.00 a year, half of it in the first year, 800.00. The short year
  // 07/89-12/89 takes the bonus whole and 800.00 x 6/12.
  ComputationInput h = asset('H', 5, 91589);
  h.book.listed_or_bonus = 'Y';
  // "Z" 5 years of 15 August 1989, run 09/89 for 2 / 5 of its half year
  // 2,000.00 = 800.00, which the books then set to 1,000.00: an adjustment
  // of +200.00 dated 09/89. The short year takes 2,000.00 x 6/12 and keeps
  // the books' 200.00: total 1,200.00, 200.00 more than booked.
  ComputationInput z = stored(asset('Z', 5, 81589), 1000, 989);
  z.book.ytd_depreciation = 1000;
  z.book.adjustment_amount = 200;
  z.book.adjustment_date = 989;

  const Case cases[] = {
      {"H with the bonus", short_year(h, 789, 12, 89), 2400, 2400, 2400, 1289},
      {"Z adjusted in the year", short_year(z, 789, 12, 89), 1200, 1200, 200, 1289},
  };
  expect_figures(cases);
}

TEST_F(ShortYear, JuneYearEndAcrossTheCentury) {
  // Company year ending in June; short year 12/99 to 06/00, seven months of
  // the fiscal year 07/99 to 06/00. "S" of 1 July 1997 over 5 years:
  // 2,000.00 a year, 7/12 of it 1,166.666..., 1,166.67; stored through
  // 06/99: 4,000.00.
  ComputationInput in = stored(asset('S', 5, 70197), 4000, 699);
  in.company.fiscal_year_end_month = 6;
  const ComputationResult r = compute(short_year(in, 1299, 6, 0));
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.ytd, 1166.67);
  EXPECT_NEAR(r.total, 5166.67, 1e-9);
  EXPECT_EQ(r.last_dep_date_new, 600);
}

TEST_F(ShortYear, LaterRunsFollowTheNormalSchedule) {
  // After the short year 07/89-12/89 stored 6,160.00, the normal run of
  // 12/90 recomputes the schedule from the acquisition: 8,272.00 through
  // 1990, so the run takes 2,112.00 (1,152.00 and the 960.00 the short
  // year did not take).
  ComputationInput in = stored(asset('Z', 5, 11587), 6160, 1289);
  in.run.as_of_month = 12;
  in.run.as_of_year = 90;
  const ComputationResult r = compute(in);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.ytd, 1152);
  EXPECT_DOUBLE_EQ(r.total, 8272);
  EXPECT_DOUBLE_EQ(r.run, 2112);
}

TEST_F(ShortYear, MonthsOfTheShortYear) {
  ComputationInput in = short_year(asset('S', 5, 10187), 789, 12, 89);
  Preparation p = prepare_dates(in);
  EXPECT_EQ(short_year_months(p.asset), 6);
  in.run.short_year = false;
  EXPECT_EQ(short_year_months(prepare_dates(in).asset), std::nullopt);
  in.run.short_year = true;
  in.run.short_year_begin_mmyy = 0;  // no first month: nothing to prorate
  EXPECT_EQ(short_year_months(prepare_dates(in).asset), std::nullopt);
  in.run.short_year_begin_mmyy = 1299;
  in.run.as_of_month = 6;
  in.run.as_of_year = 0;
  EXPECT_EQ(short_year_months(prepare_dates(in).asset), 7);
  in.run.adjustment_pass = true;  // the adjustment pass runs to its own month
  EXPECT_EQ(short_year_months(prepare_dates(in).asset), std::nullopt);
}

}  // namespace
}  // namespace veldar::deprun::compute
