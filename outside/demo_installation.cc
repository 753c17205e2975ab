/*
 * Lays out a demo installation in a host folder and recognises one made earlier.
 * create_demo_installation() asks is_demo_installation() whether it may touch the folder, then
 * writes settings, program files and rate tables through write_if_missing(), which leaves existing
 * files as they are. The two data diskettes go through write_data_diskette(), which calls the
 * caller's writer. One DemoCreation is handed down these steps and collects the path of each file
 * written, in order.
 */
#include "outside/demo_installation.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/records/mbf.h"
#include "outside/hand_over.h"
#include "outside/installation.h"

namespace veldar::outside {

namespace {

namespace fs = std::filesystem;

// The first line of the demo's settings tells a demo installation from the user's own.
constexpr std::string_view kDemoMark = "# VELDAR demo installation";

// The first line must begin with kDemoMark, or the next run would take the finished demo for the
// user's own and add nothing. The folders of drives A and B must match kDemoProgramsFolder and
// kDemoDataFolder, and the rate_table lengths the sizes of kTable1 and kTable2.
constexpr char kSettings[] =
    "# VELDAR demo installation: a PC with two diskette drives.\n"
    "# Drive A holds the program diskettes (every program in one folder),\n"
    "# drive B the data diskette of the demonstration company.\n"
    "dos_major_version = 3\n"
    "current_drive = A\n"
    "drive.A = programs\n"
    "drive.B = data\n"
    "\n"
    "# The printer: reports printed on LPT1 are appended to printer.txt.\n"
    "# \"printer.LPT1 = pdf reports.pdf\" would make each printout a PDF of\n"
    "# its own (reports.pdf, reports-2.pdf, ...).\n"
    "printer.LPT1 = file printer.txt\n"
    "# A printer that takes nothing for this many seconds: DEVICE TIMEOUT.\n"
    "printer_timeout = 30\n"
    "printer_device = LPT1:\n"
    "printer_kind =\n"
    "condensed_print = Y\n"
    "# Control sequences as character codes: form feed, SI (condensed on),\n"
    "# DC2 (condensed off) and ESC SI.\n"
    "page_eject_sequence = 12\n"
    "condensed_on_sequence = 15\n"
    "condensed_off_long_sequence = 18\n"
    "condensed_on_long_sequence = 27 15\n"
    "\n"
    "# The data diskette and the company directory on it (none).\n"
    "data_drive = B:\n"
    "fixed_disk_flag = Y\n"
    "\n"
    "# Screen colours (PC colour numbers) and the cursor's scan lines.\n"
    "normal_colour = 7\n"
    "background_colour = 1\n"
    "highlight_colour = 15\n"
    "warning_colour = 12\n"
    "spare_colour = 0\n"
    "second_warning_colour = 14\n"
    "cursor_start_line = 6\n"
    "cursor_stop_line = 7\n"
    "\n"
    "# Lengths in years of the user rate tables held in VLDRIVE1.VLD.\n"
    "rate_table.1 = 4\n"
    "rate_table.2 = 5\n"
    "\n"
    "# Short-year depreciation runs are offered.\n"
    "short_years_enabled = Y\n"
    "\n"
    "# Two-digit years below the pivot are read as 20YY, the others as 19YY.\n"
    "century_pivot = 50\n";

constexpr std::array<const char*, 10> kPrograms = {"VLMENU",   "VLMAINT", "VLPR1",   "VLPREC",
                                                   "VLDEPREC", "VLLIFE",  "VLUTILY", "VLDISP",
                                                   "VLPRQTR",  "VLMAST"};

constexpr std::size_t kRecordLength = 128;
// Stored rates in thousandths of a per cent, by year.
constexpr std::array<int, 4> kTable1 = {40000, 30000, 20000, 10000};
constexpr std::array<int, 5> kTable2 = {20000, 20000, 20000, 20000, 20000};

// The bytes must already be there, since indexing does not lengthen a string. Records count from 1
// and a rate takes 4 bytes: record 6 starts at byte 5 * 128 = 640, so its third year goes to bytes
// 648 to 651. More than 32 rates would run on into the next record.
void put_rates(std::string& file, int record, std::span<const int> rates) {
  const std::size_t at = static_cast<std::size_t>(record - 1) * kRecordLength;
  for (std::size_t year = 0; year < rates.size(); ++year) {
    const records::mbf::SingleBytes b = records::mbf::encode_single(rates[year]);
    for (std::size_t i = 0; i < 4; ++i) file[at + 4 * year + i] = static_cast<char>(b[i]);
  }
}

// The folder must exist, as opening a stream makes no directories. A file that cannot be opened
// leaves the stream failed, so the write ends in the exception and the file is not reported.
bool write_if_missing(const fs::path& file, const std::string& bytes, DemoCreation& report) {
  if (fs::exists(file)) return false;
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
  report.created.push_back(file);
  return true;
}

// Data files are looked for without regard to letter case, as DOS does.
bool has_file(const fs::path& folder, const std::string& name) {
  if (!fs::is_directory(folder)) return false;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string n = entry.path().filename().string();
    // Only the entry's name is raised, so `name` must be given in capitals: company1.vld then
    // matches COMPANY1.VLD. The cast keeps bytes above 127 from reaching toupper() as negative
    // numbers, for which it is not defined.
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (n == name) return true;
  }
  return false;
}

}  // namespace

