#include "deprun/vldeprec/report_printer.h"

namespace veldar::deprun::vldeprec {

std::string ReportPrinter::with_line_end(std::string_view line) {
  std::string text;
  if (!sent_.empty()) {
    text = std::move(sent_.back());
    sent_.pop_back();
  }
  text.assign(line);
  text += "\r\n";
  return text;
}

void ReportPrinter::queue_taking(std::string& line) {
  std::string text;
  if (!sent_.empty()) {
    text = std::move(sent_.back());
    sent_.pop_back();
  }
  text.swap(line);
  pending_.push_back(std::move(text));
}

void ReportPrinter::flush() {
  while (!pending_.empty()) {
    printer_.write_taking(pending_.front());
    sent_.push_back(std::move(pending_.front()));
    pending_.pop_front();
  }
}

void ReportPrinter::discard() {
  for (std::string& line : pending_) sent_.push_back(std::move(line));
  pending_.clear();
}

}  // namespace veldar::deprun::vldeprec
