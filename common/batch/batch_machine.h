// The machine a batch command runs a program on: the machine it wraps (a
// scripted one: script keys, virtual clock, drives mapped to host folders)
// with the printer going to a report file and the data files written
// behind (WriteBehind), both through the report writer's thread.
//
// What the program printed reaches the file before any record it lists: a
// run that dies (killed, the machine switched off) has its report up to the
// last records it stored, as a printer would have printed it, and a run
// started again lists the rest. A report file that cannot take the bytes
// fails the next store with the printer's "disk full" (61), so the register
// does not move ahead of its report.
#pragma once

#include <string>

#include "common/batch/batch_printer.h"
#include "common/batch/report_writer.h"
#include "common/batch/write_behind.h"
#include "common/platform/forwarding_machine.h"

namespace veldar::batch {

class BatchMachine : public platform::ForwardingMachine {
 public:
  // Opens `report_file` for writing (truncated); std::runtime_error when it cannot.
  BatchMachine(platform::Machine& inner, const std::string& report_file);

  platform::DosFiles& files() override { return files_; }
  platform::Printer& printer() override { return printer_; }

  // Writes what is gathered and waits until all of it, and every store, is
  // done; std::runtime_error when the report file did not take it all.
  void finish();
  // Waits for the writer and closes the report file; false when anything failed.
  bool close_report() { return writer_.close(); }

 private:
  std::string report_file_;
  ReportWriter writer_;
  BatchPrinter printer_{writer_};
  WriteBehind behind_{writer_, printer_};
  WriteBehindFiles files_;
};

}  // namespace veldar::batch
