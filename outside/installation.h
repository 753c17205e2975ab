// The installation settings: what a PC of the suite was, written down in a
// readable file, INSTALL.CFG, in the installation's folder.
//
// One setting per line, "key = value"; blank lines and lines starting with
// "#" are ignored; blanks around key and value are dropped. Keys:
//
//   dos_major_version = 3        what DOS function 30h reports (0 = DOS 1)
//   current_drive = A            the drive the programs are loaded from
//   drive.A = programs           a drive letter's host folder (relative to
//   drive.B = data                 the installation folder, or absolute)
//   printer.LPT1 = file printer.txt       bytes appended to a host file
//   printer.PRN = command lpr -l          bytes sent to a command's input
//   tone_log = tones.log         tones written down as "hertz ticks"
//   data_drive = B:              hand-off block items for the programs
//   data_directory = ACME          started by `veldar run`
//   fixed_disk = N
//   printer_device = LPT1:
//
// A key not listed, a value that does not fit its key, or a key given twice
// raises InstallationError with a message naming the file, the line and the
// key ("INSTALL.CFG:4: key \"drive.Q\": ...").
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/platform/host_printer.h"
#include "common/platform/terminal_machine.h"
#include "common/records/hand_off_block.h"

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
  std::filesystem::path tone_log;
  std::string data_drive = "B:";
  std::string data_directory;  // up to 8 characters; empty = none
  std::string fixed_disk = "Y";
  std::string printer_device = "LPT1:";

  // The settings of `folder`/INSTALL.CFG. A missing file raises too.
  static Installation load(const std::filesystem::path& folder);
  // Settings from `text`; `file_name` is used in messages, `folder` resolves relative paths.
  static Installation parse(std::string_view text, const std::string& file_name,
                            const std::filesystem::path& folder);

  platform::TerminalMachine::Options terminal_options() const;
  // A hand-off block for a program started on its own: the items above in
  // their positions, the PC's usual colours, every other position blank.
  records::HandOffBlock hand_off_block() const;
};

}  // namespace veldar::outside
