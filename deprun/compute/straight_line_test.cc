#include "deprun/compute/straight_line.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "deprun/compute/straight_line_test_support.h"

namespace veldar::deprun::compute {
namespace {

class StraightLine : public LineFamilyTest {
 protected:
  // A December year-end asset of the straight-line family.
  static ComputationInput asset(char method, char type, double cost, int life_years,
                                double acquired_mmddyy, int life_months = 0) {
    ComputationInput in;
    in.book.cost = cost;
    in.book.method_code = method;
    in.book.life_years = life_years;
    in.book.life_months = life_months;
    in.asset.acquisition_date = acquired_mmddyy;
    in.asset.property_type = type;
    in.company.fiscal_year_end_month = 12;
    return in;
  }

  ComputationResult run_at(ComputationInput in, int month, int year) const {
    in.run.as_of_month = month;
    in.run.as_of_year = year;
    return compute(in);
  }
};

// "H", cost 10000 over 5 years: a = 2000, half of it in the first fiscal
// year whatever the month, then 2000 a year.
TEST_F(StraightLine, HalfYearAssetGetsSixMonthsWhateverItsMonth) {
  struct Case {
    double acquired;
    int fye;
    int first_year_end;  // the as-of year of the first fiscal year's end
  };
  const Case cases[] = {
      {10190, 12, 90}, {60190, 12, 90}, {122090, 12, 90},
      {12090, 12, 90}, {80190, 6, 91},  {62890, 6, 90},
  };
  for (const Case& c : cases) {
    ComputationInput in = asset('H', 'P', 10000, 5, c.acquired);
    in.company.fiscal_year_end_month = c.fye;
    const ComputationResult first = run_at(in, c.fye, c.first_year_end);
    ASSERT_FALSE(first.is_skipped()) << c.acquired;
    EXPECT_DOUBLE_EQ(first.total, 1000) << c.acquired;
    EXPECT_DOUBLE_EQ(first.ytd, 1000) << c.acquired;
    // The next fiscal year, computed afresh: the first year as a prior year.
    const ComputationResult second = run_at(in, c.fye, c.first_year_end + 1);
    EXPECT_DOUBLE_EQ(second.total, 3000) << c.acquired;
    EXPECT_DOUBLE_EQ(second.ytd, 2000) << c.acquired;
  }
  // Half way through the first year: 6 of the 12 months of the half year.
  EXPECT_DOUBLE_EQ(run_at(asset('H', 'P', 10000, 5, 10190), 6, 90).total, 500);
}

// "S", cost 12000 over 10 years: a = 1200 a year, 100 a month.
TEST_F(StraightLine, MonthsHeldStartAfterAnAcquisitionPastThe15th) {
  struct Case {
    double acquired;
    int month, year;
    double total;
  };
  const Case cases[] = {
      {31590, 12, 90, 1000},  // March to December: 10 months
      {31690, 12, 90, 900},   // from April: 9 months
      {31690, 6, 90, 300},    // April to June
      {31590, 12, 91, 2200},  // as a prior year: 10 months + 12
      {31690, 12, 91, 2100},
  };
  for (const Case& c : cases) {
    const ComputationResult r = run_at(asset('S', 'P', 12000, 10, c.acquired), c.month, c.year);
    ASSERT_FALSE(r.is_skipped());
    EXPECT_DOUBLE_EQ(r.total, c.total) << c.acquired << " " << c.month << "/" << c.year;
  }
  // Salvage 1200 is deducted: basis 10800, a = 1080, 9 months = 810.
  ComputationInput in = asset('S', 'P', 12000, 10, 31690);
  in.book.sec179_or_salvage = 1200;
  const ComputationResult r = run_at(in, 12, 90);
  EXPECT_DOUBLE_EQ(r.basis, 10800);
  EXPECT_EQ(r.basis_marker, '#');
  EXPECT_DOUBLE_EQ(r.total, 810);
}

// "M" on personal property, cost 10000 over 5 years, 1 March 1988: half a
// year (1000), then 2000 in 1989.
TEST_F(StraightLine, ModifiedStraightLineGetsNothingInTheYearOfDisposal) {
  ComputationInput in = asset('M', 'P', 10000, 5, 30188);
  EXPECT_DOUBLE_EQ(run_at(in, 12, 88).total, 1000);
  EXPECT_DOUBLE_EQ(run_at(in, 12, 89).total, 3000);

  in.asset.disposal_date = 61590;
  in.book.total_depreciation = 3000;
  in.book.last_dep_date = 1289;
  const ComputationResult r = run_at(in, 12, 90);
  ASSERT_FALSE(r.is_skipped());
  EXPECT_DOUBLE_EQ(r.ytd, 0);
  EXPECT_DOUBLE_EQ(r.total, 3000);
  EXPECT_DOUBLE_EQ(r.run, 0);
  EXPECT_EQ(r.disposal_marker, '*');

  // Placed in service and disposed of in the same fiscal year: nothing.
  ComputationInput same_year = asset('M', 'P', 10000, 5, 30190);
  same_year.asset.disposal_date = 90190;
  const ComputationResult s = run_at(same_year, 12, 90);
  EXPECT_DOUBLE_EQ(s.total, 0);
  EXPECT_DOUBLE_EQ(s.ytd, 0);
  EXPECT_DOUBLE_EQ(s.run, 0);
}

// IRS Publication 946, Table A-6 (residential rental property, 27.5 years,
// mid-month) and Table A-7 (nonresidential real property, 31.5 years), in
// per cent by the month placed in service.
constexpr double kTableA6FirstYear[12] = {3.485, 3.182, 2.879, 2.576, 2.273, 1.970,
                                          1.667, 1.364, 1.061, 0.758, 0.455, 0.152};
constexpr double kTableA7FirstYear[12] = {3.042, 2.778, 2.513, 2.249, 1.984, 1.720,
                                          1.455, 1.190, 0.926, 0.661, 0.397, 0.132};

struct RealPropertyTable {
  const char* name;
  int life_years;
  const double* first_year;  // per cent, months 1..12
  double annual;             // a on a basis of 100000
};

// On a basis of 100000 a table per cent p is p x 1000, to within half a
// unit of its last decimal (0.5); the cent rounding of a (at most 0.005 a
// year) reaches the last year as about 0.15 more.
constexpr double kTableTolerance = 0.65;

// a = 100000 / 27.5 = 3636.3636 -> 3636.36; 100000 / 31.5 = 3174.6032 ->
// 3174.60. Placed in service in month m, the first year holds 12 - m + 0.5
// months; the life ends 27.5 (31.5) years later, so the remainder after the
// full years falls in the year 28 (32) for m <= 6, in the year 29 (33)
// after a full year 28 (32) for m >= 7. The table gives the remainder as the
// first-year per cent of month 7 - m (m <= 6) or 19 - m (m >= 7).
TEST_F(StraightLine, RealPropertyFollowsPublication946YearAfterYear) {
  const RealPropertyTable tables[] = {
      {"A-6", 27, kTableA6FirstYear, 3636.36},
      {"A-7", 31, kTableA7FirstYear, 3174.60},
  };
  for (const RealPropertyTable& t : tables) {
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(std::string(t.name) + " month " + std::to_string(m));
      // Placed in service on the 20th of month m of 1987: the day does not
      // matter under the mid-month convention.
      const ComputationInput in = asset('Z', 'R', 100000, t.life_years, m * 10000 + 2087, 6);
      // Through the year 29 (33): 2015 (2019).
      const int years = t.life_years + 2;
      const std::vector<ComputationResult> runs = final_runs(in, december_runs(87, years));
      const int last_year = m <= 6 ? t.life_years + 1 : t.life_years + 2;
      double sum = 0;
      for (int year = 1; year <= years; ++year) {
        const ComputationResult& r = runs[year - 1];
        ASSERT_FALSE(r.is_skipped()) << year;
        sum += r.run;
        if (year == 1) {
          EXPECT_NEAR(r.ytd, t.first_year[m - 1] * 1000, kTableTolerance);
        } else if (year < last_year) {
          EXPECT_DOUBLE_EQ(r.ytd, t.annual) << year;
        } else if (year == last_year) {
          const double remainder = t.first_year[(m <= 6 ? 7 - m : 19 - m) - 1];
          EXPECT_NEAR(r.ytd, remainder * 1000, kTableTolerance) << year;
          EXPECT_DOUBLE_EQ(r.total, 100000) << year;
        } else {
          EXPECT_DOUBLE_EQ(r.run, 0) << year;
          EXPECT_DOUBLE_EQ(r.total, 100000) << year;
        }
      }
      EXPECT_NEAR(sum, 100000, 1e-6);
      // The first year reached as a prior year of a later run, with nothing
      // stored: the same first year and five full years.
      ComputationInput fresh = in;
      fresh.run.as_of_month = 12;
      fresh.run.as_of_year = 92;
      EXPECT_NEAR(compute(fresh).total, runs[0].total + 5 * t.annual, 1e-6);
    }
  }
}

// A 27.5-year residential building ("Z", property type "R") of 100,000.00
// placed in service in March 2001: a = 3636.36; the first year holds March
// to December less the half month, 9.5 / 12 x 3636.36 = 2878.785, 2878.78
// (Table A-6: 2.879 %), then 3636.36 a year.
TEST_F(StraightLine, RealPropertyPlacedInServiceIn2001) {
  const ComputationInput in = asset('Z', 'R', 100000, 27, 31501, 6);
  const std::vector<ComputationResult> runs = final_runs(in, december_runs(2001, 3));
  const double ytd[] = {2878.78, 3636.36, 3636.36};
  const double total[] = {2878.78, 6515.14, 10151.50};
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(runs[i].is_skipped()) << i;
    EXPECT_DOUBLE_EQ(runs[i].ytd, ytd[i]) << 2001 + i;
    EXPECT_NEAR(runs[i].total, total[i], 1e-6) << 2001 + i;
  }
  // Not yet in service in a run of 12/00.
  EXPECT_EQ(run_at(in, 12, 0).skipped, SkipReason::kNotInService);
}

