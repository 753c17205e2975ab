// The report's way to the printer: lines are queued and then sent one by
// one, each leaving the queue only once the printer took it. A printer error
// (out of paper, time-out, fault) leaves the unsent lines queued, so after
// the user's key printing resumes exactly at the line that failed: nothing
// is lost and nothing printed twice. Lines go out with CR LF; a control
// sequence is sent as a line of its own.
//
// A report of a whole register sends a line for every asset: the texts of
// lines sent are kept for the lines to come, so queueing copies into a
// string whose capacity is already there. Where nothing is resumed at a
// line (a batch run stops at its first failure), the lines may be gathered
// instead into texts of some kilobytes, sent as they fill: a whole
// register's report is then a few hundred writes instead of one for every
// line.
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

  static constexpr std::size_t kGatheredBytes = std::size_t{1} << 16;
  static constexpr std::size_t kWriteAhead = 512;  // bytes of a gathered text readied ahead

  void queue(std::string_view line);
  // A line that already ends in its CR LF, taking its text: `line` gets the
  // string of a line sent before (a report's lines made elsewhere are not
  // copied, nor touched, again). Gathering, the text is copied and `line`
  // keeps it.
  void queue_taking(std::string& line);
  // Lines queued from now on gather into texts of about kGatheredBytes
  // (only for a run that resumes nothing at a line).
  void gather_lines(bool gather) { gathering_ = gather; }
  bool gathering() const { return gathering_; }
  // Lines to go out before everything still queued (the recovery after an error).
  void queue_first(std::string_view line) { pending_.push_front(with_line_end(line)); }
  // Sends the queued lines; DosError from the printer leaves the rest queued.
  void flush();
  // flush(), but gathering only once a gathered text is full.
  void flush_when_full() {
    if (gathering_ && pending_.size() == 1 && pending_.front().size() < kGatheredBytes) return;
    flush();
  }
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
  // The gathered text lines are added to: the last one queued, or a new one
  // when that is full.
  std::string& gathered();

  platform::Printer& printer_;
  std::deque<std::string> pending_;  // each with its CR LF
  std::vector<std::string> sent_;    // lines whose strings are used again
  bool gathering_ = false;
};

}  // namespace veldar::deprun::vldeprec