std::string demo_settings() { return kSettings; }

std::string demo_rate_tables() {
  std::string file(7 * kRecordLength, '\0');
  // Records 1 to 3, bytes 0 to 383, become spaces before the marker goes over the first of them.
  // The rest stays zero, and four zero bytes are 0 in an MBF single, so years without a rate hold
  // 0.
  for (std::size_t i = 0; i < 3 * kRecordLength; ++i) file[i] = ' ';
  const std::string marker = "VELDAR PROGRAM DISKETTE 1";
  file.replace(0, marker.size(), marker);
  // Table k: years 1-30 in record 2k+2, years 31-60 in record 2k+3 (all 0 here).
  put_rates(file, 4, kTable1);
  put_rates(file, 6, kTable2);
  return file;
}

std::vector<std::string> demo_program_files() {
  std::vector<std::string> out;
  for (const char* p : kPrograms) out.push_back(program_file_name(p));
  return out;
}

bool is_demo_installation(const fs::path& folder) {
  std::ifstream in(folder / kInstallationFileName);
  // No settings file means no installation yet, which counts as the demo. A file that is there but
  // cannot be opened counts as the user's own.
  if (!in) return !fs::exists(folder / kInstallationFileName);
  std::string first;
  std::getline(in, first);
  return first.starts_with(kDemoMark);
}

namespace {

// Writes a data diskette's three files when none is there, or when `reset`.
bool write_data_diskette(const fs::path& data, const DataDisketteWriter& write, bool reset,
                         DemoCreation& report) {
  fs::create_directories(data);
  const bool any_data = has_file(data, "COMPANY1.VLD") || has_file(data, "MASTER1.VLD") ||
                        has_file(data, "MASTER2.VLD");
  // One of the three files is enough to leave the diskette alone, whatever state the others are
  // in.
  if (!reset && any_data) return false;
  write(data, reset);
  // The writer reports nothing back, so it must write exactly these names for the list to be true.
  for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
    report.created.push_back(data / name);
  }
  return true;
}

}  // namespace

DemoCreation create_demo_installation(const fs::path& folder, const DataDisketteWriter& write_data,
                                      const DataDisketteWriter& write_current_data, bool reset) {
  DemoCreation report;
  // Tested before any folder is made, so a refused folder stays exactly as it was.
  if (!is_demo_installation(folder)) {
    if (reset) {
      throw std::runtime_error(folder.string() +
                               " is not a demo installation: its data diskette is left alone");
    }
    return report;
  }
  const fs::path programs = folder / kDemoProgramsFolder;
  const fs::path data = folder / kDemoDataFolder;
  fs::create_directories(programs);
  fs::create_directories(data);
  write_if_missing(folder / kInstallationFileName, demo_settings(), report);
  // Short texts stand in for the program files, which must be on the current drive before a
  // hand-over can go on.
  for (const std::string& name : demo_program_files()) {
    write_if_missing(
        programs / name,
        "VELDAR program file " + name + ": the program itself is built into veldar.\r\n", report);
  }
  write_if_missing(programs / "VLDRIVE1.VLD", demo_rate_tables(), report);
  report.data_written = write_data_diskette(data, write_data, reset, report);
  report.current_data_written =
      write_data_diskette(folder / kDemoCurrentDataFolder, write_current_data, reset, report);
  return report;
}

fs::path default_demo_folder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable set to nothing counts as unset: an empty path here would make the folder relative
  // to the current directory.
  if (xdg != nullptr && *xdg != '\0') return fs::path(xdg) / "veldar" / "demo";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    return fs::path(home) / ".local" / "share" / "veldar" / "demo";
  }
  return fs::current_path() / "veldar-demo";
}

}  // namespace veldar::outside
