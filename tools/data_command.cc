// `veldar data create DIR --from FILE` and `veldar data dump DIR [--asset N]`.
#include <cmath>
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
#include "tools/register_files.h"
#include "tools/register_json.h"

namespace veldar::tools {

namespace {

struct DataOptions {
  std::string folder;
  std::string from;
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
}

}  // namespace veldar::tools
