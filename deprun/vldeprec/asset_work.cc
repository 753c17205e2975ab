/*
 * Decides whether the run takes one asset record, computes it and prepares its report line.
 * work_out_asset applies the selection, then the run's skip test, then the computation, and leaves
 * at the first that rules the asset out. The outcome goes into the caller's AssetWork, and no
 * state is kept here between calls.
 */
#include "deprun/vldeprec/asset_work.h"

#include "common/records/fields.h"
#include "deprun/compute/compute_asset.h"
#include "deprun/compute/fiscal_values.h"
#include "deprun/compute/record_input.h"
#include "deprun/vldeprec/totals.h"

namespace veldar::deprun::vldeprec {

namespace {

// An empty string counts as blank too.
bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

bool selected(const RunParameters& run, const records::AssetRecords& asset) {
  namespace m1 = records::master1_fields;
  switch (run.selection_method) {
    case 1:
      // The match is exact, so the value needs the same case and padding as the text read from the
      // record.
      return blank(run.select_class) || run.select_class == asset.first.text_view(m1::class_code);
    case 2:
      return blank(run.select_location) ||
             run.select_location == asset.first.text_view(m1::location_code);
    case 3:
      return blank(run.select_ten_field) ||
             run.select_ten_field == asset.first.text_view(m1::custom_text_1);
    case 5:
      return blank(run.select_twenty_field) ||
             run.select_twenty_field == asset.first.text_view(m1::custom_text_2);
    default:
      return true;
  }
}

// Has to keep the same cases as selected(): work_out_asset skips that test when the rules say all
// are selected, so a wrong true would let unselected assets in.
bool selects_all(const RunParameters& run) {
  switch (run.selection_method) {
    case 1:
      return blank(run.select_class);
    case 2:
      return blank(run.select_location);
    case 3:
      return blank(run.select_ten_field);
    case 5:
      return blank(run.select_twenty_field);
    default:
      return true;
  }
}

int last_year_end(const records::AssetRecords& asset, const compute::ComputationResult& r,
                  const AssetWorkRules& rules) {
  // The computation's marker decides, not the record's disposal date alone; an unmarked disposal
  // leaves the ending date in force.
  if (r.disposal_marker == '*') {
    const compute::CalendarDate d = compute::split_mmddyy(asset.first.disposal_date(), rules.years);
    return compute::last_closed_year_end(d.month, d.year, rules.fye);
  }
  return compute::last_closed_year_end(rules.run->as_of_month(),
                                       rules.years.full_year(rules.run->as_of_year()), rules.fye);
}

void work_out_asset(const records::AssetRecords& asset, const AssetWorkRules& rules,
                    AssetWork& out) {
  const RunParameters& run = *rules.run;
  // An early return resets only these two flags. The line and year-end may still be those of an
  // earlier record, so read `taken` first.
  out.taken = false;
  out.printer_line.made = false;
  // 14, 15, 16.
  if (!rules.selects_all && !selected(run, asset)) return;
  if (compute::run_skip(asset, *rules.company, run.book) != compute::SkipReason::kNone) return;
  // 17.
  const compute::RateSources rates{*rules.rate_tables, *rules.user_tables};
  out.result =
      compute::compute_asset(compute::computation_input(asset, *rules.company, rules.input), rates);
  if (out.result.is_skipped()) return;
  // 18.
  const bool current = in_current_year(rules.fye, run.as_of_month(), run.as_of_year(),
                                       asset.first.acquisition_date(), rules.years);
  make_report_line(asset, run.book, out.result, current, out.line);
  out.line.category = category_field(asset, run.selection_method);
  out.contributed = contributed(asset.second.contribution_date(), asset.first.acquisition_date());
  out.last_year_end = last_year_end(asset, out.result, rules);
  out.taken = true;
  // Built from out.line, so it waits until the line is complete, category included.
  if (rules.masks != nullptr) make_printer_line(out.line, *rules.masks, out.printer_line);
}

}  // namespace veldar::deprun::vldeprec
