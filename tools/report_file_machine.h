// The machine of a batch command that prints: the batch layer's machine
// (common/batch/batch_machine.h) over a scripted machine, its printout in
// the report file. A report file whose name ends in ".pdf" (any case)
// receives the printout as a PDF: the printer bytes go to a scratch file
// beside it, which finish() reads with the installation's control sequences
// and turns into the PDF.
#pragma once

#include <string>

#include "common/batch/batch_machine.h"
#include "common/platform/scripted_machine.h"
#include "outputs/printout.h"

namespace veldar::tools {

class ReportFileMachine : public batch::BatchMachine {
 public:
  // Opens `report_file` for writing (truncated); std::runtime_error when it cannot.
  ReportFileMachine(platform::Machine& inner, const std::string& report_file,
                    outputs::PrinterControls controls = outputs::PrinterControls::usual());
  ~ReportFileMachine() override;

  // Writes what is buffered (and the PDF); std::runtime_error when the file
  // could not take it.
  void finish();

 private:
  // The file the printer bytes go to: the scratch file of a PDF report, else the report.
  static std::string printing_file(const std::string& report_file);

  std::string file_name_;
  std::string printing_to_;
  outputs::PrinterControls controls_;
};

}  // namespace veldar::tools
