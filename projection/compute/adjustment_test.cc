/*
 * Runs the adjustment rule over a table of cases. Each case builds a fresh PendingAdjustment of
 * 250 and applies it to a running total of 1000 for one fiscal year and month limit, then compares
 * the answer and the total with what the case expects. Where the amount is added, a second call
 * must leave the total at 1250.
 */
#include "projection/compute/adjustment.h"

#include <gtest/gtest.h>

#include <string>

namespace veldar::projection::compute {
namespace {

struct AdjustmentCase {
  int date;  // MMYY
  AdjustmentStart start;
  int fiscal_year;
  int month_limit;
  bool added;
};

// "Dated_0687_Year_1987_Month_12", "Always_Year_1988_Month_12".
std::string case_name(const AdjustmentCase& c) {
  // Adding 10000 and dropping the leading 1 keeps the zeros of a short date: 687 becomes 10687,
  // then "0687".
  const std::string mmyy = std::to_string(10000 + c.date).substr(1);
  // An "Always" name leaves out the date, so two such cases need a different year or month: gtest
  // refuses duplicate names.
  return (c.start == AdjustmentStart::always ? std::string("Always") : "Dated_" + mmyy) + "_Year_" +
         std::to_string(c.fiscal_year) + "_Month_" + std::to_string(c.month_limit);
}

void PrintTo(const AdjustmentCase& c, std::ostream* os) { *os << case_name(c); }

class AdjustmentRule : public ::testing::TestWithParam<AdjustmentCase> {};

TEST_P(AdjustmentRule, AddsOnce) {
  const AdjustmentCase& c = GetParam();
  PendingAdjustment adjustment(c.date, 250, c.start, records::CenturyWindow());
  double total = 1000;
  EXPECT_EQ(adjustment.apply(total, c.fiscal_year, c.month_limit), c.added);
  EXPECT_DOUBLE_EQ(total, c.added ? 1250 : 1000);
  if (c.added) {
    EXPECT_FALSE(adjustment.pending());
    // A later year would satisfy the rule for a dated case, so a false here can come only from the
    // adjustment being done.
    EXPECT_FALSE(adjustment.apply(total, c.fiscal_year + 1, 12));
    EXPECT_DOUBLE_EQ(total, 1250);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdjustmentRule,
    ::testing::Values(
        AdjustmentCase{687, AdjustmentStart::when_dated, 1987, 12, true},   // same year, F >= 6
        AdjustmentCase{687, AdjustmentStart::when_dated, 1987, 6, true},    // F = a_m
        AdjustmentCase{687, AdjustmentStart::when_dated, 1987, 5, false},   // F < a_m
        AdjustmentCase{687, AdjustmentStart::when_dated, 1986, 12, false},  // earlier year
        AdjustmentCase{687, AdjustmentStart::when_dated, 1988, 1, true},    // later year
        AdjustmentCase{0, AdjustmentStart::when_dated, 1988, 12, false},    // never pending
        // December 2000 is a date like any other: not yet in 1999, added in
        // 2000 and after.
        AdjustmentCase{1200, AdjustmentStart::when_dated, 1999, 12, false},
        AdjustmentCase{1200, AdjustmentStart::when_dated, 2000, 12, true},
        AdjustmentCase{305, AdjustmentStart::when_dated, 2005, 6, true},
        AdjustmentCase{305, AdjustmentStart::when_dated, 1999, 12, false},
        AdjustmentCase{0, AdjustmentStart::always, 1988, 12, true},  // month 0 in year 1
        AdjustmentCase{0, AdjustmentStart::always, 0, 0, true}),
    [](const ::testing::TestParamInfo<AdjustmentCase>& i) { return case_name(i.param); });

}  // namespace
}  // namespace veldar::projection::compute
