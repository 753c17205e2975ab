// The report's printer queue: every line goes out in a write of its own
// with its CR LF, and a printer error leaves the line that failed and those
// after it queued, so that printing resumes there with nothing lost or
// printed twice. A run that resumes nothing sends each line as it comes.
#include "deprun/vldeprec/report_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/dos_error.h"

namespace veldar::deprun::vldeprec {
namespace {

// Keeps every write as it came; the write numbered `fail_at` (from 1) fails
// once, out of paper.
class RecordingPrinter : public platform::Printer {
 public:
  explicit RecordingPrinter(int fail_at = 0) : fail_at_(fail_at) {}
  void open(std::string_view) override {}
  void write(std::string_view bytes) override {
    if (++calls_ == fail_at_) throw platform::DosError(27, "out of paper");
    writes.emplace_back(bytes);
  }
  void close() override {}
  bool is_open() const override { return true; }

  std::string bytes() const {
    std::string all;
    for (const std::string& w : writes) all += w;
    return all;
  }
  std::vector<std::string> writes;

 private:
  int fail_at_;
  int calls_ = 0;
};

// Line n of a report: "LINE n" padded to 120 characters.
std::string line(int n) {
  std::string text = "LINE " + std::to_string(n);
  text.resize(120, ' ');
  return text;
}

TEST(ReportPrinterTest, EveryLineGoesOutInAWriteOfItsOwnWithItsLineEnd) {
  RecordingPrinter printer;
  ReportPrinter report(printer);
  std::vector<std::string> expected;
  for (int n = 1; n <= 6; ++n) {
    if (n % 2 == 0) {
      report.queue(line(n));
    } else {
      std::string made = line(n) + "\r\n";
      report.queue_taking(made);
      EXPECT_NE(made, line(n) + "\r\n") << "the text is taken, not copied";
    }
    expected.push_back(line(n) + "\r\n");
    if (n % 3 == 0) report.flush();
  }
  EXPECT_EQ(printer.writes, expected);
  EXPECT_FALSE(report.pending());
}

TEST(ReportPrinterTest, APrinterErrorLeavesTheFailedLineQueuedAndTheNextFlushResumesAtIt) {
  RecordingPrinter printer(3);
  ReportPrinter report(printer);
  std::string expected;
  for (int n = 1; n <= 5; ++n) {
    report.queue(line(n));
    expected += line(n) + "\r\n";
  }
  EXPECT_THROW(report.flush(), platform::DosError);
  EXPECT_EQ(printer.writes.size(), 2U);
  EXPECT_TRUE(report.pending());
  // The recovery's lines go out before those still queued.
  report.queue_first("");
  report.flush();
  EXPECT_EQ(printer.bytes(),
            line(1) + "\r\n" + line(2) + "\r\n" + "\r\n" + expected.substr(2 * 122));
  EXPECT_FALSE(report.pending());
}

TEST(ReportPrinterTest, SentAtOnceEachLineGoesOutAsItComesBehindWhatIsQueued) {
  RecordingPrinter printer(2);
  ReportPrinter report(printer);
  report.send_at_once(true);
  report.queue(line(1));
  std::string made = line(2) + "\r\n";
  EXPECT_THROW(report.queue_taking(made), platform::DosError);  // not queued: nothing resumes
  EXPECT_EQ(made, line(2) + "\r\n") << "sent at once, the text stays the caller's";
  EXPECT_FALSE(report.pending());
  // Lines put first by a recovery still go out before the next.
  report.queue_first(line(3));
  report.queue(line(4));
  EXPECT_TRUE(report.pending());
  report.flush();
  const std::vector<std::string> expected = {line(1) + "\r\n", line(3) + "\r\n", line(4) + "\r\n"};
  EXPECT_EQ(printer.writes, expected);
}

}  // namespace
}  // namespace veldar::deprun::vldeprec
