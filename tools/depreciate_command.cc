// `veldar depreciate DIR --book B --as-of MM/YY [--final] [--mid-quarter]
// [--short-year-begin MMYY] [--select class|location|ten|asset|twenty=VALUE]
// --report FILE`: a whole VLDEPREC run without a terminal, for scripts and
// year-end jobs. Months may carry four-digit years (MM/YYYY, MMYYYY); the
// two-digit years are read through the century window of --install's
// INSTALL.CFG (the default window without it), which the run gets too.
//
// The run is the program itself on a scripted machine: DIR is the data
// diskette in drive B, the shared variables are those VLPREC would hand over
// for the same choices, the printer output ("P") goes to FILE, no further
// data diskette is added and every pause is answered. A final run therefore
// writes the register exactly as the interactive run would. Nothing being
// shown, the records are worked ahead on other threads (batch::LookAhead),
// and the report and the records are written behind (batch::BatchMachine),
// which changes nothing of what the run writes. Any failure that
// would show the program's error display ends the command with a message
// and a non-zero exit status; nothing is retried.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/batch/look_ahead.h"
#include "common/batch/thread.h"
#include "common/platform/scripted_machine.h"
#include "common/platform/system_clock.h"
#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "common/records/shared_variables.h"
#include "deprun/vldeprec/vldeprec.h"
#include "deprun/vlprec/vlprec_choices.h"
#include "outside/installation.h"
#include "tools/command_support.h"
#include "common/journal/journaling_machine.h"
#include "tools/commands.h"
#include "tools/register_session.h"
#include "tools/report_file_machine.h"
#include "tools/scratch_folder.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

struct DepreciateOptions {
  std::string folder;
  int book = 1;
  std::string as_of;
  bool final_run = false;
  bool mid_quarter = false;
  std::string short_year_begin;
  std::string select;
  std::string report;
  std::string install;
  std::string user_tables;
  bool wait = false;
};

// The selection method and its value from "kind=VALUE".
std::pair<int, std::string> selection(const std::string& select) {
  if (select.empty()) return {1, " "};
  const std::size_t eq = select.find('=');
  if (eq == std::string::npos) {
    throw std::runtime_error("--select " + select + ": expected KIND=VALUE");
  }
  const std::string kind = select.substr(0, eq);
  const std::string value = select.substr(eq + 1);
  auto padded = [&](std::size_t width) {
    if (value.size() > width) {
      throw std::runtime_error("--select " + select + ": longer than " + std::to_string(width) +
                               " characters");
    }
    std::string v = value;
    v.resize(width, ' ');
    return v;
  };
  if (kind == "class") return {1, padded(1)};
  if (kind == "location") return {2, padded(6)};
  if (kind == "ten") return {3, padded(10)};
  if (kind == "twenty") return {5, padded(20)};
  if (kind == "asset") {
    if (value.empty() || value.size() > 5 ||
        value.find_first_not_of("0123456789") != std::string::npos) {
      throw std::runtime_error("--select " + select + ": an asset number of up to 5 digits");
    }
    return {4, std::string(5 - value.size(), '0') + value};
  }
  throw std::runtime_error("--select " + select +
                           ": KIND is class, location, ten, asset or twenty");
}

// The months of the run as VLPREC hands them over: the ending month, and the
// first month of a short year (nothing in a normal run).
struct RunMonths {
  TypedMonth as_of;
  std::optional<TypedMonth> short_year_begin;
};

records::SharedVariables shared_variables(const DepreciateOptions& o, const RunMonths& months,
                                          const records::HandOffBlock& block,
                                          const records::CompanyRecord& company) {
  deprun::vlprec::RunChoices choices;
  choices.mid_quarter_code = o.mid_quarter ? "M" : "N";
  choices.output_code = "P";
  choices.run_type = o.final_run ? "F" : "T";
  choices.book_code = std::to_string(o.book);
  choices.ending_date_mmyy = months.as_of.mmyy();
  choices.ending_date_text = months.as_of.slashed();
  if (months.short_year_begin) {
    choices.short_year_flag = "Y";
    choices.short_year_begin_mmyy = months.short_year_begin->mmyy();
  }
  const auto [method, value] = selection(o.select);
  choices.selection_method = std::to_string(method);
  choices.selection_value(method) = value;
  choices.selection_title = deprun::vlprec::selection_title(method, value, company);
  records::SharedVariables shared(records::SharedVariables::kRunCount, block);
  choices.store(shared);
  return shared;
}

records::HandOffBlock hand_off_block(const DepreciateOptions& o,
                                     const outside::Installation& installation) {
  outside::Installation settings = installation;
  settings.data_drive = "B:";
  settings.data_directory.clear();
  settings.fixed_disk_flag = "Y";
  if (settings.page_eject_sequence.empty()) settings.page_eject_sequence = "\f";
  if (o.user_tables.empty()) settings.rate_table_lengths.fill(0);
  return settings.hand_off_block();
}

