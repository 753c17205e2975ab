// Method "Z" against the published percentages of IRS Publication 946:
// Table A-1 (half-year convention) and Tables A-2 to A-5 (mid-quarter
// convention, placed in service in the first to the fourth quarter).
//
// The schedule is driven as the run drives it: one final run at every
// fiscal year-end, the written total, year-to-date, last-run date and
// mid-quarter flag fed back into the next year's run. The published
// percentages are differences of rounded cumulative percentages (7-year
// property shows 8.93, 8.92, 8.93 where each year is 8.925), the run rounds
// each year's amount to cents. On a basis of 100.00 (1000.00 for the
// three-decimal 20-year table) one cent is one unit of the table's last
// place: every cumulative total is the table's cumulative total within one
// cent, every year within two cents (a cumulative rounded up one year and
// down the next), and the last year ends on the basis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "deprun/compute/compute_asset.h"

namespace veldar::deprun::compute {
namespace {

struct PublishedTable {
  const char* name;
  int life;
  std::vector<double> percent;
  // Where the published column departs from its own rule: the largest gap
  // between the rule and the column, in per cent (0 for every other column).
  double published_gap = 0;
};

// Table A-1: half-year convention.
const std::vector<PublishedTable> kHalfYear = {
    {"3-year", 3, {33.33, 44.45, 14.81, 7.41}},
    {"5-year", 5, {20.00, 32.00, 19.20, 11.52, 11.52, 5.76}},
    {"7-year", 7, {14.29, 24.49, 17.49, 12.49, 8.93, 8.92, 8.93, 4.46}},
    {"10-year", 10, {10.00, 18.00, 14.40, 11.52, 9.22, 7.37, 6.55, 6.55, 6.56, 6.55, 3.28}},
    {"15-year",
     15,
     {5.00, 9.50, 8.55, 7.70, 6.93, 6.23, 5.90, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91,
      2.95}},
    {"20-year", 20, {3.750, 7.219, 6.677, 6.177, 5.713, 5.285, 4.888, 4.522, 4.462, 4.461, 4.462,
                     4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 2.231}},
};

// Table A-2: mid-quarter convention, placed in service in the first quarter.
const std::vector<PublishedTable> kFirstQuarter = {
    {"3-year", 3, {58.33, 27.78, 12.35, 1.54}},
    {"5-year", 5, {35.00, 26.00, 15.60, 11.01, 11.01, 1.38}},
    {"7-year", 7, {25.00, 21.43, 15.31, 10.93, 8.75, 8.74, 8.75, 1.09}},
    {"10-year", 10, {17.50, 16.50, 13.20, 10.56, 8.45, 6.76, 6.55, 6.55, 6.56, 6.55, 0.82}},
    {"15-year",
     15,
     {8.75, 9.13, 8.21, 7.39, 6.65, 5.99, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90,
      0.74}},
    // The published second year reads 7.000 where 7.5 % of the 93.4375 % left
    // is 7.008; the column makes the 0.008 up in its last year (0.565).
    {"20-year",
     20,
     {6.563, 7.000, 6.482, 5.996, 5.546, 5.130, 4.746, 4.459, 4.459, 4.459, 4.459,
      4.460, 4.459, 4.460, 4.459, 4.460, 4.459, 4.460, 4.459, 4.460, 0.565},
     0.008},
};

// Table A-3: second quarter.
const std::vector<PublishedTable> kSecondQuarter = {
    {"3-year", 3, {41.67, 38.89, 14.14, 5.30}},
    {"5-year", 5, {25.00, 30.00, 18.00, 11.37, 11.37, 4.26}},
    {"7-year", 7, {17.85, 23.47, 16.76, 11.97, 8.87, 8.87, 8.87, 3.34}},
    {"10-year", 10, {12.50, 17.50, 14.00, 11.20, 8.96, 7.17, 6.55, 6.55, 6.56, 6.55, 2.46}},
    {"15-year",
     15,
     {6.25, 9.38, 8.44, 7.59, 6.83, 6.15, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91,
      2.21}},
    {"20-year", 20, {4.688, 7.148, 6.612, 6.116, 5.658, 5.233, 4.841, 4.478, 4.463, 4.463, 4.463,
                     4.463, 4.463, 4.463, 4.462, 4.463, 4.462, 4.463, 4.462, 4.463, 1.673}},
};

// Table A-4: third quarter.
const std::vector<PublishedTable> kThirdQuarter = {
    {"3-year", 3, {25.00, 50.00, 16.67, 8.33}},
    {"5-year", 5, {15.00, 34.00, 20.40, 12.24, 11.30, 7.06}},
    {"7-year", 7, {10.71, 25.51, 18.22, 13.02, 9.30, 8.85, 8.86, 5.53}},
    {"10-year", 10, {7.50, 18.50, 14.80, 11.84, 9.47, 7.58, 6.55, 6.55, 6.56, 6.55, 4.10}},
    {"15-year",
     15,
     {3.75, 9.63, 8.66, 7.80, 7.02, 6.31, 5.90, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91,
      3.69}},
    {"20-year", 20, {2.813, 7.289, 6.742, 6.237, 5.769, 5.336, 4.936, 4.566, 4.460, 4.460, 4.460,
                     4.460, 4.461, 4.460, 4.461, 4.460, 4.461, 4.460, 4.461, 4.460, 2.788}},
};

// Table A-5: fourth quarter.
const std::vector<PublishedTable> kFourthQuarter = {
    {"3-year", 3, {8.33, 61.11, 20.37, 10.19}},
    {"5-year", 5, {5.00, 38.00, 22.80, 13.68, 10.94, 9.58}},
    {"7-year", 7, {3.57, 27.55, 19.68, 14.06, 10.04, 8.73, 8.73, 7.64}},
    {"10-year", 10, {2.50, 19.50, 15.60, 12.48, 9.98, 7.99, 6.55, 6.55, 6.56, 6.55, 5.74}},
    {"15-year",
     15,
     {1.25, 9.88, 8.89, 8.00, 7.20, 6.48, 5.90, 5.90, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90,
      5.17}},
    {"20-year", 20, {0.938, 7.430, 6.872, 6.357, 5.880, 5.439, 5.031, 4.654, 4.458, 4.458, 4.458,
                     4.458, 4.458, 4.458, 4.458, 4.458, 4.458, 4.459, 4.458, 4.459, 3.901}},
};

// One book's year-end results over the years of a schedule.
struct YearEnd {
  double ytd = 0;
  double total = 0;
  std::string switch_marker;
};

class PublishedRecovery : public ::testing::Test {
 protected:
  // A "Z" asset of `basis` acquired on `acquired` (MMDDYY), run at every
  // year-end `fye` from its first fiscal year for `years` years, each run a
  // final one whose written values the next run reads.
  std::vector<YearEnd> year_ends(int life, double basis, double acquired, int fye, bool mid_quarter,
                                 int years) const {
    ComputationInput in;
    in.book.cost = basis;
    in.book.method_code = 'Z';
    in.book.life_years = life;
    in.asset.acquisition_date = acquired;
    in.asset.property_type = 'P';
    in.company.fiscal_year_end_month = fye;
    in.run.as_of_month = fye;
    in.run.mid_quarter_code = mid_quarter ? 'M' : 'N';
    const int acquired_month = static_cast<int>(acquired) / 10000;
    const int acquired_year = static_cast<int>(acquired) % 100;
    int year = acquired_month > fye ? acquired_year + 1 : acquired_year;
    std::vector<YearEnd> out;
    for (int i = 0; i < years; ++i, ++year) {
      in.run.as_of_year = year % 100;
      const ComputationResult r = compute_asset(in, RateSources{tables_, user_tables_});
      if (r.is_skipped()) {
        ADD_FAILURE() << "skipped: " << skip_reason_text(r.skipped);
        return out;
      }
      out.push_back({r.ytd, r.total, r.switch_marker});
      in.book.total_depreciation = r.total;
      in.book.ytd_depreciation = r.ytd;
      in.book.last_dep_date = r.last_dep_date_new;
      if (r.mid_quarter_flag_new) in.asset.mid_quarter_flag = *r.mid_quarter_flag_new;
    }
    return out;
  }

