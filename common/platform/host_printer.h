// The printer on a host: each DOS printer device the installation names goes
// to a file that is appended to or to a command that receives the bytes on
// its standard input.
//
// Device names are compared in capitals without trailing blanks or colon
// ("LPT1:", "lpt1" and "LPT1 " are one device). A device name the routes do
// not know is, if it is a DOS device (PRN, LPT1-3, AUX, COM1-2), unavailable
// (68); any other name is a DOS file opened for output on the DosFiles, as
// OPEN name FOR OUTPUT made it. A route whose file cannot be opened, or whose
// command cannot be started, raises 68. Bytes go out unchanged; a full disk
// raises 61, a command that stopped reading 25 (device fault).
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/platform/machine.h"

namespace veldar::platform {

struct PrinterRoute {
  enum class Kind { kFile, kCommand };
  Kind kind = Kind::kFile;
  std::string target;  // host file path, or a shell command line
};

// "LPT1:" -> "LPT1".
std::string printer_device_key(std::string_view device);

class HostPrinter : public Printer {
 public:
  // `files` serves device names that are DOS file names; it must outlive the printer.
  HostPrinter(std::map<std::string, PrinterRoute> routes, DosFiles& files);
  ~HostPrinter() override;
  HostPrinter(const HostPrinter&) = delete;
  HostPrinter& operator=(const HostPrinter&) = delete;

  void open(std::string_view device) override;
  void write(std::string_view bytes) override;
  void close() override;
  bool is_open() const override;

 private:
  std::map<std::string, PrinterRoute> routes_;
  DosFiles& files_;
  std::string device_;
  int fd_ = -1;                // a file route
  std::FILE* pipe_ = nullptr;  // a command route
  std::unique_ptr<SequentialFile> dos_file_;
};

}  // namespace veldar::platform