void depreciate(const DepreciateOptions& o) {
  const outside::Installation installation =
      o.install.empty() ? outside::Installation{} : outside::Installation::load(o.install);
  const records::CenturyWindow years(installation.century_pivot);
  RunMonths months{typed_month("--as-of", o.as_of, true, years), std::nullopt};
  if (!o.short_year_begin.empty()) {
    months.short_year_begin = short_year_begin(o.short_year_begin, months.as_of, years);
  }
  const std::string company_path =
      records::DataFolder::path_of(o.folder, records::DataFolder::kCompanyFile);
  if (!records::DataFolder::exists(o.folder, records::DataFolder::kCompanyFile)) {
    throw std::runtime_error(o.folder + ": no " + records::DataFolder::kCompanyFile);
  }
  // The register held for the whole run (exclusive for a final run) and its
  // journal opened before anything is read: a half-written operation is
  // taken back first.
  RegisterSession session(o.folder, o.wait,
                          o.final_run ? RegisterSession::Access::kWrite
                                      : RegisterSession::Access::kRead);
  session.report(std::cerr);
  const records::CompanyRecord company = records::DataFolder::read_company(o.folder);
  if (!company.converted()) {
    throw std::runtime_error(company_path + ": converted_flag \"" + company.converted_flag() +
                             "\": the data diskette is not converted");
  }
  // The program would ask for the data diskette, which no batch run answers.
  records::DataFolder::require_masters(o.folder);
  if (const auto [method, value] = selection(o.select); method == 4) {
    require_asset_on_register(o.folder, company, value, "--select " + o.select);
  }
  const bool adjustment_pending = company.adjust_first_record() >= 1;
  const records::HandOffBlock block = hand_off_block(o, installation);

  // The report is dated as a run at the terminal would date it: today.
  platform::ScriptedMachine::Options machine_options;
  machine_options.start = platform::SystemClock().now();
  machine_options.century_pivot = years.pivot();
  platform::ScriptedMachine pc(machine_options);
  pc.map_drive('B', o.folder);
  // Program diskette 1 in drive A holds VLDRIVE1.VLD when user tables are used.
  fs::path programs = o.folder;
  std::unique_ptr<ScratchFolder> scratch;
  if (!o.user_tables.empty()) {
    scratch = std::make_unique<ScratchFolder>("veldar-depreciate");
    fs::copy_file(o.user_tables, scratch->path() / "VLDRIVE1.VLD");
    programs = scratch->path();
  }
  pc.map_drive('A', programs);
  // No further diskette; each later pause and screen answered by a key that
  // arrives after a quiet moment, so the timed pauses end by themselves.
  pc.keys("N");
  for (int i = 0; i < 64; ++i) pc.idle(6).keys("x");

  // The journal below the write-behind: it records each run of records as
  // the report writer's thread stores it, before it reaches the files, and
  // an operation's End waits for the last store.
  journal::JournalingMachine::Options journaling;
  journaling.wait = {o.wait, nullptr};
  journaling.end_at_close = true;
  journal::JournalingMachine journaled(pc, session.locks(), journaling);
  ReportFileMachine machine(journaled, o.report, printer_controls(block));
  deprun::vldeprec::Vldeprec program(
      machine, shared_variables(o, months, block, company),
      deprun::vldeprec::VldeprecOptions{
          .stop_on_error = true,
          .work_ahead =
              batch::look_ahead<deprun::vldeprec::WorkedRecord>(batch::worker_threads())});
  platform::HandOver next;
  try {
    next = program.run();
  } catch (const platform::ScriptExhausted&) {
    throw std::runtime_error("the run asked for more answers than a batch run gives");
  }
  scratch.reset();
  machine.finish();
  if (program.failure()) {
    throw std::runtime_error(
        "VLDEPREC stopped with error " + std::to_string(program.failure()->error_number) +
        " at restart point " + std::to_string(program.failure()->current_step) + " (data in " +
        o.folder + ")" + (program.failure_detail().empty() ? "" : ": " + program.failure_detail()));
  }
  if (next.target == "VLPREC") return;
  if (adjustment_pending && next.target == "VLMENU") {
    throw std::runtime_error(company_path +
                             ": a pending adjustment range; the adjustment pass ran instead of "
                             "the depreciation run (run the command again)");
  }
  throw std::runtime_error("VLDEPREC ended at " + next.target + " instead of the report");
}

}  // namespace

void run_final_depreciation(const std::string& folder, int book, const std::string& as_of,
                            const std::string& report) {
  DepreciateOptions o;
  o.folder = folder;
  o.book = book;
  o.as_of = as_of;
  o.final_run = true;
  o.report = report;
  depreciate(o);
}

void add_depreciate_command(CLI::App& app) {
  auto options = std::make_shared<DepreciateOptions>();
  CLI::App* c =
      app.add_subcommand("depreciate", "A whole depreciation run (VLDEPREC) without a terminal");
  c->add_option("DIR", options->folder, "Folder of the data diskette")->required();
  c->add_option("--book", options->book, "Set of books 1-5")->required()->check(CLI::Range(1, 5));
  c->add_option("--as-of", options->as_of, "Ending date of the run, MM/YY or MM/YYYY")->required();
  c->add_flag("--final", options->final_run, "A final run: the results are written back");
  c->add_flag("--mid-quarter", options->mid_quarter, "Apply the mid-quarter convention");
  c->add_option("--short-year-begin", options->short_year_begin,
                "A short-year run beginning in this month, MMYY or MMYYYY");
  c->add_option("--select", options->select,
                "class=C, location=L, ten=T, asset=N or twenty=W (default: all assets)");
  c->add_option("--report", options->report,
                "File the printed report goes to (a PDF when its name ends in .pdf)")
      ->required();
  c->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the printer settings and the "
                "century pivot");
  c->add_option("--user-tables", options->user_tables,
                "VLDRIVE1.VLD holding the user rate tables (lengths from --install)");
  c->add_flag("--wait", options->wait,
              "Wait for another program that holds the register, instead of refusing");
  c->callback([options] { depreciate(*options); });
}

}  // namespace veldar::tools
