// The PC on a real terminal: the 80 x 25 screen drawn with ncursesw, keys
// decoded from the terminal's bytes, drives on host folders, the printer
// routed by the installation, the host's clock, tones as the terminal bell.
//
// Contract:
// - open() takes the terminal over; the destructor gives it back as it was.
//   So does every other way out of the process: exit(), and every signal
//   that ends it and can be caught (SIGINT, SIGTERM, SIGHUP, SIGPIPE,
//   SIGSEGV, SIGABRT ...; the process still ends by that signal).
// - Before the printer makes the program wait (a device that is slow to
//   take its bytes), the screen is drawn, so it shows the step under way.
// - The screen is drawn at the top left. A terminal smaller than 80 x 25 shows
//   a message asking for a larger one instead of a garbled screen; the program
//   goes on, and the screen appears as soon as the terminal is large enough.
// - Colours: the 16 PC foreground and 8 background colours, blinking (or the
//   bright backgrounds when blinking is off); on a terminal of 8 colours the
//   bright foregrounds are drawn bold.
// - The cursor is shown and hidden as the program says; a cursor whose start
//   line is 0 (the block shown while inserting) is drawn as a block, any
//   other as an underline.
// - ESC is answered at once. Caps Lock, Num Lock and Insert are emulated BIOS
//   flags (BiosKeyboard): the terminal cannot see the lock keys, so the flags
//   change only when the program sets them or Insert is pressed. While a
//   program holds Caps Lock on, every letter arrives as a capital, typed with
//   Shift or not (no light shows the emulated flag).
// - Every tone rings the bell once and, when a tone log is given, is written
//   to it as "hertz ticks".
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "common/platform/host_files.h"
#include "common/platform/host_printer.h"
#include "common/platform/machine.h"

namespace veldar::platform {

class TerminalMachine : public Machine {
 public:
  struct Options {
    int dos_major_version = 3;
    int current_drive = 0;
    std::map<int, std::filesystem::path> drives;  // 0 = A
    std::map<std::string, PrinterRoute> printers;
    std::filesystem::path tone_log;  // empty: tones are not logged
    std::chrono::milliseconds printer_timeout = kDefaultPrinterTimeout;
    int century_pivot = kDefaultCenturyPivot;
    PdfWriter pdf_writer;  // for printers routed to PDF files
  };

  // Raises std::runtime_error when standard input or output is not a terminal.
  static std::unique_ptr<TerminalMachine> open(const Options& options);
  ~TerminalMachine() override;
  TerminalMachine(const TerminalMachine&) = delete;
  TerminalMachine& operator=(const TerminalMachine&) = delete;

  Screen& screen() override;
  Keyboard& keyboard() override;
  Speaker& speaker() override;
  Clock& clock() override;
  DosFiles& files() override { return files_; }
  Printer& printer() override { return printer_; }
  Programs& programs() override { return programs_; }
  int century_pivot() const override { return century_pivot_; }

 private:
  struct Terminal;
  explicit TerminalMachine(const Options& options);

  HostDosFiles files_;
  HostPrinter printer_;
  DosPrograms programs_;
  std::unique_ptr<Terminal> terminal_;
  int century_pivot_;
};

}  // namespace veldar::platform
