// `veldar demo [--install DIR] [--reset]`: creates the demo installation if
// it is missing (the sample company as its data diskette) and starts the
// main menu on it in the terminal. `veldar` without arguments starts the
// main menu of the default installation: $VELDAR_HOME, else the demo's.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "common/platform/terminal_machine.h"
#include "common/records/shared_variables.h"
#include "outside/demo_installation.h"
#include "outside/dispatcher.h"
#include "outside/installation.h"
#include "outside/sample_register.h"
#include "outside/vlmenu.h"
#include "tools/commands.h"
#include "tools/register_files.h"
#include "tools/register_json.h"
#include "tools/terminal_suite.h"

namespace veldar::tools {

namespace {

namespace fs = std::filesystem;

// Prepares an installation and runs the main menu on it in the terminal. The demo subcommand first
// creates or resets the demo installation, while start_suite only starts one that already exists.
// Both end in run_main_menu and pass its status on, demo through an exception that carries the
// exit code and start_suite as its return value. The function below is handed to
// create_demo_installation as the writer of the sample company's files.
void write_sample_register(const fs::path& folder, bool replace) {
  const Register reg = register_from_json(Json::parse(outside::sample_register_json()));
  write_register(folder.string(), reg, replace);
}

// The main menu on the installation of `folder`, until the user leaves.
int run_main_menu(const fs::path& folder) {
  const outside::Installation installation = outside::Installation::load(folder);
  const outside::ProgramRegistry registry = outside::suite_programs();
  // The shared variables start from the installation's hand-off block, so the installation has to
  // be loaded first.
  const SuiteRun run =
      run_suite_on_terminal(installation, registry, outside::kVlmenuName,
                            records::SharedVariables(records::SharedVariables::kShortCount,
                                                     installation.hand_off_block()));
  return report_suite_end(run);
}

int demo(const fs::path& folder, bool reset) {
  const outside::DemoCreation made =
      outside::create_demo_installation(folder, write_sample_register, reset);
  // This check only chooses the message: the menu starts on the folder even when it is not the
  // demo's. An empty list of created items means the demo was already there.
  if (!outside::is_demo_installation(folder)) {
    std::cout << "VELDAR installation (not the demo's, left as it is): " << folder.string() << "\n";
  } else if (made.created.empty()) {
    std::cout << "VELDAR demo installation: " << folder.string() << "\n";
  } else {
    std::cout << "VELDAR demo installation " << (reset ? "reset" : "created") << " in "
              << folder.string() << "\n";
  }
  const int status = run_main_menu(folder);
  // The status is held back until these lines are out, so they also follow a run that ended with a
  // nonzero status.
  std::cout << "The demo installation is in " << folder.string() << "\n"
            << "(settings in INSTALL.CFG, printed reports in printer.txt).\n";
  return status;
}

}  // namespace

void add_demo_command(CLI::App& app) {
  auto* d = app.add_subcommand(
      "demo", "create the demo installation if it is missing and start the main menu on it");
  // Shared with the callback, which runs after this function has returned. The values set here
  // stand when the options are absent, and the folder must be set before capture_default_str
  // copies it into the help text.
  auto folder = std::make_shared<std::string>(outside::default_demo_folder().string());
  auto reset = std::make_shared<bool>(false);
  d->add_option("--install", *folder, "folder of the demo installation")->capture_default_str();
  d->add_flag("--reset", *reset, "put the sample company's data diskette back");
  d->callback([=] {
    const int status = demo(*folder, *reset);
    // A callback has no return value, so a nonzero status leaves as an exception holding the exit
    // code.
    if (status != 0) throw CLI::RuntimeError(status);
  });
}

int start_suite() {
  try {
    const char* home = std::getenv("VELDAR_HOME");
    // An empty VELDAR_HOME counts as unset; taken as a path, it would make the check below look in
    // the current directory.
    const fs::path folder =
        home != nullptr && *home != '\0' ? fs::path(home) : outside::default_demo_folder();
    // Checked before loading so that a missing installation gets instructions and status 1.
    // Nothing is created here.
    if (!fs::exists(folder / outside::kInstallationFileName)) {
      std::cerr << "veldar: no installation in " << folder.string()
                << ": `veldar demo` creates the demo installation there, or set VELDAR_HOME to "
                   "a folder holding INSTALL.CFG\n";
      return 1;
    }
    return run_main_menu(folder);
  } catch (const std::exception& e) {
    std::cerr << "veldar: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace veldar::tools
