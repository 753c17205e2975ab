/*
 * Maps both months to fiscal quarters through fiscal_quarter and prices their distance: with
 * year-end 9, October and May are quarters 1 and 3, half of rate x base.
 */
#include "deprun/compute/dispcalc.h"

#include <cstdlib>

#include "deprun/compute/fiscal_values.h"

namespace veldar::deprun::compute {

double dispcalc(const DispcalcInput& in) {
  const int acquired = fiscal_quarter(in.acquisition_month, in.fiscal_year_end_month);
  const int disposed = fiscal_quarter(in.disposal_month, in.fiscal_year_end_month);
  const double quarters = acquired == disposed ? 0.5 : std::abs(disposed - acquired);
  return quarters * 0.25 * in.rate * in.base;
}

}  // namespace veldar::deprun::compute
