// `veldar data create DIR --from FILE` and `veldar data dump DIR [--asset N]`.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>

#include "common/records/years.h"
#include "outputs/table_reader.h"
#include "outside/installation.h"
#include "tools/command_support.h"
#include "tools/commands.h"
#include "tools/line_output.h"
#include "tools/register_create.h"
#include "tools/register_dump.h"
#include "tools/register_edit.h"
#include "tools/register_files.h"
#include "tools/register_import.h"
#include "tools/register_session.h"
#include "tools/scratch_folder.h"

namespace veldar::tools {

namespace {

// One set of options serves the three subcommands, which can share fields because a command line
// runs just one of them: folder and install are bound by all three, the rest by one each.
struct DataOptions {
  std::string folder;
  std::string from;
  std::string import_csv;
  std::string import_xlsx;
  bool dry_run = false;
  bool wait = false;
  bool force = false;
  bool as_stored = false;
  // Negative means no asset was asked for. The dump tests for >= 0, so 0 counts as an asset number
  // that was given.
  long asset = -1;
  TableFiles tables;
  std::string install;
};

// The journal entry comes after create_register returns, so a creation that throws leaves no
// entry. A source of "-" is journaled as "standard input".
void create(const DataOptions& o) {
  CreateRequest request;
  request.folder = o.folder;
  request.from = o.from;
  request.replace = o.force;
  request.as_stored = o.as_stored;
  request.years = century_window(o.install);
  const CreatedRegister created = create_register(request, std::cerr);
  journal_created(o.folder, o.from == "-" ? "standard input" : o.from);
  std::cerr << "veldar: wrote " << created.assets << " assets (" << created.master1_count
            << " records) to " << o.folder << "\n";
}

// Written as the register is read: the register is never held whole.
void dump(const DataOptions& o) {
  // Taken before the walk opens the register and kept in a named variable until the function
  // returns, so that the hold spans the whole reading on either path.
  const auto held = hold_for_reading(o.folder);
  RegisterWalk walk(o.folder);
  // Any table option replaces the JSON output entirely. The asset number goes along unchanged, -1
  // included.
  if (o.tables.any()) {
    const records::CenturyWindow years(o.install.empty()
                                           ? records::CenturyWindow::kDefaultPivot
                                           : outside::Installation::load(o.install).century_pivot);
    dump_register_table(walk, years, o.asset, o.tables, std::cout);
    return;
  }
  // The dump functions hand their text over piece by piece through the lambda, which refers to
  // this object. finish() comes after the last piece and is not reached when a dump throws.
  StdoutLines out;
  const TextOut text = [&out](std::string_view piece) { out.write(piece); };
  if (o.asset >= 0) {
    dump_register_asset(walk, o.asset, text);
  } else {
    dump_register_json(walk, text);
  }
  out.finish();
}

void import(const DataOptions& o) {
  // Equal means both are missing (true, true) or both are given (false, false), so one comparison
  // refuses the two cases.
  if (o.import_csv.empty() == o.import_xlsx.empty()) {
    throw RegisterError("give one of --csv FILE and --xlsx FILE");
  }
  const bool csv = !o.import_csv.empty();
  // A copy, since it may be redirected to the scratch file below while the options keep what the
  // user typed.
  std::string file = csv ? o.import_csv : o.import_xlsx;
  // The table is read twice (checked, then written): standard input is
  // kept in a scratch file for the second reading.
  std::unique_ptr<ScratchFolder> scratch;
  // Only the CSV option knows "-" as standard input; with --xlsx it is passed on as a file name.
  if (csv && file == "-") {
    scratch = std::make_unique<ScratchFolder>("veldar-import");
    file = (scratch->path() / "input.csv").string();
    std::ofstream copy(file, std::ios::binary);
    copy << std::cin.rdbuf();
    // Empty standard input ends here too: inserting a stream buffer that yields no characters sets
    // the failbit. The copy is closed at the end of this block, before the first reading opens the
    // file.
    if (!copy) throw RegisterError("standard input: cannot keep it for the import");
  }
  ImportSettings settings;
  settings.years = century_window(o.install);
  settings.dry_run = o.dry_run;
  // Each call reads the table from its first row, the CSV through a newly opened stream, so it can
  // be called again for the second pass. The captures are references: read_xlsx gets the address
  // of date_1904 in the same settings object that import_table is given.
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
  {
    // The inner block ends the edit before the scratch folder is removed and before a refusal is
    // thrown below. The edit is given the source as typed, "-" for standard input, not the scratch
    // path.
    RegisterEdit edit(o.folder, "data import", {{"from", csv ? o.import_csv : o.import_xlsx}},
                      o.wait);
    summary = import_table(edit, read, settings, std::cout, std::cerr);
  }
  scratch.reset();
  // With 1 changed, 2 added and 40 unchanged this reads "1 asset changed, 2 added, 40 unchanged".
  const std::string counts = std::to_string(summary.changed) +
                             (summary.changed == 1 ? " asset changed, " : " assets changed, ") +
                             std::to_string(summary.added) + " added, " +
                             std::to_string(summary.unchanged) + " unchanged";
  // A single refused value turns the whole import into an error, and the counts are then not
  // printed.
  if (summary.refused > 0) {
    throw RegisterError(file + ": " + std::to_string(summary.refused) +
                        (summary.refused == 1 ? " value is" : " values are") +
                        " refused (nothing written)");
  }
  std::cerr << "veldar: " << counts << (o.dry_run ? " (dry run: nothing written)" : "") << "\n";
}

}  // namespace

// CLI11 keeps references to the option fields and fills them when the command line is parsed,
// after this function has returned. The callbacks capture the shared pointer by value, which keeps
// the fields alive until then; capturing a local by reference would leave them dangling.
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
  // Here --csv and --xlsx name files to write and go to tables; the same flags of import name
  // files to read and have fields of their own.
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
  i->add_flag("--dry-run", options->dry_run,
              "Check every row and say what would change; write nothing");
  i->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the century pivot of the dates");
  i->add_flag("--wait", options->wait,
              "Wait for another program that holds the register, instead of refusing");
  i->callback([options] { import(*options); });
}

}  // namespace veldar::tools