// ADS ("V") on personal property over 10 years, cost 10000: a = 1000. Under
// the mid-quarter convention a fourth-quarter acquisition earns 1.5 months
// (125), the years between 1000, the year after the life the other 10.5
// months (875), as Publication 946's mid-quarter straight-line tables give
// (1.25 %, 10 %, ..., 8.75 %).
TEST_F(StraightLine, AlternativeSystemUnderTheMidQuarterConvention) {
  ComputationInput in = asset('V', 'P', 10000, 10, 111090);
  in.run.mid_quarter_code = 'M';
  const std::vector<ComputationResult> runs = final_runs(in, december_runs(90, 12));
  ASSERT_TRUE(runs[0].mid_quarter_flag_new.has_value());
  EXPECT_EQ(*runs[0].mid_quarter_flag_new, 'M');
  EXPECT_DOUBLE_EQ(runs[0].ytd, 125);
  for (int year = 2; year <= 10; ++year) EXPECT_DOUBLE_EQ(runs[year - 1].ytd, 1000) << year;
  EXPECT_DOUBLE_EQ(runs[10].ytd, 875);
  EXPECT_DOUBLE_EQ(runs[10].total, 10000);
  EXPECT_DOUBLE_EQ(runs[11].run, 0);
  EXPECT_DOUBLE_EQ(runs[11].total, 10000);
  // The year after: nothing. With f = the 3 months held, year 11 recomputed
  // as a prior year would take only 9/12 (750) and the last 125 would show
  // as this year's year-to-date although nothing is booked.
  EXPECT_DOUBLE_EQ(runs[11].ytd, 0);

  // First quarter (February): 10.5 months = 875; with the flag stored, a
  // run of 1992 counts 875 + 1000 + 1000 afresh.
  ComputationInput q1 = asset('V', 'P', 10000, 10, 20190);
  q1.run.mid_quarter_code = 'M';
  EXPECT_DOUBLE_EQ(run_at(q1, 12, 90).total, 875);
  q1.run.mid_quarter_code = ' ';
  q1.asset.mid_quarter_flag = 'M';
  EXPECT_DOUBLE_EQ(run_at(q1, 12, 92).total, 2875);

  // Disposed of on 10 August 1992 (third quarter): 7.5 months of 1992.
  q1.asset.disposal_date = 81092;
  q1.book.total_depreciation = 1875;
  q1.book.last_dep_date = 1291;
  const ComputationResult disposed = run_at(q1, 12, 92);
  EXPECT_DOUBLE_EQ(disposed.ytd, 625);
  EXPECT_DOUBLE_EQ(disposed.total, 2500);
  EXPECT_DOUBLE_EQ(disposed.run, 625);
}

