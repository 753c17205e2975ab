#include "deprun/compute/dispcalc.h"

#include <gtest/gtest.h>

namespace veldar::deprun::compute {
namespace {

TEST(Dispcalc, QuartersHeldTimesAQuarterOfTheYearsAmount) {
  struct Case {
    int fye, acquired_month, disposed_month;
    double expected;
  };
  // Base 8000 at rate 0.4: a year's amount of 3200, 800 a quarter.
  const Case cases[] = {
      {12, 2, 11, 2400},  // quarter 1 to quarter 4: 3 x 800
      {12, 1, 3, 400},    // same quarter: one half of 800
      {12, 4, 8, 800},    // quarter 2 to quarter 3
      {12, 11, 2, 2400},  // the distance, whichever comes first
      {6, 7, 6, 2400},    // June year-end: July is quarter 1, June quarter 4
      {6, 10, 12, 400},   // October and December are both quarter 2
      {6, 12, 1, 800},    // December quarter 2, January quarter 3
  };
  for (const Case& c : cases) {
    DispcalcInput in;
    in.acquisition_year = 86;
    in.acquisition_month = c.acquired_month;
    in.disposal_year = 86;
    in.disposal_month = c.disposed_month;
    in.fiscal_year_end_month = c.fye;
    in.base = 8000;
    in.rate = 0.4;
    EXPECT_DOUBLE_EQ(dispcalc(in), c.expected) << c.fye << " " << c.acquired_month;
  }
}

}  // namespace
}  // namespace veldar::deprun::compute
