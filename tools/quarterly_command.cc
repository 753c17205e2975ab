// `veldar quarterly DIR... --year YY [--report FILE] [--install DIR]`: the
// quarterly acquisitions report without a terminal, as one JSON object.
//
// The report is VLPRQTR itself on a scripted machine: the first DIR is the
// data diskette in drive B, the year is typed into its year field and
// confirmed, each further DIR is put in the drive when the program asks for
// another data diskette (the sums accumulate as they do at the terminal),
// and with --report the result screen's "P" prints to FILE (a PDF when its
// name ends in .pdf). The object: `year` (four digits), `fiscal_year_end_month`,
// `quarters` (four objects with `cost` and `percent`), `total`,
// `total_percent` and `warning`, the amounts to the cent and the percentages
// to one decimal as the result screen shows them.
//
// --year takes YY, read through the installation's century window, or
// YYYY within that window. A folder without a company record or asset
// register, a blank `converted_flag`, folders of different fiscal year-end
// months, and any failure that would show the program's error display end
// the command with a message and a non-zero exit status.
#include <cmath>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/platform/scripted_machine.h"
#include "common/platform/system_clock.h"
#include "common/records/master_files.h"
#include "common/records/shared_variables.h"
#include "common/records/years.h"
#include "outside/installation.h"
#include "quarterly/vlprqtr.h"
#include "tools/command_support.h"
#include "tools/commands.h"
#include "tools/register_session.h"
#include "tools/report_file_machine.h"

namespace veldar::tools {
namespace {

using Json = nlohmann::ordered_json;

struct QuarterlyOptions {
  std::vector<std::string> folders;
  std::string year;
  std::string report;
  std::string install;
};

// Each folder a data diskette the program can read through: a company
// record that is converted, an asset register, one fiscal year-end month.
void check_folders(const std::vector<std::string>& folders) {
  std::optional<int> year_end;
  for (const std::string& folder : folders) {
    const auto held = hold_for_reading(folder);
    const records::CompanyRecord company = records::DataFolder::read_company(folder);
    const std::string company_path =
        records::DataFolder::path_of(folder, records::DataFolder::kCompanyFile);
    if (company.converted_flag() == " ") {
      throw std::runtime_error(company_path +
                               ": converted_flag blank: the data diskette is not converted");
    }
    if (!records::DataFolder::exists(folder, records::DataFolder::kMaster1File)) {
      throw std::runtime_error(folder + ": no " + records::DataFolder::kMaster1File);
    }
    const int month = company.fiscal_year_end_month();
    if (year_end && *year_end != month) {
      throw std::runtime_error(company_path + ": fiscal_year_end_month " + std::to_string(month) +
                               " where " + folders.front() + " has " + std::to_string(*year_end) +
                               ": the diskettes of one report are those of one company");
    }
    year_end = month;
  }
}

records::HandOffBlock hand_off_block(const outside::Installation& installation,
                                     bool further_diskettes) {
  outside::Installation settings = installation;
  settings.data_drive = "B:";
  settings.data_directory.clear();
  settings.current_drive = 0;
  // On a fixed disk the program never asks for another diskette.
  settings.fixed_disk_flag = further_diskettes ? "N" : "Y";
  if (settings.page_eject_sequence.empty()) settings.page_eject_sequence = "\f";
  return settings.hand_off_block();
}

std::string folder_list(const std::vector<std::string>& folders) {
  std::string out;
  for (const std::string& f : folders) out += (out.empty() ? "" : ", ") + f;
  return out;
}

double to_places(double value, double scale) { return std::round(value * scale) / scale; }

Json result_json(const quarterly::Vlprqtr& program) {
  Json quarters = Json::array();
  for (int k = 0; k < 4; ++k) {
    Json q = Json::object();
    q["cost"] = to_places(program.sums().cost[k], 100);
    q["percent"] = to_places(program.percentages().quarter[k], 10);
    quarters.push_back(q);
  }
  Json out = Json::object();
  out["year"] = program.fiscal_year();
  out["fiscal_year_end_month"] = program.year_end_month();
  out["quarters"] = quarters;
  out["total"] = to_places(program.sums().total(), 100);
  out["total_percent"] = to_places(program.percentages().total, 10);
  out["warning"] = program.percentages().warning;
  return out;
}

void quarterly_report(const QuarterlyOptions& o) {
  const outside::Installation installation =
      o.install.empty() ? outside::Installation{} : outside::Installation::load(o.install);
  const records::CenturyWindow years(installation.century_pivot);
  const int year = typed_year("--year", o.year, years);
  check_folders(o.folders);
  const records::HandOffBlock block = hand_off_block(installation, o.folders.size() > 1);

  platform::ScriptedMachine::Options machine_options;
  machine_options.start = platform::SystemClock().now();
  machine_options.century_pivot = installation.century_pivot;
  platform::ScriptedMachine pc(machine_options);
  pc.map_drive('A', o.folders.front());
  pc.map_drive('B', o.folders.front());

  // The year as typed, confirmed; each further folder put in the drive at
  // the prompt that asks for it; then printing or back to the menu.
  const int yy = records::CenturyWindow::two_digit_year(year);
  pc.type(std::string(1, static_cast<char>('0' + yy / 10)) +
          std::string(1, static_cast<char>('0' + yy % 10)));
  pc.keys("Y");
  for (std::size_t i = 1; i < o.folders.size(); ++i) {
    const std::string next = o.folders[i];
    pc.keys("Y").then([&pc, next] { pc.map_drive('B', next); }).keys("x");
  }
  if (o.folders.size() > 1) pc.keys("N");
  pc.keys(o.report.empty() ? "{Esc}" : "Px");

  std::unique_ptr<ReportFileMachine> report;
  if (!o.report.empty()) {
    report = std::make_unique<ReportFileMachine>(pc, o.report, printer_controls(block));
  }
  platform::Machine& machine = report ? static_cast<platform::Machine&>(*report) : pc;
  quarterly::Vlprqtr program(machine,
                             records::SharedVariables(records::SharedVariables::kShortCount, block),
                             quarterly::VlprqtrOptions{.stop_on_error = true});
  platform::HandOver next;
  try {
    next = program.run();
  } catch (const platform::ScriptExhausted&) {
    throw std::runtime_error("VLPRQTR asked for more answers than the command gives");
  }
  if (program.failure()) {
    throw std::runtime_error("VLPRQTR stopped with error " +
                             std::to_string(program.failure()->error_number) + " at step " +
                             std::to_string(program.failure()->current_step) + " (data in " +
                             folder_list(o.folders) + ")");
  }
  if (next.target != "VLPR1" || program.fiscal_year() != year) {
    throw std::runtime_error("VLPRQTR ended at " + next.target + " before its result");
  }
  if (report) report->finish();
  std::cout << result_json(program).dump() << "\n";
}

}  // namespace

void add_quarterly_command(CLI::App& app) {
  auto options = std::make_shared<QuarterlyOptions>();
  CLI::App* c = app.add_subcommand(
      "quarterly", "The quarterly acquisitions report (VLPRQTR) of a fiscal year, as JSON");
  c->add_option("DIR", options->folders,
                "Folder of a data diskette; further folders add to the sums as further diskettes")
      ->required();
  c->add_option("--year", options->year, "The fiscal year, YY or YYYY (the year it ends in)")
      ->required();
  c->add_option("--report", options->report,
                "File the printed report goes to (a PDF when its name ends in .pdf)");
  c->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the printer settings and the "
                "century pivot");
  c->callback([options] { quarterly_report(*options); });
}

}  // namespace veldar::tools