// Placed in service in February (quarter 1) and disposed of in August
// (quarter 3) of the same fiscal year under the mid-quarter convention:
// DISPCALC gives 2 quarters x 0.25 x 1000 = 500, and a later run keeps it.
TEST_F(StraightLine, MidQuarterDisposalInTheYearOfAcquisition) {
  ComputationInput in = asset('V', 'P', 10000, 10, 20190);
  in.asset.disposal_date = 81090;
  in.run.mid_quarter_code = 'M';
  const std::vector<ComputationResult> runs = final_runs(in, {{12, 90}, {12, 91}});
  EXPECT_DOUBLE_EQ(runs[0].ytd, 500);
  EXPECT_DOUBLE_EQ(runs[0].total, 500);
  EXPECT_DOUBLE_EQ(runs[1].total, 500);
  EXPECT_DOUBLE_EQ(runs[1].ytd, 0);
  EXPECT_DOUBLE_EQ(runs[1].run, 0);
}

// "Z" 27.5 years, cost 110000, 5 January 1985: a = 4000. The first year
// holds 11.5 months (3833.333 -> 3833.33), 1986-1989 16000: 19833.33 at the
// end of 1989. Disposed of on 20 September 1990: 8.5 months of 1990
// (2833.33), 22666.66 in all (19833.33 + 2833.333 rounds down), whether the
// last run closed 1989, lies in June 1990 or never happened.
TEST_F(StraightLine, RealPropertyDisposedInTheRunsFiscalYear) {
  struct Case {
    const char* name;
    int last_run;
    double stored_ytd, stored_total;
    double run;
  };
  const Case cases[] = {
      // Last run in the earlier fiscal year: the months count from January
      // (from the last run they would be 9 - 12 - 0.5, below 0).
      {"last run 12/89", 1289, 4000, 19833.33, 2833.33},
      // Last run in June 1990: 9 - 6 - 0.5 = 2.5 months more (833.33).
      {"last run 6/90", 690, 2000, 21833.33, 833.33},
      {"never run", 0, 0, 0, 22666.66},
  };
  for (const Case& c : cases) {
    ComputationInput in = asset('Z', 'R', 110000, 27, 10585, 6);
    in.asset.disposal_date = 92090;
    in.book.last_dep_date = c.last_run;
    in.book.ytd_depreciation = c.stored_ytd;
    in.book.total_depreciation = c.stored_total;
    const ComputationResult r = run_at(in, 12, 90);
    ASSERT_FALSE(r.is_skipped()) << c.name;
    EXPECT_DOUBLE_EQ(r.ytd, 2833.33) << c.name;
    EXPECT_DOUBLE_EQ(r.total, 22666.66) << c.name;
    EXPECT_DOUBLE_EQ(r.run, c.run) << c.name;
    EXPECT_EQ(r.disposal_marker, '*') << c.name;
    EXPECT_EQ(r.last_dep_date_new, 990) << c.name;
  }
}