  // Checks a whole schedule against a published table, and one year after
  // it: nothing more once the basis is reached.
  void expect_table(const PublishedTable& t, double acquired, int fye, bool mid_quarter) const {
    const bool three_places = t.life == 20;
    const double basis = three_places ? 1000 : 100;
    const double unit = three_places ? 10 : 1;  // dollars per published per cent
    const int years = static_cast<int>(t.percent.size());
    const std::vector<YearEnd> got =
        year_ends(t.life, basis, acquired, fye, mid_quarter, years + 1);
    ASSERT_EQ(got.size(), t.percent.size() + 1);
    double published_total = 0;
    for (int i = 0; i < years; ++i) {
      published_total += t.percent[i] * unit;
      const std::string where = std::string(t.name) + " year " + std::to_string(i + 1);
      const double gap = t.published_gap * unit;
      EXPECT_NEAR(got[i].ytd, t.percent[i] * unit, 0.02 + gap + 1e-9) << where;
      EXPECT_NEAR(got[i].total, published_total, 0.01 + gap + 1e-9) << where;
    }
    EXPECT_DOUBLE_EQ(got[years - 1].total, basis) << t.name;
    EXPECT_DOUBLE_EQ(got[years].total, basis) << t.name << " after the last year";
    EXPECT_DOUBLE_EQ(got[years].ytd, 0) << t.name << " after the last year";
  }

