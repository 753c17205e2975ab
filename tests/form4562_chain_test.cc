// The Form 4562 summary of today's demonstration company from the main
// menu through the reporting menu: the page it prints is the one `veldar
// form4562 --report` writes, and its total is the expense report's of the
// same run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "outside/sample_register.h"
#include "tests/chain_harness.h"
#include "tools/cli_runner.h"
#include "tools/register_files.h"
#include "tools/register_json.h"

namespace veldar::tests {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
    at = end + 1;
  }
  return out;
}

std::string file_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string line_beginning(const std::vector<std::string>& lines, std::string_view begins) {
  for (const std::string& l : lines) {
    if (l.rfind(begins, 0) == 0) return l;
  }
  return "";
}

double amount_at(const std::string& line, int column) {
  return std::stod(line.substr(static_cast<std::size_t>(column - 1), 12));
}

TEST(Form4562Chain, TheReportingMenuPrintsWhatTheCommandWritesAndTheReportAgrees) {
  ChainHarness chain;
  chain.put_program_files({"VLMENU", "VLPR1"});
  // The page eject the batch commands give an installation without one.
  chain.installation().page_eject_sequence = "\f";
  const std::filesystem::path data = chain.drive('B');
  tools::write_register(
      data.string(),
      tools::register_from_json(tools::Json::parse(std::string(outside::current_register_json()))),
      true);
  // The reporting menu, its summary for the year ending 12/25, the paper,
  // back to the main menu and out of VELDAR.
  chain.pc().keys("44").type("25").keys("x35");
  const outside::DispatchResult result = chain.run("VLMENU", chain.shared_for("VLMENU"));
  EXPECT_EQ(result.trail, (std::vector<std::string>{"VLMENU", "VLPR1", "VLMENU"}));
  const std::vector<std::string> printed = chain.pc().printer_lines();
  ASSERT_FALSE(printed.empty());

  const std::filesystem::path page = data / "summary.txt";
  const tools::Ran summary =
      tools::run_veldar({"form4562", data.string(), "--year", "2025", "--report", page.string()});
  ASSERT_TRUE(summary.succeeded()) << summary;
  const std::vector<std::string> written = lines_of(file_text(page));
  ASSERT_EQ(written.size(), printed.size());
  for (std::size_t i = 0; i < printed.size(); ++i) {
    // The date line carries the day each was made.
    if (printed[i].rfind("DATE ", 0) == 0) continue;
    EXPECT_EQ(printed[i], written[i]) << "line " << i + 1;
  }

  const std::filesystem::path report = data / "report.txt";
  const tools::Ran run = tools::run_veldar({"depreciate", data.string(), "--book", "1", "--as-of",
                                            "12/25", "--report", report.string()});
  ASSERT_TRUE(run.succeeded()) << run;
  const std::vector<std::string> expense = lines_of(file_text(report));
  const std::string grand = line_beginning(expense, "GRAND TOTALS:");
  ASSERT_FALSE(grand.empty());
  // Every asset of today's company has a line of the form: line 22 is the
  // report's year-to-date and its current-year Section 179.
  const tools::Json s = tools::Json::parse(summary.out);
  EXPECT_TRUE(s["unplaced"].empty());
  EXPECT_NEAR(amount_at(line_beginning(printed, "  22  TOTAL"), 107),
              amount_at(grand, 107) + amount_at(grand, 37), 0.001);
}

}  // namespace
}  // namespace veldar::tests
