// The percentages of the quarterly acquisitions report: each quarter's share
// of the year, rounded half up to one decimal, balanced so that the four add
// up to 100, and the fourth-quarter 40 % warning of the mid-quarter test.
//
// With T = Q1 + Q2 + Q3 + Q4 of 0 every percentage is 0 (and so is the total
// percentage). Otherwise the total is 100 and Pk = INT(Qk / T x 1000 + 0.5)
// / 10. A fourth quarter that rounds up to exactly 40 while its share is
// below 40 % becomes 39.9, so the warning speaks only of a true 40 %. While
// the sum is below 99.99, 0.1 goes to the first of P1 to P3 above 0; while it
// is above 100.01, 0.1 comes off the first of P1 to P3 above 0.1. P4 is never
// changed by balancing. A share below 0 (only negative acquisition values
// give one) is shown as its magnitude. The warning: P4 of 40 or more.
#pragma once

#include <array>

namespace veldar::quarterly {

struct QuarterPercentages {
  std::array<double, 4> quarter{};  // P1 to P4
  double total = 0;                 // 100, or 0 when the year's total is 0
  bool warning = false;             // P4 of 40 or more
};

QuarterPercentages percentages(const std::array<double, 4>& sums);

}  // namespace veldar::quarterly
