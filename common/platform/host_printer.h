// The printer on a host: each DOS printer device the installation names goes
// to a file that is appended to, to a command that receives the bytes on
// its standard input, or to PDF files.
//
// A PDF route keeps a printout — every byte one program prints on the
// device, however often it opens and closes it, until end_of_program() —
// and has it written as a PDF by the writer given to set_pdf_writer: at
// finish(), and at close() if bytes came since it was last written. Each
// printout gets a file of its own beside the route's name, never one already
// there: "reports.pdf", then "reports-2.pdf", "reports-3.pdf", ... A writer
// that fails raises 61 (disk full) at finish(); close() cannot report it.
//
// Device names are compared in capitals without trailing blanks or colon
// ("LPT1:", "lpt1" and "LPT1 " are one device). A device name the routes do
// not know is, if it is a DOS device (PRN, LPT1-3, AUX, COM1-2), unavailable
// (68); any other name is a DOS file opened for output on the DosFiles, as
// OPEN name FOR OUTPUT made it. A route whose file cannot be opened, or whose
// command cannot be started, raises 68. Bytes go out unchanged; a full disk
// raises 61.
//
// A printer that goes away or stalls is a failure of the device, never the
// end of the program, and it can be tried again:
// - A command that stops reading, or the reader of a named pipe that goes
//   away, raises 25 (device fault); no signal reaches the process.
// - A device that takes nothing for the time-out raises 24 (device timeout;
//   a pipe's reader that reads, however slowly, is taking bytes); so does a
//   named pipe that has no reader for that long (opening one that has none
//   yet is not a failure: the printer waits for it at the first write, as a
//   DOS printer that is off fails only when printed to).
// - After a failure the next write opens the device again: a command that
//   has ended is started anew, a file is reopened. The bytes the old device
//   was given but never read are sent first, so a program that sends its
//   failing line again prints every line once. A write of up to
//   kWholeWrite bytes is taken whole or not at all; of a longer write that
//   fails part way, what the device took would go out twice.
// - Before it waits for the device the printer calls the hook given to
//   set_before_waiting (the terminal draws its screen there, so that the user
//   sees the step the program is at while the printer holds it).
// - finish() waits, as long as the device keeps reading, until a command or
//   a named pipe has read every byte; close() never waits: a command keeps
//   the bytes it has not read yet and finishes on its own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/machine.h"

namespace veldar::platform {

struct PrinterRoute {
  enum class Kind { kFile, kCommand, kPdf };
  Kind kind = Kind::kFile;
  std::string target;  // host file path, a shell command line, or a PDF file's path
};

// Writes `printout` (the bytes a program sent) as a PDF at `path`; raises
// std::exception when it cannot.
using PdfWriter = std::function<void(std::string_view printout, const std::string& path)>;

// How long a printer may take nothing before it raises 24.
inline constexpr std::chrono::milliseconds kDefaultPrinterTimeout{30'000};

// "LPT1:" -> "LPT1".
std::string printer_device_key(std::string_view device);

class HostPrinter : public Printer {
 public:
  // Pipes take a write of this size whole or not at all (POSIX PIPE_BUF).
  static constexpr std::size_t kWholeWrite = 4096;

  // `files` serves device names that are DOS file names; it must outlive the printer.
  HostPrinter(std::map<std::string, PrinterRoute> routes, DosFiles& files,
              std::chrono::milliseconds timeout = kDefaultPrinterTimeout);
  ~HostPrinter() override;
  HostPrinter(const HostPrinter&) = delete;
  HostPrinter& operator=(const HostPrinter&) = delete;

  void set_before_waiting(std::function<void()> hook) { before_waiting_ = std::move(hook); }
  void set_pdf_writer(PdfWriter writer) { pdf_writer_ = std::move(writer); }

  void open(std::string_view device) override;
  void write(std::string_view bytes) override;
  void finish() override;
  void close() override;
  bool is_open() const override;
  void end_of_program() override;

 private:
  // Opens the route's file or starts its command; `wait` lets a named pipe
  // wait for its reader up to the time-out (24), otherwise it is left for later.
  void connect(bool wait);
  void connect_file(bool wait);
  void start_command();
  void disconnect();
  // Sends `bytes` on the open device; raises through fail().
  void send(std::string_view bytes, bool replaying);
  [[noreturn]] void fail(int number, const std::string& why, std::string_view bytes,
                         std::size_t done, bool replaying);
  // Keeps the latest bytes a pipe took: at least as many as it holds.
  void keep_sent(std::string_view taken);
  // The device's reader has gone: what it never read is kept for the next connection.
  void keep_unread(std::string_view bytes, std::size_t done, bool replaying);
  bool reader_gone() const;
  void reap_commands();
  bool is_pdf() const { return route_ != nullptr && route_->kind == PrinterRoute::Kind::kPdf; }
  // Writes the printout so far as the printout's PDF.
  void write_pdf();

  std::map<std::string, PrinterRoute> routes_;
  DosFiles& files_;
  std::chrono::milliseconds timeout_;
  std::function<void()> before_waiting_;

  std::string device_;
  const PrinterRoute* route_ = nullptr;  // the open device's route; null: closed or a DOS file
  std::unique_ptr<SequentialFile> dos_file_;
  int fd_ = -1;          // the device, when connected
  bool pipe_ = false;    // fd_ is a pipe (a command's input or a named pipe)
  bool failed_ = false;  // the last write failed: look at the device before the next
  std::string replay_;   // sent before anything else once connected again
  std::string sent_;     // the latest bytes sent on pipes, at least a pipe's capacity
  std::size_t pipe_capacity_ = 65536;
  std::vector<pid_t> commands_;  // started commands not yet seen ended
  PdfWriter pdf_writer_;
  std::string printout_;         // a PDF route's printout
  std::string printout_device_;  // the device it is printed on; empty: none under way
  std::string pdf_path_;         // its file, once chosen
  bool pdf_current_ = true;      // printout_ is all in the file
};

}  // namespace veldar::platform