// The disposal taken, a final run again adds nothing. The asset above,
// disposed of on 20 September 1990: the first final run writes 22666.66
// (1990's 8.5 months, 2833.33) and its last-run month 09/90, the disposal
// month. A final run started again as of 12/90, or a later final run of
// 1990 after one as of 10/90, finds the disposal taken: run 0, the total
// and the year-to-date as they were (counted from the last run they
// would be 9 - 9 - 0.5 months, half a month taken off each time).
TEST_F(StraightLine, AFinalRunAfterTheDisposalWasTakenAddsNothing) {
  ComputationInput z = asset('Z', 'R', 110000, 27, 10585, 6);
  z.asset.disposal_date = 92090;
  z.book.last_dep_date = 1289;
  z.book.ytd_depreciation = 4000;
  z.book.total_depreciation = 19833.33;
  for (const std::vector<std::pair<int, int>>& runs :
       {std::vector<std::pair<int, int>>{{12, 90}, {12, 90}, {12, 90}},
        std::vector<std::pair<int, int>>{{10, 90}, {12, 90}}}) {
    const std::vector<ComputationResult> r = final_runs(z, runs);
    ASSERT_FALSE(r.front().is_skipped());
    EXPECT_DOUBLE_EQ(r.front().total, 22666.66);
    EXPECT_DOUBLE_EQ(r.front().run, 2833.33);
    EXPECT_EQ(r.front().last_dep_date_new, 990);
    for (std::size_t k = 1; k < r.size(); ++k) {
      SCOPED_TRACE("final run " + std::to_string(k + 1));
      EXPECT_DOUBLE_EQ(r[k].run, 0);
      EXPECT_DOUBLE_EQ(r[k].total, 22666.66);
      EXPECT_DOUBLE_EQ(r[k].ytd, 2833.33);
      EXPECT_EQ(r[k].last_dep_date_new, 990);
    }
  }
  // The other methods of the rule, "U" and "V" on real and residential
  // property: the second run gives what the first wrote, nothing more.
  struct Case {
    char method, type;
    int life;
  };
  for (const Case& c : {Case{'U', 'R', 19}, Case{'V', 'H', 40}, Case{'V', 'R', 40}}) {
    SCOPED_TRACE(std::string(1, c.method) + " on " + std::string(1, c.type));
    ComputationInput in = asset(c.method, c.type, 120000, c.life, 11085);
    in.asset.disposal_date = 72090;
    const std::vector<ComputationResult> r = final_runs(in, {{12, 90}, {12, 90}});
    ASSERT_FALSE(r[0].is_skipped());
    ASSERT_GT(r[0].run, 0);
    EXPECT_DOUBLE_EQ(r[1].run, 0);
    EXPECT_DOUBLE_EQ(r[1].total, r[0].total);
    EXPECT_DOUBLE_EQ(r[1].ytd, r[0].ytd);
  }
}

