/*
 * Passes report lines to the printer, directly or through a queue, and collects the strings of
 * sent and discarded lines so that later lines can reuse their storage.
 */
#include "deprun/vldeprec/report_printer.h"

namespace veldar::deprun::vldeprec {

std::string ReportPrinter::reused() {
  std::string text;
  if (!sent_.empty()) {
    text = std::move(sent_.back());
    sent_.pop_back();
    text.clear();
  }
  return text;
}

std::string ReportPrinter::with_line_end(std::string_view line) {
  std::string text = reused();
  text.assign(line);
  text += "\r\n";
  return text;
}

void ReportPrinter::queue(std::string_view line) {
  if (sends_now()) {
    line_.assign(line);
    line_ += "\r\n";
    printer_.write(line_);
    return;
  }
  pending_.push_back(with_line_end(line));
}

void ReportPrinter::queue_taking(std::string& line) {
  if (sends_now()) {
    printer_.write(line);
    return;
  }
  std::string text = reused();
  text.swap(line);
  pending_.push_back(std::move(text));
}

void ReportPrinter::flush() {
  while (!pending_.empty()) {
    // The line is popped only after write() returns: if it throws, the line is still at the front
    // for the next flush().
    printer_.write(pending_.front());
    sent_.push_back(std::move(pending_.front()));
    pending_.pop_front();
  }
}

void ReportPrinter::discard() {
  for (std::string& line : pending_) sent_.push_back(std::move(line));
  pending_.clear();
}

}  // namespace veldar::deprun::vldeprec
