// The report's printer queue: lines sent one by one, or gathered into
// larger texts for a printer that takes lines together, the bytes the same.
#include "deprun/vldeprec/report_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veldar::deprun::vldeprec {
namespace {

// Keeps every write as it came; takes lines together or not.
class RecordingPrinter : public platform::Printer {
 public:
  explicit RecordingPrinter(bool together) : together_(together) {}
  void open(std::string_view) override {}
  void write(std::string_view bytes) override { writes.emplace_back(bytes); }
  bool takes_lines_together() const override { return together_; }
  void close() override {}
  bool is_open() const override { return true; }

  std::string bytes() const {
    std::string all;
    for (const std::string& w : writes) all += w;
    return all;
  }
  std::vector<std::string> writes;

 private:
  bool together_;
};

// Line n of a report: "LINE n" padded to 120 characters.
std::string line(int n) {
  std::string text = "LINE " + std::to_string(n);
  text.resize(120, ' ');
  return text;
}

TEST(ReportPrinterTest, GatheredLinesGoOutAsTheTextsFillAndTheRestAtTheFlush) {
  RecordingPrinter printer(true);
  ReportPrinter report(printer);
  report.gather_lines(true);
  ASSERT_TRUE(report.gathering());
  // 122 bytes a line with its CR LF: the first text is full (65,536 bytes or
  // more) with line 538 (537 * 122 = 65,514 bytes before it).
  std::string expected;
  for (int n = 1; n <= 600; ++n) {
    if (n % 2 == 0) {
      report.queue(line(n));
    } else {
      std::string made = line(n) + "\r\n";
      report.queue_taking(made);
      EXPECT_EQ(made, line(n) + "\r\n");  // copied: the caller keeps its text and room
    }
    expected += line(n) + "\r\n";
    report.flush_when_full();
    EXPECT_EQ(printer.writes.size(), n < 538 ? 0U : 1U) << "after line " << n;
  }
  ASSERT_EQ(printer.writes.size(), 1U);
  EXPECT_EQ(printer.writes[0].size(), 538U * 122);
  report.flush();
  ASSERT_EQ(printer.writes.size(), 2U);
  EXPECT_EQ(printer.bytes(), expected);
  EXPECT_FALSE(report.pending());
}

TEST(ReportPrinterTest, APrinterThatDoesNotTakeLinesTogetherGetsEveryLineAtOnce) {
  RecordingPrinter printer(false);
  ReportPrinter report(printer);
  report.gather_lines(true);
  EXPECT_FALSE(report.gathering());
  report.queue(line(1));
  report.flush_when_full();
  std::string made = line(2) + "\r\n";
  report.queue_taking(made);
  report.flush_when_full();
  const std::vector<std::string> expected = {line(1) + "\r\n", line(2) + "\r\n"};
  EXPECT_EQ(printer.writes, expected);
}

}  // namespace
}  // namespace veldar::deprun::vldeprec
