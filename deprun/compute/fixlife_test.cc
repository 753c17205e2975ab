#include "deprun/compute/fixlife.h"

#include <gtest/gtest.h>

namespace veldar::deprun::compute {
namespace {

FixlifeInput base(char method, char type, double acquired, int life, int fye = 12) {
  FixlifeInput in;
  in.method = method;
  in.property_type = type;
  in.acquired = split_mmddyy(acquired, records::CenturyWindow());
  in.life_years = life;
  in.fye = fye;
  in.basis = 10000;
  return in;
}

struct EndCase {
  const char* name;
  FixlifeInput in;
  double expected;
};

// Month indices are 12 x full year + month; the comments count them from
// the end of 1899 (k1900 + 1069 is January 1989).
constexpr double k1900 = 12.0 * 1900;

// E = 12 x acquisition year + 12 x life + life months + acquisition month,
// then the method's move; M is the fiscal month of acquisition.
TEST(EndOfRecovery, MovedByMethod) {
  auto with = [](FixlifeInput in, auto change) {
    change(in);
    return in;
  };
  const EndCase cases[] = {
      // 1008 + 60 + 3 = 1071; "A" personal: - M + 1 = 1069.
      {"A P", base('A', 'P', 31584, 5), k1900 + 1069},
      // June year-end: March is fiscal month 9: 1071 - 9 + 1.
      {"A P june", base('A', 'P', 31584, 5, 6), k1900 + 1063},
      // "A" real, 10 Jan 1984, M 1 < 3: 1008 + 180 + 1 = 1189, - 1 + 13.
      {"A R early", base('A', 'R', 11084, 15), k1900 + 1201},
      // 15 March 1984 falls between the two listed ranges: no move even
      // with M = 2 (January year-end): 1008 + 180 + 3.
      {"A R gap", base('A', 'R', 31584, 15, 1), k1900 + 1191},
      // 1 July 1984, June year-end, M 1 < 2: 1008 + 216 + 7 = 1231, - 1 + 13.
      {"A R late", base('A', 'R', 70184, 18, 6), k1900 + 1243},
      // 1 February 1986, M 2: 1032 + 180 + 2 = 1214, - 2 + 13.
      {"A H", base('A', 'H', 20186, 15), k1900 + 1225},
      {"C flag Y",
       with(base('C', 'P', 31584, 5),
            [](FixlifeInput& i) {
              i.end_of_life_writeoff = 'Y';
              i.listed_or_bonus = 'Y';
              i.book_digit = '1';
            }),
       k1900 + 1071 - 3 + 13},
      {"D option Y",
       with(base('D', 'P', 31584, 5), [](FixlifeInput& i) { i.end_of_life_writeoff = 'Y'; }),
       k1900 + 1071},
      {"S", base('S', 'A', 31584, 5), k1900 + 1081},
      {"X", base('X', 'P', 31584, 5), k1900 + 1081},
      // "I" on housing from 19 June 1984 with M < 3: 1020 + 180 + 1, + 12.
      {"I H", base('I', 'H', 10185, 15), k1900 + 1201 + 12},
      {"I R", base('I', 'R', 10185, 15), k1900 + 1201},
      // Automobile of 1 July 1984, basis 20000: (20000 - 16000) / 6000 =
      // 0.667, 0.7 to one decimal: 12 x 84.7 + 7 - 7 + 37 = 1053.4.
      {"L 20000", with(base('L', 'P', 70184, 3), [](FixlifeInput& i) { i.basis = 20000; }),
       12 * 1984.7 + 37},
      // Basis 19000: exactly half a year more: 1014 + 37.
      {"L 19000", with(base('L', 'P', 70184, 3), [](FixlifeInput& i) { i.basis = 19000; }),
       k1900 + 1051},
      // Basis 22000: one whole year more: 1020 + 37.
      {"L 22000", with(base('L', 'P', 70184, 3), [](FixlifeInput& i) { i.basis = 22000; }),
       k1900 + 1057},
      // Below the first three years' limits: X = 0.
      {"L 15000", with(base('L', 'P', 70184, 3), [](FixlifeInput& i) { i.basis = 15000; }),
       k1900 + 1045},
      // 1 February 1985 with 16500 and 6200: X = 0; 1020 + 2 - 2 + 37.
      {"L 1985", with(base('L', 'P', 20185, 3), [](FixlifeInput& i) { i.basis = 16500; }),
       k1900 + 1057},
      // Before 19 June 1984 the automobile has no limits and E stays.
      {"L early", with(base('L', 'P', 60184, 3), [](FixlifeInput& i) { i.basis = 30000; }),
       k1900 + 1050},
      {"M P", base('M', 'P', 31584, 5), k1900 + 1081},
      {"M R", base('M', 'R', 31584, 5), k1900 + 1071},
      {"T P", base('T', 'P', 31584, 5), k1900 + 1081},
      // 21 June 1984: 1008 + 180 + 6 = 1194, - 6 + 13.
      {"T R before", base('T', 'R', 62184, 15), k1900 + 1201},
      // From 22 June 1984 the real "T" asset's E is raised by one.
      {"T R after", base('T', 'R', 62284, 15), k1900 + 1195},
      {"U P", base('U', 'P', 31584, 5), k1900 + 1081},
      {"V P", base('V', 'P', 31584, 5), k1900 + 1081},
      {"Z P", base('Z', 'P', 31584, 5), k1900 + 1081},
      {"Z R", base('Z', 'R', 31587, 27), 12 * 1987 + 12 * 27 + 3},
      // A real "T" asset of 1 January 2005 is after 22 June 1984: no move,
      // and not raised either (that is for 1984 to 1986).
      {"T R 2005", base('T', 'R', 10105, 15), 12 * 2005 + 12 * 15 + 1},
      // User tables keep the unmoved E.
      {"user", base('5', 'P', 31584, 5), k1900 + 1071},
  };
  for (const EndCase& c : cases) {
    EXPECT_DOUBLE_EQ(end_of_recovery(c.in), c.expected) << c.name;
  }
  // "C" with the end-of-life option "N" and book digit "0" has no end: E
  // lies beyond every month the century window reads.
  EXPECT_GT(end_of_recovery(base('C', 'P', 31584, 5)), 12.0 * 2099 + 12);
}

TEST(Fixlife, ExemptMethodsAreLeftAlone) {
  FixlifeInput in = base('Z', 'P', 10187, 5);
  in.listed_or_bonus = 'A';
  in.as_of_month = 12;
  in.as_of_year = 1995;
  in.adjustment_amount = -500;
  FixlifeAmounts x{9000, 0, 0, 9000};
  EXPECT_FALSE(fixlife(in, x).applied);
  EXPECT_EQ(x.total, 9000);
  in.method = 'O';
  EXPECT_FALSE(fixlife(in, x).applied);
  in = base('Z', 'P', 123186, 5);  // a "Z" automobile of 1986 is not exempt
  in.listed_or_bonus = 'A';
  EXPECT_TRUE(fixlife(in, x).applied);
}

struct RuleCase {
  const char* name;
  FixlifeInput in;
  FixlifeAmounts before;
  int rule;
  FixlifeAmounts after;
  char marker;
  AdjustmentTotals totals;
};

FixlifeInput run(FixlifeInput in, int as_of_month, int as_of_year, int adj_month, int adj_year,
                 double adjustment) {
  in.as_of_month = as_of_month;
  in.as_of_year = as_of_year;
  in.adjustment_month = adj_month;
  in.adjustment_year = adj_year;
  in.adjustment_amount = adjustment;
  in.current_first_index = 12 * as_of_year + 1;  // December year-end
  in.current_last_index = 12 * as_of_year + 12;
  return in;
}

// The "A" personal asset of 15 March 1984, life 5, basis 10000, has
// E = k1900 + 1069 (January 1989; indices below count from 1900 as well).
// The "Z" personal asset of the same date has
// E = k1900 + 1081 (January 1990) and its marking is suppressed (life below
// 21).
TEST(Fixlife, CorrectionRulesInOrder) {
  const FixlifeInput a = base('A', 'P', 31584, 5);
  const FixlifeInput z = base('Z', 'P', 31584, 5);
  const FixlifeInput s = base('S', 'A', 31584, 5);  // E = 1081
  const RuleCase cases[] = {
      // 1: past the end (A = 1080), negative adjustment, prior below the
      // basis: the total goes to the basis; run and YTD 10000 - 9000.
      {"rule 1",
       run(a, 12, 1989, 12, 1985, -500),
       {9500, 500, 500, 9000},
       1,
       {10000, 1000, 1000, 9000},
       '*',
       {500, 500, 500}},
      // 1 again for a suppressed method: same amounts, no marker or totals.
      {"rule 1 suppressed",
       run(z, 12, 1990, 12, 1985, -500),
       {9500, 500, 500, 9000},
       1,
       {10000, 1000, 1000, 9000},
       ' ',
       {}},
      // 2: "Z", E - 1 = 1080 > J = 1032, E in the current fiscal year
      // (1081..1092), prior at the basis and the total unchanged: nothing.
      {"rule 2",
       run(z, 12, 1990, 12, 1985, -500),
       {10000, 0, 0, 10000},
       2,
       {10000, 0, 0, 10000},
       ' ',
       {}},
      // 3: the same with the total moved: YTD = |adjustment|, run 0
      // (suppressed: no marker).
      {"rule 3 suppressed",
       run(z, 12, 1990, 12, 1985, -500),
       {10200, 200, 200, 10000},
       3,
       {10000, 500, 0, 10000},
       ' ',
       {}},
      // 3 for "A": E = 1069 lies in 1069..1080.
      {"rule 3",
       run(a, 12, 1989, 12, 1985, -500),
       {10000, 0, 0, 10000},
       3,
       {10000, 500, 0, 10000},
       '*',
       {0, 500, 500}},
      // 4: "S" before its end (A = 1044 < 1081), basis + adjustment = 9500
      // <= total 9600: the total drops by 100, and so do YTD and run.
      {"rule 4",
       run(s, 12, 1986, 12, 1985, -500),
       {9600, 2000, 2000, 7600},
       4,
       {9500, 1900, 1900, 7600},
       ' ',
       {}},
      // 4 does not apply to "A".
      {"rule 4 not A",
       run(a, 12, 1986, 12, 1985, -500),
       {9600, 2000, 2000, 7600},
       0,
       {9600, 2000, 2000, 7600},
       ' ',
       {}},
      // 5: E < A = 1086, prior at the basis, 6 months after J = 1080; a
      // positive adjustment of 300.
      {"rule 5",
       run(a, 6, 1990, 12, 1989, 300),
       {10300, 0, 300, 10000},
       5,
       {10000, 300, 0, 10000},
       '*',
       {0, 300, 300}},
      // 6: E = 1069 outside 1093..1104 and A - J = 72: total to the basis,
      // YTD and run 0, the adjustment in the total adjustment total only.
      {"rule 6",
       run(a, 12, 1991, 12, 1985, -500),
       {10000, 0, 0, 10000},
       6,
       {10000, 0, 0, 10000},
       '*',
       {0, 0, 500}},
      // No rule: no adjustment and the recovery not ended.
      {"none",
       run(a, 12, 1986, 0, 0, 0),
       {6000, 2100, 2100, 3900},
       0,
       {6000, 2100, 2100, 3900},
       ' ',
       {}},
  };
  for (const RuleCase& c : cases) {
    FixlifeAmounts x = c.before;
    const FixlifeResult r = fixlife(c.in, x);
    EXPECT_EQ(r.rule, c.rule) << c.name;
    EXPECT_DOUBLE_EQ(x.total, c.after.total) << c.name;
    EXPECT_DOUBLE_EQ(x.ytd, c.after.ytd) << c.name;
    EXPECT_DOUBLE_EQ(x.run, c.after.run) << c.name;
    EXPECT_EQ(r.under_depreciation_marker, c.marker) << c.name;
    EXPECT_DOUBLE_EQ(r.adjustment_totals.run, c.totals.run) << c.name;
    EXPECT_DOUBLE_EQ(r.adjustment_totals.ytd, c.totals.ytd) << c.name;
    EXPECT_DOUBLE_EQ(r.adjustment_totals.total, c.totals.total) << c.name;
  }
}

}  // namespace
}  // namespace veldar::deprun::compute
