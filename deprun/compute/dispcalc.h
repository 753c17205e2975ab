// DISPCALC: the share of a year's depreciation that an asset placed in
// service and disposed of in the same fiscal year earns under the
// mid-quarter convention.
//
// Quarters are quarters of the fiscal year (quarter 1 = the three months
// after the year-end month). Result = q x 0.25 x rate x base, where q is the
// number of quarters between the quarter of acquisition and the quarter of
// disposal, and one half when both fall in the same quarter. The inputs are
// values; the asset's own dates are not touched.
#pragma once

namespace veldar::deprun::compute {

struct DispcalcInput {
  int acquisition_year = 0;
  int acquisition_month = 0;
  int disposal_year = 0;
  int disposal_month = 0;
  int fiscal_year_end_month = 12;
  double base = 0;  // the annual amount base
  double rate = 0;
};

double dispcalc(const DispcalcInput& in);

}  // namespace veldar::deprun::compute
