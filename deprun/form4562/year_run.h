// The depreciation run of one fiscal year of the IRS book, as the Form 4562
// summary takes it: what a final run as of the fiscal year-end month of the
// year would compute for every asset, with nothing written.
//
// Each record pair goes through the run's own code: its skips before the
// computation (compute::run_skip: property types "L" and "T", status "I",
// method "N" in a kept book), the computation (compute::compute_asset, book
// 1, as of month `fiscal_year_end_month` of the fiscal year, the stored
// totals as of the year's beginning, below), the current-year test of the expense report
// (vldeprec::in_current_year, which makes an asset one of the year's) and
// the report's own additions to its grand totals (vldeprec::
// add_asset_to_totals on the asset's report line, so that cents_flag "Y"
// rounds to whole units exactly as the report does). What the report adds
// for an asset is what the summary adds for it, and the report's grand
// totals of the same run are kept beside the summary as its check.
//
// A book already run within the fiscal year (the year-end's final run
// made, or a run of one of its months) is computed as it stood when the
// year began, so that the summary is the same before the year's final run
// and after it. An asset the computation leaves out is listed with the
// reason, except when it is not yet in service at the year-end or its book
// has no depreciation: a book run into a later fiscal year is listed, its
// year being no longer in the record.
#pragma once

#include "common/records/company_record.h"
#include "common/records/master_files.h"
#include "common/records/master_records.h"
#include "common/records/years.h"
#include "deprun/compute/compute_asset.h"
#include "deprun/form4562/summary.h"
#include "deprun/vldeprec/totals.h"

namespace veldar::deprun::form4562 {

// The book the summary is made of: the IRS book.
inline constexpr int kIrsBook = 1;

struct YearRunSettings {
  int fiscal_year = 0;       // the full year the fiscal year ends in
  bool mid_quarter = false;  // the run's mid-quarter convention ("M")
  records::CenturyWindow years;
  bool short_years_enabled = false;  // the hand-off block's switch (Section 179 of contributions)
};

class YearRun {
 public:
  YearRun(const records::CompanyRecord& company, const YearRunSettings& settings,
          const compute::RateSources& rates);

  // One record pair, in the register's order.
  void add(const records::AssetRecords& asset);
  // Every record pair of the register.
  void add_all(records::MasterFiles& masters);

  Summary finish() const;

  // The run's ending date as the report heads it: "12/25".
  std::string as_of_text() const;
  const compute::RunInput& run_input() const { return run_; }

 private:
  records::CompanyRecord company_;
  YearRunSettings settings_;
  compute::RateSources rates_;
  compute::RunInput run_;
  vldeprec::TotalsRules rules_;
  vldeprec::ReportTotals report_;
  SummaryBuilder builder_;
};

}  // namespace veldar::deprun::form4562
