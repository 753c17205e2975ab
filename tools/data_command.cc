// `veldar data create DIR --from FILE` and `veldar data dump DIR [--asset N]`.
#include <iostream>
#include <string_view>

#include "common/records/years.h"
#include "outside/installation.h"
#include "tools/command_support.h"
#include "tools/commands.h"
#include "tools/line_output.h"
#include "tools/register_create.h"
#include "tools/register_dump.h"
#include "tools/register_files.h"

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

void create(const DataOptions& o) {
  CreateRequest request;
  request.folder = o.folder;
  request.from = o.from;
  request.replace = o.force;
  request.as_stored = o.as_stored;
  request.years = century_window(o.install);
  create_register(request, std::cerr);
}

// Written as the register is read: the register is never held whole.
void dump(const DataOptions& o) {
  RegisterWalk walk(o.folder);
  if (o.tables.any()) {
    const records::CenturyWindow years(o.install.empty()
                                           ? records::CenturyWindow::kDefaultPivot
                                           : outside::Installation::load(o.install).century_pivot);
    dump_register_table(walk, years, o.asset, o.tables, std::cout);
    return;
  }
  StdoutLines out;
  const TextOut text = [&out](std::string_view piece) { out.write(piece); };
  if (o.asset >= 0) {
    dump_register_asset(walk, o.asset, text);
  } else {
    dump_register_json(walk, text);
  }
  out.finish();
}

}  // namespace

void add_data_command(CLI::App& app) {
  auto options = std::make_shared<DataOptions>();
  CLI::App* data =
      app.add_subcommand("data", "Create a data diskette's files from JSON, or dump them");
  data->require_subcommand(1);

  CLI::App* c = data->add_subcommand(
      "create", "Write COMPANY1.VLD, MASTER1.VLD, MASTER2.VLD from a JSON register");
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
