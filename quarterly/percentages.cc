#include "quarterly/percentages.h"

#include <cmath>

namespace veldar::quarterly {
namespace {

constexpr double kWarningShare = 40;

double sum_of(const std::array<double, 4>& p) { return p[0] + p[1] + p[2] + p[3]; }

// The first of P1-P3 above `floor`, or nothing.
double* first_above(std::array<double, 4>& p, double floor) {
  for (int k = 0; k < 3; ++k) {
    if (p[k] > floor) return &p[k];
  }
  return nullptr;
}

// Moves `p` by `step`; false when the step is lost in its magnitude. Shares
// of huge opposite costs (only damaged or absurd values give them) can leave
// a sum that 0.1 no longer moves: the loop then ends instead of running on.
bool shift(double* p, double step) {
  const double before = *p;
  *p += step;
  return *p != before;
}

// Balancing: up to 99.99 through the first of P1-P3 above 0, down to 100.01
// through the first of P1-P3 above 0.1; each loop stops when no quarter qualifies.
void balance(std::array<double, 4>& p) {
  while (sum_of(p) < 99.99) {
    double* first = first_above(p, 0);
    if (first == nullptr || !shift(first, 0.1)) break;
  }
  while (sum_of(p) > 100.01) {
    double* first = first_above(p, 0.1);
    if (first == nullptr || !shift(first, -0.1)) break;
  }
}

}  // namespace

QuarterPercentages percentages(const std::array<double, 4>& sums) {
  QuarterPercentages result;
  const double total = sums[0] + sums[1] + sums[2] + sums[3];
  if (total != 0) {
    result.total = 100;
    for (int k = 0; k < 4; ++k) {
      result.quarter[k] = std::floor(sums[k] / total * 1000 + 0.5) / 10;
    }
    if (result.quarter[3] == kWarningShare && sums[3] / total * 100 < kWarningShare) {
      result.quarter[3] = 39.9;
    }
    balance(result.quarter);
    for (double& p : result.quarter) p = std::fabs(p);
  }
  result.warning = result.quarter[3] >= kWarningShare;
  return result;
}

}  // namespace veldar::quarterly