// Disposed of in a fiscal year before the run's. "V" 40 years on real
// property, cost 120000, 10 January 1985: a = 3000, 11.5 months in 1985
// (2875), 1986-1988 9000; disposed of on 20 July 1989: 6.5 months (1625).
// A "Z" keeps what was booked.
TEST_F(StraightLine, RealPropertyDisposedInAnEarlierFiscalYear) {
  ComputationInput v = asset('V', 'R', 120000, 40, 11085);
  v.asset.disposal_date = 72089;
  v.book.total_depreciation = 13500;
  const ComputationResult r = run_at(v, 12, 90);
  EXPECT_DOUBLE_EQ(r.total, 13500);
  EXPECT_DOUBLE_EQ(r.ytd, 0);
  EXPECT_DOUBLE_EQ(r.run, 0);

  ComputationInput z = asset('Z', 'R', 110000, 27, 10585, 6);
  z.asset.disposal_date = 92089;
  z.book.total_depreciation = 18000;
  const ComputationResult kept = run_at(z, 12, 90);
  EXPECT_DOUBLE_EQ(kept.total, 18000);
  EXPECT_DOUBLE_EQ(kept.run, 0);
}

// "H", cost 10000 over 5 years, 1 April 1990: 1000, 2000 x 4, and the last
// half year (1000) in 1995; afterwards the book stays at its basis.
TEST_F(StraightLine, HalfYearAssetEndsWithTheHalfYearAfterItsLife) {
  const std::vector<ComputationResult> runs =
      final_runs(asset('H', 'P', 10000, 5, 40190), december_runs(90, 7));
  const double ytd[] = {1000, 2000, 2000, 2000, 2000, 1000, 0};
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(runs[i].ytd, ytd[i]) << 1990 + i;
  EXPECT_DOUBLE_EQ(runs[5].total, 10000);
  EXPECT_DOUBLE_EQ(runs[6].total, 10000);
  EXPECT_DOUBLE_EQ(runs[6].run, 0);
  EXPECT_EQ(runs[6].last_dep_date_new, 1295);  // finished before this run
}

TEST_F(StraightLine, BonusGoesToTheSalvageMethodsOnly) {
  // "S": basis 10000 - 1000 salvage = 9000; bonus 20 % of cost = 2000 (at
  // the cap); a = (9000 - 2000) / 7 = 1000.
  ComputationInput s = asset('S', 'P', 10000, 7, 10190);
  s.book.sec179_or_salvage = 1000;
  s.book.listed_or_bonus = 'Y';
  EXPECT_DOUBLE_EQ(run_at(s, 12, 90).total, 3000);
  EXPECT_DOUBLE_EQ(run_at(s, 12, 90).ytd, 3000);
  EXPECT_DOUBLE_EQ(run_at(s, 12, 91).total, 4000);
  // "M" reads the field as Section 179 and takes no bonus: half of 2000.
  ComputationInput m = asset('M', 'P', 10000, 5, 10190);
  m.book.listed_or_bonus = 'Y';
  EXPECT_DOUBLE_EQ(run_at(m, 12, 90).total, 1000);
}

