// `veldar form4562 DIR --year YYYY [--mid-quarter] [--install DIR]
// [--user-tables FILE] [--report FILE]`: the Form 4562 summary of the IRS
// book for the fiscal year ending in YYYY (or YY, read through the
// installation's century window), as one JSON object (form4562_json.h);
// with --report also its printed page (a PDF when FILE ends in .pdf).
//
// The year's figures are those of a depreciation run of book 1 as of the
// company's fiscal year-end month of that year, computed by the run's own
// code (deprun/form4562/year_run.h) on the register as it stands: nothing
// is written to DIR. --mid-quarter gives the run the mid-quarter convention,
// as `veldar depreciate --mid-quarter` does; user rate tables come from
// --user-tables with the lengths of --install's INSTALL.CFG. The printed
// page takes the printer's sequences from INSTALL.CFG as the other reports
// do. A folder without a company record or register, a company record that
// is not converted or whose fiscal year-end month is no month, and a year
// outside the window end the command with a message and a non-zero exit
// status.
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/methods/rate_tables.h"
#include "common/platform/scripted_machine.h"
#include "common/platform/system_clock.h"
#include "common/records/master_files.h"
#include "deprun/form4562/printed_page.h"
#include "deprun/form4562/year_run.h"
#include "outside/installation.h"
#include "tools/command_support.h"
#include "tools/commands.h"
#include "tools/register_session.h"
#include "tools/form4562_json.h"
#include "tools/report_file_machine.h"

namespace veldar::tools {
namespace {

struct Form4562Options {
  std::string folder;
  std::string year;
  bool mid_quarter = false;
  std::string install;
  std::string user_tables;
  std::string report;
};

// The lengths of the user rate tables as the hand-off block holds them: two
// digits a table.
std::string table_slots(const outside::Installation& installation) {
  std::string slots;
  for (const int length : installation.rate_table_lengths) {
    slots += static_cast<char>('0' + length / 10 % 10);
    slots += static_cast<char>('0' + length % 10);
  }
  return slots;
}

records::CompanyRecord company_of(const std::string& folder) {
  const std::string path = records::DataFolder::path_of(folder, records::DataFolder::kCompanyFile);
  const records::CompanyRecord company = records::DataFolder::read_company(folder);
  if (!company.converted()) {
    throw std::runtime_error(path + ": converted_flag \"" + company.converted_flag() +
                             "\": the data diskette is not converted");
  }
  const int month = company.fiscal_year_end_month();
  if (month < 1 || month > 12) {
    throw std::runtime_error(path + ": fiscal_year_end_month " + std::to_string(month) +
                             ": no month");
  }
  if (!records::DataFolder::exists(folder, records::DataFolder::kMaster1File)) {
    throw std::runtime_error(folder + ": no " + records::DataFolder::kMaster1File);
  }
  return company;
}

void print_report(const Form4562Options& o, const deprun::form4562::Summary& summary,
                  const records::CompanyRecord& company, const records::HandOffBlock& block,
                  const std::string& as_of, const records::CenturyWindow& years) {
  platform::ScriptedMachine::Options machine_options;
  machine_options.start = platform::SystemClock().now();
  machine_options.century_pivot = years.pivot();
  platform::ScriptedMachine pc(machine_options);
  ReportFileMachine machine(pc, o.report, printer_controls(block));
  const deprun::form4562::PageSettings page =
      deprun::form4562::page_settings(company, block, machine.clock().now(), as_of);
  deprun::form4562::print_lines(machine.printer(), block.printer_device(),
                                deprun::form4562::printed_summary(summary, page));
  machine.finish();
}

void form4562(const Form4562Options& o) {
  const outside::Installation installation =
      o.install.empty() ? outside::Installation{} : outside::Installation::load(o.install);
  const records::CenturyWindow years(installation.century_pivot);
  const int year = typed_year("--year", o.year, years);
  const auto held = hold_for_reading(o.folder);
  const records::CompanyRecord company = company_of(o.folder);
  outside::Installation settings = installation;
  if (settings.page_eject_sequence.empty()) settings.page_eject_sequence = "\f";
  const records::HandOffBlock block = settings.hand_off_block();

  const methods::RateTables built_in = methods::RateTables::for_depreciation_run();
  const methods::UserRateTables user =
      o.user_tables.empty() ? methods::UserRateTables()
                            : load_user_tables(o.user_tables, table_slots(installation));
  deprun::form4562::YearRunSettings run_settings;
  run_settings.fiscal_year = year;
  run_settings.mid_quarter = o.mid_quarter;
  run_settings.years = years;
  run_settings.short_years_enabled = block.short_years_enabled();
  deprun::form4562::YearRun run(company, run_settings, {built_in, user});
  records::MasterFiles masters = records::DataFolder::open_masters(o.folder);
  run.add_all(masters);
  const deprun::form4562::Summary summary = run.finish();

  if (!o.report.empty()) print_report(o, summary, company, block, run.as_of_text(), years);
  std::cout << form4562_json(summary, run.as_of_text()).dump() << "\n";
}

}  // namespace

void add_form4562_command(CLI::App& app) {
  auto options = std::make_shared<Form4562Options>();
  CLI::App* c = app.add_subcommand(
      "form4562", "The Form 4562 summary of the IRS book for a fiscal year, as JSON");
  c->add_option("DIR", options->folder, "Folder of the data diskette")->required();
  c->add_option("--year", options->year, "The fiscal year, YYYY or YY (the year it ends in)")
      ->required();
  c->add_flag("--mid-quarter", options->mid_quarter, "Apply the mid-quarter convention");
  c->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the printer settings, the century "
                "pivot and the lengths of the user rate tables");
  c->add_option("--user-tables", options->user_tables,
                "VLDRIVE1.VLD holding the user rate tables (lengths from --install)");
  c->add_option("--report", options->report,
                "File the printed summary goes to (a PDF when its name ends in .pdf)");
  c->callback([options] { form4562(*options); });
}

}  // namespace veldar::tools
