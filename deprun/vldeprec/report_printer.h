// The report's way to the printer: lines are queued and then sent one by
// one, each leaving the queue only once the printer took it. A printer error
// (out of paper, time-out, fault) leaves the unsent lines queued, so after
// the user's key printing resumes exactly at the line that failed: nothing
// is lost and nothing printed twice. Lines go out with CR LF; a control
// sequence is sent as a line of its own.
//
// A report of a whole register sends a line for every asset: the texts of
// lines sent are kept for the lines to come, so queueing copies into a
// string whose capacity is already there. A run that resumes nothing at a
// line (a batch run stops at its first failure) sends each line as it is
// queued instead, when nothing is queued before it: no queue to go through.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/machine.h"

namespace veldar::deprun::vldeprec {

class ReportPrinter {
 public:
  explicit ReportPrinter(platform::Printer& printer) : printer_(printer) {}

  void queue(std::string_view line);
  // A line that already ends in its CR LF, taking its text: `line` gets the
  // string of a line sent before (a report's lines made elsewhere are not
  // copied on their way to the queue). Sent at once, `line` keeps its text.
  void queue_taking(std::string& line);
  // Lines queued from now on are sent as they come when nothing is queued
  // (only for a run that resumes nothing at a line).
  void send_at_once(bool at_once) { at_once_ = at_once; }
  // Lines to go out before everything still queued (the recovery after an error).
  void queue_first(std::string_view line) { pending_.push_front(with_line_end(line)); }
  // Sends the queued lines; DosError from the printer leaves the rest queued.
  void flush();
  // Sends them and waits until the printer has taken everything (the end of a report).
  void finish() {
    flush();
    printer_.finish();
  }
  bool pending() const { return !pending_.empty(); }
  void discard();

 private:
  // The line and its CR LF, in the string of a line already sent.
  std::string with_line_end(std::string_view line);
  // The string of a line already sent (empty), or a new one.
  std::string reused();
  bool sends_now() const { return at_once_ && pending_.empty(); }

  platform::Printer& printer_;
  std::deque<std::string> pending_;  // each with its CR LF
  std::vector<std::string> sent_;    // lines whose strings are used again
  std::string line_;                 // a line sent at once, with its CR LF
  bool at_once_ = false;
};

}  // namespace veldar::deprun::vldeprec
