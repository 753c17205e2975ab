// One record's share of the depreciation run that needs neither the report
// nor the files: whether the run takes the asset (its selection, property
// type, status and method), its computation for the run's book, and its
// report line, with the printer line made from it when masks are given.
//
// The work reads only the record pair and what AssetWorkRules names, all of
// it unchanged while a diskette is walked, so it may run on any thread;
// VLDEPREC runs it in its record loop, or has it done ahead of the loop
// (WorkedRecord).
#pragma once

#include <string>

#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "common/records/years.h"
#include "deprun/compute/computation_input.h"
#include "deprun/compute/computation_result.h"
#include "deprun/vldeprec/report_format.h"
#include "deprun/vldeprec/report_line.h"
#include "deprun/vldeprec/run_parameters.h"

namespace veldar::deprun::vldeprec {

struct AssetWorkRules {
  const RunParameters* run = nullptr;
  const records::CompanyRecord* company = nullptr;
  const methods::RateTables* rate_tables = nullptr;
  const methods::UserRateTables* user_tables = nullptr;
  compute::RunInput input;  // the run's book, ending date, conventions
  records::CenturyWindow years;
  int fye = 12;                        // the company's fiscal year-end month
  const AmountMasks* masks = nullptr;  // the printer line is made too when given
  bool selects_all = false;            // no selection value: every asset is selected
};

struct AssetWork {
  bool taken = false;  // selected, depreciated, and computed (not skipped)
  compute::ComputationResult result;
  ReportLine line;
  bool contributed = false;      // its contribution date is not its acquisition date
  int last_year_end = 0;         // the last closed year-end (the Section 179 notes)
  MadePrinterLine printer_line;  // made when the rules give masks
};

// The selection of the run (method 1, 2, 3 or 5 and its value; all assets
// when the value is blank or for method 4).
bool selected(const RunParameters& run, const records::AssetRecords& asset);
// Whether the run's selection leaves every asset in.
bool selects_all(const RunParameters& run);

// The last closed fiscal year-end for an asset computed as `result`: of its
// disposal date when it is disposed of in the run, else of the ending date.
int last_year_end(const records::AssetRecords& asset, const compute::ComputationResult& result,
                  const AssetWorkRules& rules);

// Steps 14 to 18 for one record pair: `out` says whether the run takes it
// and, when it does, its result, its report line, and what its totals read
// of the record.
void work_out_asset(const records::AssetRecords& asset, const AssetWorkRules& rules,
                    AssetWork& out);

}  // namespace veldar::deprun::vldeprec