  methods::RateTables tables_ = methods::RateTables::for_depreciation_run();
  methods::UserRateTables user_tables_;
};

TEST_F(PublishedRecovery, TablesAddUpToTheBasis) {
  for (const auto* tables :
       {&kHalfYear, &kFirstQuarter, &kSecondQuarter, &kThirdQuarter, &kFourthQuarter}) {
    for (const PublishedTable& t : *tables) {
      double sum = 0;
      for (double p : t.percent) sum += p;
      EXPECT_NEAR(sum, 100, 1e-9) << t.name;
      EXPECT_EQ(t.percent.size(), static_cast<std::size_t>(t.life + 1)) << t.name;
    }
  }
}

TEST_F(PublishedRecovery, HalfYearTableWhateverTheMonthOfAcquisition) {
  // January, July and December of a calendar fiscal year.
  for (const double acquired : {11590.0, 70190.0, 123190.0}) {
    for (const PublishedTable& t : kHalfYear) {
      SCOPED_TRACE(std::to_string(static_cast<int>(acquired)));
      expect_table(t, acquired, 12, false);
    }
  }
}

TEST_F(PublishedRecovery, HalfYearTableWithAJuneYearEnd) {
  // September and the following May both fall in the fiscal year to June 1991.
  for (const double acquired : {90390.0, 52091.0}) {
    for (const PublishedTable& t : kHalfYear) {
      SCOPED_TRACE(std::to_string(static_cast<int>(acquired)));
      expect_table(t, acquired, 6, false);
    }
  }
}

TEST_F(PublishedRecovery, MidQuarterTablesByQuarterOfAcquisition) {
  struct Quarter {
    const std::vector<PublishedTable>* tables;
    double acquired;
  };
  // February, May, August and November of a calendar fiscal year.
  const Quarter quarters[] = {{&kFirstQuarter, 21090},
                              {&kSecondQuarter, 51090},
                              {&kThirdQuarter, 81090},
                              {&kFourthQuarter, 111090}};
  for (const Quarter& q : quarters) {
    for (const PublishedTable& t : *q.tables) {
      SCOPED_TRACE(std::to_string(static_cast<int>(q.acquired)));
      expect_table(t, q.acquired, 12, true);
    }
  }
}

TEST_F(PublishedRecovery, MidQuarterFirstAndFourthQuarterOfAMarchYearEnd) {
  // Quarter 1 of the fiscal year to March 1991 is April to June 1990,
  // quarter 4 is January to March 1991.
  for (const PublishedTable& t : kFirstQuarter) expect_table(t, 41590, 3, true);
  for (const PublishedTable& t : kFourthQuarter) expect_table(t, 31591, 3, true);
}

TEST_F(PublishedRecovery, FiveYearHalfYearScheduleSwitchesInTheFourthYear) {
  // 10,000.00 acquired in January: 2,000.00, 3,200.00, 1,920.00, then
  // straight line 1,152.00 twice (the declining 1,152.00 is not more) and
  // the rest, 576.00.
  const std::vector<YearEnd> got = year_ends(5, 10000, 11590, 12, false, 6);
  ASSERT_EQ(got.size(), 6u);
  const double ytd[] = {2000, 3200, 1920, 1152, 1152, 576};
  const char* marker[] = {"  ", "  ", "  ", "*R", "*R", "*R"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(got[i].ytd, ytd[i]) << "year " << i + 1;
    EXPECT_EQ(got[i].switch_marker, marker[i]) << "year " << i + 1;
  }
  EXPECT_DOUBLE_EQ(got[5].total, 10000);
}

TEST_F(PublishedRecovery, FiveYearScheduleAcrossTheCentury) {
  // Table A-1, 5-year property: 20, 32, 19.2, 11.52, 11.52 and 5.76 per
  // cent of 10,000.00, whichever century the years fall in: placed in
  // service 15 January 2005 and run 12/05 to 12/10, 15 January 2024 and
  // run 12/24 to 12/29, 15 January 1999 and run 12/99 to 12/04, 15 July
  // 1999 (half a year all the same) and run 12/99 to 12/04.
  const double ytd[] = {2000, 3200, 1920, 1152, 1152, 576};
  for (const double acquired : {11505.0, 11524.0, 11599.0, 71599.0}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(acquired)));
    const std::vector<YearEnd> got = year_ends(5, 10000, acquired, 12, false, 7);
    ASSERT_EQ(got.size(), 7u);
    double total = 0;
    for (int i = 0; i < 6; ++i) {
      total += ytd[i];
      EXPECT_DOUBLE_EQ(got[i].ytd, ytd[i]) << "year " << i + 1;
      EXPECT_DOUBLE_EQ(got[i].total, total) << "year " << i + 1;
    }
    EXPECT_DOUBLE_EQ(got[6].ytd, 0);
    EXPECT_DOUBLE_EQ(got[6].total, 10000);
  }
}

TEST_F(PublishedRecovery, JuneYearEndFromJuly1999ToJune2000) {
  // Placed in service 15 July 1999, a fiscal year ending in June: the first
  // fiscal year runs 07/99 to 06/00 and takes the half year, 2,000.00; the
  // years to 06/01 and 06/02 take 3,200.00 and 1,920.00.
  const std::vector<YearEnd> got = year_ends(5, 10000, 71599, 6, false, 3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_DOUBLE_EQ(got[0].ytd, 2000);
  EXPECT_DOUBLE_EQ(got[1].ytd, 3200);
  EXPECT_DOUBLE_EQ(got[2].ytd, 1920);
  EXPECT_DOUBLE_EQ(got[2].total, 7120);
}

}  // namespace
}  // namespace veldar::deprun::compute
