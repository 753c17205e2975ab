// The report totals of a depreciation run: grand, disposal ("LESS DISP") and
// adjustment ("LESS ADJ") sums, the count of under-depreciated assets and
// the disposal-note flag, with the net and final totals derived from them;
// the current-year test of the Section 179 sums; and the per-asset
// accumulation into the grand and disposal totals.
//
// With `cents_flag` "Y" the grand totals add whole units (INT(x + 0.5)) and
// the asset's run depreciation itself becomes whole units, so that the line
// prints and a final run stores the rounded value; the disposal totals add
// the unrounded amounts. The totals live for the whole run, across data
// diskettes.
#pragma once

#include <string_view>

#include "common/records/years.h"
#include "deprun/compute/computation_result.h"

namespace veldar::deprun::vldeprec {

// One row of sums, in the order of the printed totals rows.
struct TotalsRow {
  double count = 0;
  double cost = 0;
  double current_179 = 0;  // current-year Section 179
  double section179 = 0;
  double basis = 0;
  double prior = 0;  // prior-years amount
  double run = 0;
  double ytd = 0;
  double total = 0;
};

struct ReportTotals {
  TotalsRow grand;
  TotalsRow disposal;  // run and year-to-date stay 0
  compute::AdjustmentTotals adjustment;
  int under_depreciated = 0;
  bool disposal_note = false;
  // The special allowance taken in the run's fiscal year (in the grand
  // year-to-date); the totals block prints it on a line of its own when it
  // is not 0.
  double special_allowance = 0;

  // Grand less disposal; run and year-to-date carry no disposal amount.
  TotalsRow net() const;
  // Net less the adjustments; the prior-years amount less (total - ytd adjustment).
  TotalsRow final_totals() const;
  double prior_adjustment() const { return adjustment.total - adjustment.ytd; }
};

// The amounts of one computed asset as its report line carries them.
struct AssetAmounts {
  double cost = 0;
  double section179 = 0;
  double basis = 0;
  double prior = 0;  // total - ytd
  double run = 0;
  double ytd = 0;
  double total = 0;
  bool current_year = false;  // the current-year test holds
  bool disposed = false;      // disposal marker "*"
  bool under_depreciated = false;
  compute::AdjustmentTotals adjustment;
  double special_allowance = 0;  // the part of the year-to-date that is the special allowance
};

// The current-year test: the acquisition month lies in the fiscal year that
// holds the as-of month. The two-digit years of the as-of text and of the
// acquisition date are read through the century window and compared as
// full years.
bool in_current_year(int fiscal_year_end_month, int as_of_month, int as_of_year,
                     double acquisition_date, const records::CenturyWindow& years);

struct TotalsRules {
  bool whole_units = false;          // cents_flag is "Y"
  bool short_years_enabled = false;  // hand-off block position 200
};

// An asset came to the company by contribution when it carries a
// contribution date (MMDDYY) other than its acquisition date. A date of 0
// means the asset was not contributed.
bool contributed(double contribution_date, double acquisition_date);

// Adds one asset to the grand and disposal totals, the adjustment totals and
// the counters. With whole units the asset's run becomes INT(run + 0.5).
// A `contributed` asset adds nothing to the Section 179 totals, grand or
// disposal, when short years are enabled and cents are shown; the disposal
// row then never takes off an amount the grand row did not add.
void add_asset_to_totals(ReportTotals& totals, AssetAmounts& asset, const TotalsRules& rules,
                         bool contributed);

// INT(x + 0.5).
double whole_units(double x);

}  // namespace veldar::deprun::vldeprec
