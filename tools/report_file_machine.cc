#include "tools/report_file_machine.h"

#include <stdexcept>

#include "common/platform/dos_error.h"

namespace veldar::tools {

ReportFileMachine::ReportFileMachine(platform::ScriptedMachine& inner,
                                     const std::string& report_file)
    : inner_(inner), file_name_(report_file), out_(report_file, std::ios::binary) {
  if (!out_) throw std::runtime_error(report_file + ": cannot be written");
}

void ReportFileMachine::FilePrinter::write(std::string_view bytes) {
  if (!open_) throw platform::DosError(platform::dos_errors::kBadFileNumber, "printer not open");
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A full disk under the report file is the printer's "disk full".
  if (!out_) throw platform::DosError(platform::dos_errors::kDiskFull, "report file not written");
}

void ReportFileMachine::finish() {
  out_.flush();
  if (!out_) throw std::runtime_error(file_name_ + ": not written completely");
}

}  // namespace veldar::tools
