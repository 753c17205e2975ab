// `veldar demo [--install DIR] [--reset] [--today] [--no-menu]`: creates
// the demo installation if it is missing (the sample company of the late
// 1980s as its data diskette, and a second diskette with today's company) and
// starts the main menu on it in the terminal; --today puts today's company's
// diskette in drive B. With --no-menu, or when standard input or output is
// not a terminal (a script, a package's test), it only creates the
// installation: the menu could not run there, and creating it is all such a
// caller wants. `veldar` without arguments starts the main menu of the
// default installation: $VELDAR_HOME, else the demo's.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/platform/terminal_machine.h"
#include "common/records/shared_variables.h"
#include "outside/demo_installation.h"
#include "outside/dispatcher.h"
#include "outside/installation.h"
#include "outside/vlmenu.h"
#include "tools/commands.h"
#include "tools/demo_notes.h"
#include "tools/demo_registers.h"
#include "tools/terminal_suite.h"

namespace veldar::tools {

namespace {

namespace fs = std::filesystem;

// The main menu on the installation of `folder`, until the user leaves;
// `today`: with today's company's diskette in drive B.
int run_main_menu(const fs::path& folder, bool today = false) {
  outside::Installation installation = outside::Installation::load(folder);
  if (today) installation.drives[1] = folder / outside::kDemoCurrentDataFolder;
  const outside::ProgramRegistry registry = outside::suite_programs();
  const SuiteRun run =
      run_suite_on_terminal(installation, registry, outside::kVlmenuName,
                            records::SharedVariables(records::SharedVariables::kShortCount,
                                                     installation.hand_off_block()));
  return report_suite_end(run);
}

// Whether the main menu can run here: it draws on standard output and reads
// the keys from standard input.
bool on_terminal() { return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1; }

// `no_menu`: why the main menu is not started, or nullptr to start it.
int demo(const fs::path& folder, bool reset, bool today, const char* no_menu) {
  const outside::DemoCreation made =
      outside::create_demo_installation(folder, write_sample_company, write_current_company, reset);
  const DemoFolder what = !outside::is_demo_installation(folder) ? DemoFolder::kNotTheDemo
                          : made.created.empty()                 ? DemoFolder::kFound
                          : reset                                ? DemoFolder::kReset
                                                                 : DemoFolder::kCreated;
  if (today && what == DemoFolder::kNotTheDemo) {
    throw std::runtime_error(folder.string() + " is not a demo installation: it has no --today");
  }
  int status = 0;
  if (no_menu == nullptr) {
    // Told afterwards: the main menu takes the terminal at once and would cover it.
    status = run_main_menu(folder, today);
  } else {
    std::cout << "The main menu is not started (" << no_menu << "): `veldar demo --install "
              << folder.string() << "` in a terminal starts it.\n";
  }
  std::cout << demo_end_note(folder, what);
  return status;
}

}  // namespace

void add_demo_command(CLI::App& app) {
  auto* d = app.add_subcommand(
      "demo", "create the demo installation if it is missing and start the main menu on it");
  d->footer(demo_help_note(outside::default_demo_folder()));
  auto folder = std::make_shared<std::string>(outside::default_demo_folder().string());
  auto reset = std::make_shared<bool>(false);
  auto today = std::make_shared<bool>(false);
  auto no_menu = std::make_shared<bool>(false);
  // The default is named in words, not as the folder: the help is the manual
  // page's source, and that must not carry the home of whoever built it.
  d->add_option("--install", *folder,
                "folder of the demo installation (default: veldar/demo in $XDG_DATA_HOME, "
                "else in ~/.local/share)");
  d->add_flag("--reset", *reset, "put the sample companies' data diskettes back");
  d->add_flag("--today", *today,
              "start with today's company (assets of 2019-2026, booked through 12/25) in drive B");
  d->add_flag("--no-menu", *no_menu,
              "create the installation and stop, without the main menu (so too when standard "
              "input or output is not a terminal)");
  d->callback([=] {
    const char* why = *no_menu ? "--no-menu" : on_terminal() ? nullptr : "no terminal";
    const int status = demo(*folder, *reset, *today, why);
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
