// `veldar data create DIR --from FILE` and `veldar data dump DIR [--asset N]`.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "common/records/master_files.h"
#include "common/records/fields.h"
#include "common/records/years.h"
#include "outside/installation.h"
#include "tools/command_support.h"
#include "tools/commands.h"
#include "tools/register_session.h"
#include "tools/line_output.h"
#include "tools/register_table.h"
#include "tools/register_checks.h"
#include "tools/register_edit.h"
#include "tools/register_import.h"
#include "outputs/table_reader.h"
#include "tools/register_files.h"
#include "tools/register_json.h"

namespace veldar::tools {

namespace {

struct DataOptions {
  std::string folder;
  std::string from;
  std::string import_csv;
  std::string import_xlsx;
  bool dry_run = false;
  bool wait = false;
  bool force = false;
  bool as_stored = false;
  long asset = -1;
  TableFiles tables;
  std::string install;
};

std::string read_input(const std::string& from) {
  if (from == "-") {
    return std::string(std::istreambuf_iterator<char>(std::cin), {});
  }
  std::ifstream in(from, std::ios::binary);
  if (!in) throw RegisterError(from + ": cannot read");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void create(const DataOptions& o) {
  const std::string name = o.from == "-" ? "standard input" : o.from;
  Json doc;
  try {
    doc = Json::parse(read_input(o.from));
  } catch (const Json::parse_error& e) {
    throw RegisterError(name + ": not JSON: " + e.what());
  }
  Register reg;
  try {
    reg = register_from_json(doc);
  } catch (const RegisterError& e) {
    throw RegisterError(name + ": " + e.what() + " (nothing written)");
  }
  const std::size_t refused =
      report_findings(check_register(reg, century_window(o.install)), o.as_stored, std::cerr);
  if (refused > 0) {
    throw RegisterError(name + ": " + std::to_string(refused) +
                        (refused == 1 ? " value is" : " values are") +
                        " refused by the register's rules (nothing written; --as-stored takes "
                        "the register as it stands)");
  }
  write_register(o.folder, reg, o.force);
  journal_created(o.folder, name);
  std::cerr << "veldar: wrote " << reg.assets.size() << " assets (" << reg.master1_count
            << " records) to " << o.folder << "\n";
}

void dump(const DataOptions& o) {
  const auto held = hold_for_reading(o.folder);
  Register reg = read_register(o.folder);
  if (o.tables.any()) {
    const records::CenturyWindow years(o.install.empty()
                                           ? records::CenturyWindow::kDefaultPivot
                                           : outside::Installation::load(o.install).century_pivot);
    if (o.asset >= 0) std::erase_if(reg.assets, [&](const auto& a) {
      return records::basic_val(a.second.first.asset_number()) != static_cast<double>(o.asset);
    });
    write_table_files(register_table(reg, years), o.tables, std::cout);
    return;
  }
  if (o.asset >= 0) {
    auto place = records::record_number_for(static_cast<double>(o.asset), reg.company);
    if (place.check == records::AssetNumberCheck::kBelowLowest) {
      throw RegisterError("asset " + std::to_string(o.asset) + " is below this diskette's lowest " +
                          std::to_string(reg.company.low_asset_number()));
    }
    if (place.check == records::AssetNumberCheck::kAboveHighest) {
      throw RegisterError("asset " + std::to_string(o.asset) + " is above this diskette's highest " +
                          std::to_string(reg.company.high_asset_number()));
    }
    auto it = reg.assets.find(place.record_number);
    if (it == reg.assets.end()) {
      throw RegisterError("asset " + std::to_string(o.asset) + ": record " +
                          std::to_string(place.record_number) + " is blank or past the end");
    }
    Json doc = Json::object();
    doc["company"] = company_to_json(reg.company);
    doc["assets"] = Json::array({asset_to_json(it->second, it->first, reg.company)});
    std::cout << doc.dump(2) << "\n";
    return;
  }
  std::cout << register_to_json(reg).dump(2) << "\n";
}

void import(const DataOptions& o) {
  if (o.import_csv.empty() == o.import_xlsx.empty()) {
    throw RegisterError("give one of --csv FILE and --xlsx FILE");
  }
  const bool csv = !o.import_csv.empty();
  std::string file = csv ? o.import_csv : o.import_xlsx;
  // The table is read twice (checked, then written): standard input is
  // kept in a scratch file for the second reading.
  std::unique_ptr<std::filesystem::path> scratch;
  if (csv && file == "-") {
    scratch = std::make_unique<std::filesystem::path>(
        std::filesystem::temp_directory_path() / ("veldar-import-" + std::to_string(::getpid()) + ".csv"));
    std::ofstream copy(*scratch, std::ios::binary);
    copy << std::cin.rdbuf();
    if (!copy) throw RegisterError("standard input: cannot keep it for the import");
    file = scratch->string();
  }
  ImportSettings settings;
  settings.years = century_window(o.install);
  settings.dry_run = o.dry_run;
  const TableReader read = [&](const TableRow& row) {
    if (csv) {
      std::ifstream in(file, std::ios::binary);
      if (!in) throw RegisterError(file + ": cannot read");
      outputs::read_csv(in, row);
    } else {
      outputs::read_xlsx(file, row, &settings.date_1904);
    }
  };
  ImportSummary summary;
  try {
    RegisterEdit edit(o.folder, "data import", {{"from", csv ? o.import_csv : o.import_xlsx}},
                      o.wait);
    summary = import_table(edit, read, settings, std::cout, std::cerr);
  } catch (...) {
    if (scratch) std::filesystem::remove(*scratch);
    throw;
  }
  if (scratch) std::filesystem::remove(*scratch);
  const std::string counts = std::to_string(summary.changed) + " assets changed, " +
                             std::to_string(summary.added) + " added, " +
                             std::to_string(summary.unchanged) + " unchanged";
  if (summary.refused > 0) {
    throw RegisterError(file + ": " + std::to_string(summary.refused) +
                        (summary.refused == 1 ? " value is" : " values are") +
                        " refused (nothing written)");
  }
  std::cerr << "veldar: " << counts << (o.dry_run ? " (dry run: nothing written)" : "") << "\n";
}

}  // namespace

void add_data_command(CLI::App& app) {
  auto options = std::make_shared<DataOptions>();
  CLI::App* data = app.add_subcommand("data", "Create a data diskette's files from JSON, or dump them");
  data->require_subcommand(1);

  CLI::App* c = data->add_subcommand("create", "Write COMPANY1.VLD, MASTER1.VLD, MASTER2.VLD from a JSON register");
  c->add_option("DIR", options->folder, "Folder of the data diskette")->required();
  c->add_option("--from", options->from, "JSON register file, - for standard input")->required();
  c->add_flag("--force", options->force, "Replace register files already in DIR");
  c->add_flag("--as-stored", options->as_stored,
              "Take the register as it stands: a value the rules refuse is only a warning (for "
              "the dump of an old diskette)");
  c->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the century pivot of the dates");
  c->callback([options] { create(*options); });

  CLI::App* d = data->add_subcommand("dump", "The company record and the assets as JSON");
  d->add_option("DIR", options->folder, "Folder of the data diskette")->required();
  d->add_option("--asset", options->asset, "Only this asset number");
  d->add_option("--csv", options->tables.csv,
                "The register as a CSV table, one row per asset, to this file (- for standard "
                "output)");
  d->add_option("--xlsx", options->tables.xlsx, "The register as an XLSX workbook");
  d->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the century pivot of the dates");
  d->callback([options] { dump(*options); });

  CLI::App* i = data->add_subcommand(
      "import", "Read back the table data dump --csv/--xlsx writes: changed cells, new rows");
  i->add_option("DIR", options->folder, "Folder of the data diskette")->required();
  i->add_option("--csv", options->import_csv, "The table as CSV (- for standard input)");
  i->add_option("--xlsx", options->import_xlsx, "The table as an XLSX workbook");
  i->add_flag("--dry-run", options->dry_run, "Check every row and say what would change; write nothing");
  i->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the century pivot of the dates");
  i->add_flag("--wait", options->wait,
              "Wait for another program that holds the register, instead of refusing");
  i->callback([options] { import(*options); });
}

}  // namespace veldar::tools
