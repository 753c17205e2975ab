// veldar: the suite's one executable. Without arguments it starts the suite;
// the sub-commands serve scripts and year-end jobs.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "tools/commands.h"

int main(int argc, char** argv) {
  // Named, not taken from argv[0]: the help shows "veldar" however it was
  // started, and it is the source of the manual page.
  CLI::App app{"VELDAR fixed-asset depreciation suite", "veldar"};
  app.set_version_flag("--version", "veldar " VELDAR_VERSION);
  app.require_subcommand(0, 1);
  veldar::tools::add_data_command(app);
  veldar::tools::add_asset_commands(app);
  veldar::tools::add_journal_commands(app);
  veldar::tools::add_run_command(app);
  veldar::tools::add_project_command(app);
  veldar::tools::add_compute_command(app);
  veldar::tools::add_depreciate_command(app);
  veldar::tools::add_demo_command(app);
  veldar::tools::add_print_command(app);
  veldar::tools::add_quarterly_command(app);
  veldar::tools::add_dispose_command(app);
  veldar::tools::add_form4562_command(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const std::exception& e) {
    // Commands report their failures by throwing; the message names the file,
    // the record and the field.
    std::cerr << "veldar: " << e.what() << "\n";
    return 1;
  }
  if (app.get_subcommands().empty()) return veldar::tools::start_suite();
  return 0;
}
