#include "common/batch/batch_printer.h"

#include "common/platform/dos_error.h"

namespace veldar::batch {

BatchPrinter::BatchPrinter(ReportWriter& out) : out_(out) {}

void BatchPrinter::write(std::string_view bytes) {
  if (!open_) throw platform::DosError(platform::dos_errors::kBadFileNumber, "printer not open");
  text_.append(bytes);
  if (text_.size() >= kTextBytes) hand_over();
}

void BatchPrinter::hand_over() {
  if (text_.empty()) return;
  // The text given back is one written before, its capacity kept: the
  // texts go round between the two threads and their pages are not
  // faulted in afresh.
  const bool handed = out_.write(text_);
  text_.clear();
  if (!handed) {
    throw platform::DosError(platform::dos_errors::kDiskFull, "report file not written");
  }
}

}  // namespace veldar::batch
