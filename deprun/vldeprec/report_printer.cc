#include "deprun/vldeprec/report_printer.h"

namespace veldar::deprun::vldeprec {

void ReportPrinter::flush() {
  while (!pending_.empty()) {
    buffer_.assign(pending_.front());
    buffer_ += "\r\n";
    printer_.write(buffer_);
    pending_.pop_front();
  }
}

}  // namespace veldar::deprun::vldeprec
