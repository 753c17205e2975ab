// The demo installation a newcomer starts first: one PC with two drives in
// a folder of the host.
//
//   FOLDER/INSTALL.CFG        the settings (readable, with comments)
//   FOLDER/programs/          drive A: the program diskettes, one file per
//                             program under its DOS name (VLMENU.EXE ...)
//                             and VLDRIVE1.VLD with two user rate tables
//   FOLDER/data/              drive B: the data diskette, the sample register
//   FOLDER/data-today/        a second data diskette: today's company, for
//                             drive B when the demo starts with --today
//   FOLDER/printer.txt        where the printer's output goes
//
// Creating it makes only what is missing and never replaces a file that is
// there, so it can run every time the demo starts and leaves the demo, the
// user's changes included, as it is. A data diskette is written when none
// of its three files is there; `reset` writes both again over the old ones
// (the sample data put back). The register files are written by the
// caller's writers, which know the JSON registers.
//
// A folder whose INSTALL.CFG is not the demo's (its first line names the
// demo) is the user's own installation: nothing is added to it, and a reset
// is refused (std::runtime_error) rather than writing over its data.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace veldar::outside {

inline constexpr char kDemoProgramsFolder[] = "programs";
inline constexpr char kDemoDataFolder[] = "data";
inline constexpr char kDemoCurrentDataFolder[] = "data-today";

// Writes the sample register's three files into `folder`, replacing existing
// ones when `replace` is set.
using DataDisketteWriter = std::function<void(const std::filesystem::path& folder, bool replace)>;

struct DemoCreation {
  std::vector<std::filesystem::path> created;  // every file written, in order
  bool data_written = false;
  bool current_data_written = false;
};

DemoCreation create_demo_installation(const std::filesystem::path& folder,
                                      const DataDisketteWriter& write_data,
                                      const DataDisketteWriter& write_current_data, bool reset);

// Whether `folder` holds the demo installation, or no installation yet.
bool is_demo_installation(const std::filesystem::path& folder);

// The settings file of the demo.
std::string demo_settings();
// VLDRIVE1.VLD of the demo: records 1-3 blank, user rate table 1 (4 years:
// 40, 30, 20, 10 per cent) in records 4-5, table 2 (5 years, 20 per cent a
// year) in records 6-7.
std::string demo_rate_tables();
// The program files of the suite and its menus.
std::vector<std::string> demo_program_files();

// Where `veldar demo` puts its installation unless told: the veldar folder
// of the user's data directory ($XDG_DATA_HOME, else ~/.local/share), or
// ./veldar-demo when there is no home.
std::filesystem::path default_demo_folder();

}  // namespace veldar::outside
