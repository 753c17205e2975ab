#include "deprun/vldeprec/report_printer.h"

#include "deprun/vldeprec/prefetch.h"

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

std::string& ReportPrinter::gathered() {
  if (pending_.empty() || pending_.back().size() >= kGatheredBytes) {
    pending_.push_back(reused());
    // A full text and the line that fills it, reserved once.
    pending_.back().reserve(kGatheredBytes + 256 + kWriteAhead);
  }
  return pending_.back();
}

void ReportPrinter::queue(std::string_view line) {
  if (gathering_) {
    gathered().append(line).append("\r\n");
    return;
  }
  pending_.push_back(with_line_end(line));
}

void ReportPrinter::queue_taking(std::string& line) {
  if (gathering_) {
    std::string& text = gathered();
    text += line;
    // Where the next lines go was last read by the report writer's thread:
    // asked for ahead, it is owned by the time they come.
    const std::size_t ahead = text.size() + kWriteAhead;
    if (ahead < text.capacity()) prefetch_to_write(text.data() + ahead);
    return;
  }
  std::string text = reused();
  text.swap(line);
  pending_.push_back(std::move(text));
}

void ReportPrinter::flush() {
  while (!pending_.empty()) {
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