TEST_F(StraightLine, BasisDeductions) {
  struct Case {
    char method;
    int book;
    double basis;
    char marker;
    bool credit;
  };
  // Cost 10000, Section 179 (or salvage) 2000, credit option "C" of 1986
  // with a credit of 1000: outside book 2, "V" deducts both.
  const Case cases[] = {
      {'V', 1, 7000, '#', true},  {'V', 2, 8000, '#', false}, {'M', 3, 7000, '#', true},
      {'Z', 1, 8000, '#', false}, {'H', 1, 8000, '#', false},
  };
  for (const Case& c : cases) {
    ComputationInput in = asset(c.method, c.method == 'Z' ? 'R' : 'P', 10000,
                                c.method == 'Z' ? 27 : 5, 10186, c.method == 'Z' ? 6 : 0);
    in.book.sec179_or_salvage = 2000;
    in.asset.itc_option = 'C';
    in.asset.itc_amount = 1000;
    in.run.book_number = c.book;
    const ComputationResult r = run_at(in, 12, 86);
    ASSERT_FALSE(r.is_skipped()) << c.method;
    EXPECT_DOUBLE_EQ(r.basis, c.basis) << c.method << c.book;
    EXPECT_EQ(r.basis_marker, c.marker) << c.method << c.book;
    EXPECT_EQ(r.itc_basis_reduction.has_value(), c.credit) << c.method << c.book;
  }
}

TEST_F(StraightLine, AdjustmentIsAddedOnceInItsYear) {
  // "S", cost 12000 over 10 years from 1 January 1988 (1200 a year), 500
  // booked more through 12/89: added in 1989, not again in 1990.
  ComputationInput in = asset('S', 'P', 12000, 10, 10188);
  in.book.adjustment_amount = 500;
  in.book.adjustment_date = 1289;
  EXPECT_DOUBLE_EQ(run_at(in, 12, 88).total, 1200);
  EXPECT_DOUBLE_EQ(run_at(in, 12, 89).total, 2900);
  EXPECT_DOUBLE_EQ(run_at(in, 12, 90).total, 4100);
}

// Whatever the convention, the first fiscal year computed in a later run
// (as a prior year) is what the run of that year computed (as the current
// year): the second year-end's total is the first one's plus one full year.
// a = 120000 / 10 = 12000; "Z" 110000 / 27.5 = 4000.
TEST_F(StraightLine, FirstYearIsTheSameAsCurrentYearAndAsPriorYear) {
  struct Line {
    char method;
    const char* types;
    char mid_quarter_code;
  };
  const Line lines[] = {
      {'H', "PXRHA", ' '}, {'S', "PXRHA", ' '}, {'M', "PXRHA", ' '}, {'V', "PXRHA", ' '},
      {'U', "R", ' '},     {'Z', "RHPX", ' '},  {'V', "P", 'M'},     {'H', "P", 'M'},
  };
  for (const Line& line : lines) {
    for (const char* type = line.types; *type; ++type) {
      for (const int fye : {12, 6}) {
        for (const int month : {1, 4, 6, 7, 12}) {
          for (const int day : {1, 20}) {
            const bool z = line.method == 'Z';
            ComputationInput in = asset(line.method, *type, z ? 110000 : 120000, z ? 27 : 10,
                                        month * 10000 + day * 100 + 90, z ? 6 : 0);
            in.company.fiscal_year_end_month = fye;
            in.run.mid_quarter_code = line.mid_quarter_code;
            const int first_year_end = month > fye ? 91 : 90;
            const std::vector<ComputationResult> runs =
                final_runs(in, {{fye, first_year_end}, {fye, first_year_end + 1}});
            ASSERT_FALSE(runs[1].is_skipped());
            EXPECT_NEAR(runs[1].total - runs[0].total, z ? 4000 : 12000, 0.005)
                << line.method << " on " << *type << " (" << line.mid_quarter_code << "), year-end "
                << fye << ", placed in service " << month << "/" << day;
          }
        }
      }
    }
  }
}

