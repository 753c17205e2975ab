// The installation settings: what a PC of the suite was, written down in a
// readable file, INSTALL.CFG, in the installation's folder. From them the
// menus build the 200-character hand-off block every program receives.
//
// One setting per line, "key = value"; blank lines and lines starting with
// "#" are ignored; blanks around key and value are dropped. Keys:
//
//   The PC
//   dos_major_version = 3        what DOS function 30h reports (0 = DOS 1)
//   current_drive = A            the drive the programs are loaded from
//   drive.A = programs           a drive letter's host folder (relative to
//   drive.B = data                 the installation folder, or absolute)
//   printer.LPT1 = file printer.txt       bytes appended to a host file
//   printer.PRN = command lpr -l          bytes sent to a command's input
//   printer.LPT2 = pdf reports.pdf        each printout a PDF of its own:
//                                           reports.pdf, reports-2.pdf, ...
//   printer_timeout = 30         seconds a printer may take nothing before
//                                  the program reports DEVICE TIMEOUT (1-3600)
//   tone_log = tones.log         tones written down as "hertz ticks"
//   century_pivot = 50           two-digit years below it are 20YY, others
//                                  19YY (0-99; 50 when not given)
//
//   The hand-off block
//   data_drive = B:              drive of the data diskette
//   data_directory = ACME        company directory on it (none when not given)
//   normal_colour = 7            colours: foreground 0-31 (16-31 blink),
//   background_colour = 1          background 0-7
//   highlight_colour = 15
//   warning_colour = 12
//   spare_colour = 0
//   second_warning_colour = 14
//   cursor_start_line = 6        scan lines of the text cursor, 0-13
//   cursor_stop_line = 7
//   fixed_disk_flag = Y          N: programs and data on diskettes
//   printer_device = LPT1:       device the reports are printed on
//   printer_kind = 12            only "12" is acted on (the long sequences)
//   condensed_print = Y          condensed print for the wide printouts
//   page_eject_sequence = 12     printer control sequences as character
//   condensed_on_sequence = 15     codes 0-255 separated by blanks; up to 3
//   condensed_off_long_sequence = 27 80     codes (the long ones up to 10)
//   condensed_on_long_sequence = 27 15
//   rate_table.1 = 4             length in years of user rate table 1-36
//   short_years_enabled = Y      the short-year features are offered
//
// A key not listed, a value that does not fit its key, or a key given twice
// raises InstallationError with a message naming the file, the line and the
// key ("INSTALL.CFG:4: key \"drive.Q\": ...").
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/platform/host_printer.h"
#include "common/platform/terminal_machine.h"
#include "common/records/hand_off_block.h"
#include "common/records/years.h"

namespace veldar::outside {

inline constexpr char kInstallationFileName[] = "INSTALL.CFG";

class InstallationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Installation {
  std::filesystem::path folder;  // where the settings file lies
  int dos_major_version = 3;
  int current_drive = 0;
  std::map<int, std::filesystem::path> drives;  // absolute host folders
  std::map<std::string, platform::PrinterRoute> printers;
  int printer_timeout_seconds = 30;
  std::filesystem::path tone_log;
  int century_pivot = records::CenturyWindow::kDefaultPivot;

  // Items of the hand-off block.
  std::string data_drive = "B:";
  std::string data_directory;  // up to 8 characters; empty = none
  int normal_colour = 7;
  int background_colour = 1;
  int highlight_colour = 15;
  int warning_colour = 12;
  int spare_colour = 0;
  int second_warning_colour = 14;
  int cursor_start_line = 6;
  int cursor_stop_line = 7;
  std::string fixed_disk_flag = "Y";
  std::string printer_device = "LPT1:";
  std::string printer_kind;  // up to 2 characters
  std::string condensed_print = "N";
  std::string page_eject_sequence;          // up to 3 bytes
  std::string condensed_on_sequence;        // up to 3 bytes
  std::string condensed_off_long_sequence;  // up to 10 bytes
  std::string condensed_on_long_sequence;   // up to 10 bytes
  std::array<int, records::HandOffBlock::kRateTableSlots> rate_table_lengths{};
  std::string short_years_enabled = "N";

  // The settings of `folder`/INSTALL.CFG. A missing file raises too.
  static Installation load(const std::filesystem::path& folder);
  // Settings from `text`; `file_name` is used in messages, `folder` resolves relative paths.
  static Installation parse(std::string_view text, const std::string& file_name,
                            const std::filesystem::path& folder);

  platform::TerminalMachine::Options terminal_options() const;
  // The hand-off block of these settings: every item in its positions,
  // text blank-padded, numbers as two decimal digits, the positions no
  // program reads blank.
  records::HandOffBlock hand_off_block() const;
};

}  // namespace veldar::outside
