// The report's way to the printer: lines are queued and then sent one by
// one, each leaving the queue only once the printer took it. A printer error
// (out of paper, time-out, fault) leaves the unsent lines queued, so after
// the user's key printing resumes exactly at the line that failed: nothing
// is lost and nothing printed twice. Lines go out with CR LF; a control
// sequence is sent as a line of its own.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "common/platform/machine.h"

namespace veldar::deprun::vldeprec {

class ReportPrinter {
 public:
  explicit ReportPrinter(platform::Printer& printer) : printer_(printer) {}

  void queue(std::string line) { pending_.push_back(std::move(line)); }
  // Lines to go out before everything still queued (the recovery after an error).
  void queue_first(std::string line) { pending_.push_front(std::move(line)); }
  // Sends the queued lines; DosError from the printer leaves the rest queued.
  void flush();
  bool pending() const { return !pending_.empty(); }
  void discard() { pending_.clear(); }

 private:
  platform::Printer& printer_;
  std::deque<std::string> pending_;
  std::string buffer_;
};

}  // namespace veldar::deprun::vldeprec
