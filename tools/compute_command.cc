// `veldar compute DIR --book B --as-of MM/YY [--mid-quarter]
// [--short-year-begin MMYY] [--install DIR]`: what the depreciation run
// computes for every asset of a data diskette, as JSON lines, writing
// nothing. Months may carry four-digit years (MM/YYYY, MMYYYY); two-digit
// years are read through the century window of the installation's
// INSTALL.CFG, or the default window without --install.
//
// The walk reads the register in record order and applies the run's own
// skips (property types "L" and "T", status "I", method "N" in a kept book)
// before the computation, so the lines are what a run of the whole register
// would list. Each line has `asset_number` and `skipped` (false, or the
// reason); a computed asset adds its amounts, markers, disposal state and the
// new last-run date, and for a book whose flag asks for the special
// allowance its amount (`special_allowance`, taken in the year of
// acquisition) and, when it is 0, why (`special_allowance_reason`). User
// rate tables are read when --user-tables names a VLDRIVE1.VLD and
// --rate-table-slots gives their lengths (the hand-off
// block's 72 digits).
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "common/platform/posix_record_file.h"
#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "deprun/compute/compute_asset.h"
#include "deprun/compute/record_input.h"
#include "tools/command_support.h"
#include "tools/commands.h"
#include "tools/register_session.h"
#include "tools/json_text.h"
#include "tools/line_output.h"

namespace veldar::tools {
namespace {

using Json = nlohmann::ordered_json;

struct ComputeOptions {
  std::string folder;
  int book = 1;
  std::string as_of;
  bool mid_quarter = false;
  std::string short_year_begin;
  std::string user_tables;
  std::string rate_table_slots;
  TableFiles tables;
  std::string install;
};

// The amounts of a line, shown with two decimals in a workbook.
const std::set<std::string> kAmountKeys = {"basis",
                                           "ytd",
                                           "total",
                                           "prior_total",
                                           "run",
                                           "section179",
                                           "itc_basis_reduction",
                                           "special_allowance"};

deprun::compute::RunInput run_input(const ComputeOptions& o) {
  const records::CenturyWindow years = century_window(o.install);
  const TypedMonth as_of = typed_month("--as-of", o.as_of, true, years);
  deprun::compute::RunInput run;
  run.as_of_month = as_of.month;
  run.as_of_year = records::CenturyWindow::two_digit_year(as_of.year);
  run.years = years;
  run.book_number = o.book;
  run.mid_quarter_code = o.mid_quarter ? 'M' : 'N';
  if (!o.short_year_begin.empty()) {
    run.short_year = true;
    run.short_year_begin_mmyy =
        std::stoi(short_year_begin(o.short_year_begin, as_of, years).mmyy());
  }
  return run;
}

std::string one(char c) { return std::string(1, c); }

Json asset_line(const records::AssetRecords& asset, deprun::compute::SkipReason skip,
                const deprun::compute::ComputationResult& r) {
  Json line = Json::object();
  line["asset_number"] = json_text(trimmed(asset.first.asset_number()));
  if (skip != deprun::compute::SkipReason::kNone) {
    line["skipped"] = std::string(deprun::compute::skip_reason_text(skip));
    return line;
  }
  line["skipped"] = false;
  line["basis"] = r.basis;
  line["basis_marker"] = one(r.basis_marker);
  line["ytd"] = r.ytd;
  line["total"] = r.total;
  line["prior_total"] = r.prior_total;
  line["run"] = r.run;
  line["section179"] = r.section179;
  line["disposal_marker"] = one(r.disposal_marker);
  line["switch_marker"] = std::string(r.switch_marker, 2);
  line["end_of_recovery_marker"] = one(r.end_of_recovery_marker);
  line["under_depreciation_marker"] = one(r.under_depreciation_marker);
  line["disposal_state"] = r.disposal_state;
  line["last_dep_date_new"] = r.last_dep_date_new;
  if (r.mid_quarter_flag_new) line["mid_quarter_flag_new"] = one(*r.mid_quarter_flag_new);
  if (r.itc_basis_reduction) line["itc_basis_reduction"] = *r.itc_basis_reduction;
  // Only for a book whose flag asks for it, so that a book of the old codes
  // gives the line it always gave.
  if (r.special_allowance_asked) {
    line["special_allowance"] = r.special_allowance;
    if (r.special_allowance == 0 && !r.special_allowance_reason.empty()) {
      line["special_allowance_reason"] = std::string(r.special_allowance_reason);
    }
  }
  return line;
}

void compute(const ComputeOptions& o) {
  const deprun::compute::RunInput run = run_input(o);
  const auto held = hold_for_reading(o.folder);
  const records::CompanyRecord company = records::DataFolder::read_company(o.folder);
  require_book_kept(company, o.book, "--book " + std::to_string(o.book));
  records::MasterFiles masters = records::DataFolder::open_masters(o.folder);
  const methods::RateTables built_in = methods::RateTables::for_depreciation_run();
  const methods::UserRateTables user = load_user_tables(o.user_tables, o.rate_table_slots);
  const deprun::compute::RateSources rates{built_in, user};
  LineOutput lines(std::cout, o.tables, "Book " + std::to_string(o.book) + " as of " + o.as_of,
                   kAmountKeys);
  for (std::uint32_t n = 1;; ++n) {
    const auto asset = masters.read_if_present(n);
    if (!asset) break;
    deprun::compute::SkipReason skip = deprun::compute::run_skip(*asset, company, o.book);
    deprun::compute::ComputationResult result;
    if (skip == deprun::compute::SkipReason::kNone) {
      result = deprun::compute::compute_asset(
          deprun::compute::computation_input(*asset, company, run), rates);
      skip = result.skipped;
    }
    lines.add(asset_line(*asset, skip, result));
  }
  lines.finish();
}

}  // namespace

void add_compute_command(CLI::App& app) {
  auto options = std::make_shared<ComputeOptions>();
  CLI::App* c = app.add_subcommand(
      "compute", "What the depreciation run computes for every asset, as JSON lines");
  c->add_option("DIR", options->folder, "Folder of the data diskette")->required();
  c->add_option("--book", options->book, "Set of books 1-5")->required()->check(CLI::Range(1, 5));
  c->add_option("--as-of", options->as_of, "Ending date of the run, MM/YY or MM/YYYY")->required();
  c->add_flag("--mid-quarter", options->mid_quarter, "Apply the mid-quarter convention");
  c->add_option("--short-year-begin", options->short_year_begin,
                "A short-year run beginning in this month, MMYY or MMYYYY");
  c->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the century pivot");
  c->add_option("--user-tables", options->user_tables, "VLDRIVE1.VLD holding the user rate tables");
  c->add_option("--rate-table-slots", options->rate_table_slots,
                "Lengths of user tables 1-36, two digits each (the hand-off block's slots)");
  c->add_option("--csv", options->tables.csv,
                "Write the lines as a CSV table to this file (- for standard output)");
  c->add_option("--xlsx", options->tables.xlsx, "Write the lines as an XLSX workbook to this file");
  c->callback([options] { compute(*options); });
}

}  // namespace veldar::tools