// The year of disposal of an asset outside the mid-quarter convention
// counts its months: "H" half a year, "S" the months held, the month of a
// disposal up to the 15th not counted. The quarter's share (0.875 for
// November, 0.125 for February) is for mid-quarter assets only.
TEST_F(StraightLine, DisposalOutsideTheMidQuarterConventionCountsMonths) {
  // "H", cost 10000 over 5 years from 1 April 1990 (a = 2000): 1000 and
  // 2000 through 1991; sold on 10 November 1992: 6 months, 1000.
  ComputationInput h = asset('H', 'P', 10000, 5, 40190);
  h.asset.disposal_date = 111092;
  h.book.total_depreciation = 3000;
  h.book.last_dep_date = 1291;
  const ComputationResult half = run_at(h, 12, 92);
  EXPECT_DOUBLE_EQ(half.ytd, 1000);
  EXPECT_DOUBLE_EQ(half.total, 4000);

  // "S", cost 12000 over 10 years from 1 January 1988 (a = 1200), 2400
  // through 1989; sold on 10 February 1990: January only, 100.
  ComputationInput sl = asset('S', 'P', 12000, 10, 10188);
  sl.asset.disposal_date = 21090;
  sl.book.total_depreciation = 2400;
  sl.book.last_dep_date = 1289;
  const ComputationResult months = run_at(sl, 12, 90);
  EXPECT_DOUBLE_EQ(months.ytd, 100);
  EXPECT_DOUBLE_EQ(months.total, 2500);
}

// Results the rules would otherwise carry below 0 or past the basis.
TEST_F(StraightLine, NeverBelowNothingNorPastTheBasis) {
  // "S" bought on 20 August 1990 and sold on 10 August: no month counts
  // (counting them would give -1/12 of a year).
  ComputationInput s = asset('S', 'P', 12000, 10, 82090);
  s.asset.disposal_date = 81090;
  const ComputationResult none = run_at(s, 12, 90);
  EXPECT_DOUBLE_EQ(none.ytd, 0);
  EXPECT_DOUBLE_EQ(none.total, 0);

  // "S" of 1000 over 1 year from 1 July 1990 (500 in 1990), sold in March
  // 1992, run in 1993: the 500 of the first year and the year's 1000 would
  // come to 1500; the total stops at the basis.
  ComputationInput short_life = asset('S', 'P', 1000, 1, 70190);
  short_life.asset.disposal_date = 31092;
  short_life.book.total_depreciation = 1000;
  short_life.book.last_dep_date = 1291;
  const ComputationResult capped = run_at(short_life, 12, 93);
  EXPECT_DOUBLE_EQ(capped.total, 1000);
  EXPECT_DOUBLE_EQ(capped.run, 0);
}

// A June year-end: "V" 40 years on real property, cost 120000 (a = 3000),
// from 10 July 1985 (fiscal month 1: 11.5 months, 2875), 3000 in each of the
// years to June 1987 and 1988. Sold on 20 May 1989, fiscal month 11 of its
// year: 10.5 months, 2625, 11500 in all, in the run of June 1989 and again
// in a run after that year has closed (counting the calendar month, 4.5
// months, would restate it at 10000).
TEST_F(StraightLine, RealPropertyDisposalCountsFiscalMonths) {
  ComputationInput v = asset('V', 'R', 120000, 40, 71085);
  v.company.fiscal_year_end_month = 6;
  v.asset.disposal_date = 52089;
  v.book.total_depreciation = 8875;
  v.book.last_dep_date = 688;
  const std::vector<ComputationResult> runs = final_runs(v, {{6, 89}, {12, 89}});
  EXPECT_DOUBLE_EQ(runs[0].ytd, 2625);
  EXPECT_DOUBLE_EQ(runs[0].total, 11500);
  EXPECT_DOUBLE_EQ(runs[1].total, 11500);
  EXPECT_DOUBLE_EQ(runs[1].ytd, 0);
  EXPECT_DOUBLE_EQ(runs[1].run, 0);
}

TEST_F(StraightLine, ZeroLifeSkipsTheAsset) {
  EXPECT_EQ(run_at(asset('S', 'P', 1000, 0, 10190), 12, 90).skipped, SkipReason::kDivisionByZero);
}

}  // namespace
}  // namespace veldar::deprun::compute
