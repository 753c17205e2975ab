// A batch run's printer: the bytes the program prints gathered into texts of
// about a megabyte, which the report writer's thread writes to the report
// file. A report of a full diskette is some hundred megabytes sent a line at
// a time, and a write to the file per line would cost more than the
// report's own work.
//
// A batch run stops at its first failure and resumes nothing, so a line
// need not be taken by the file the moment it is printed: a text the file
// does not take is the printer's "disk full" (61), raised at the next
// hand-over (every later one fails too). What is gathered is handed over
// before each store of the run's records (WriteBehind), so that the report
// reaches the file first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/batch/report_writer.h"
#include "common/platform/machine.h"

namespace veldar::batch {

class BatchPrinter : public platform::Printer {
 public:
  static constexpr std::size_t kTextBytes = std::size_t{1} << 20;

  explicit BatchPrinter(ReportWriter& out);

  void open(std::string_view) override { open_ = true; }
  void write(std::string_view bytes) override;
  void close() override { open_ = false; }
  bool is_open() const override { return open_; }

  // Hands what is gathered to the writer; DosError 61 when the file failed.
  void hand_over();

 private:
  ReportWriter& out_;
  std::string text_;
  bool open_ = false;
};

}  // namespace veldar::batch
