// The register and the reports in the forms people hand on: the printed
// report as a PDF (read back with poppler's pdftotext), the register and a
// run's results as CSV (read back with a CSV reader) and XLSX (opened as the
// zip it is).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "outputs/workbook_cells.h"
#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// The text of a PDF as poppler's pdftotext lays it out, pages ended by form feeds.
std::string pdf_text(const fs::path& pdf) {
  const Ran r = run_program("pdftotext", {"-layout", pdf.string(), "-"});
  EXPECT_TRUE(r.succeeded()) << pdf << ": " << r;
  return r.out;
}

// One member of a zip file.
std::string zip_member(const fs::path& zip, const std::string& member) {
  const Ran r = run_program("unzip", {"-p", zip.string(), member});
  EXPECT_TRUE(r.succeeded()) << zip << " " << member << ": " << r;
  return r.out;
}

// Blanks run together and cut from both ends: how a PDF reader's text is
// compared with the printed line it came from.
std::string squeezed(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' || c == '\n' || c == '\r') {
      // A blank is added only after a non-blank, so leading blanks are never stored and at most
      // one is left at the end to cut: "  12   34 \r" becomes "12 34".
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// RFC 4180 as a spreadsheet reads it: quoted fields may hold commas, quotes
// (doubled) and line ends; records end with CR LF.
std::vector<std::vector<std::string>> read_csv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1);
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // A doubled quote must be tested before a closing one, and its second half skipped, or the
      // field would end too early: the cell "BLDG, ""NORTH"" WING" reads as BLDG, "NORTH" WING.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field.push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field.push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      rows.back().push_back(field);
      field.clear();
      rows.emplace_back();
      ++i;
    } else {
      field.push_back(c);
    }
  }
  // The CR LF after the last record has already opened another row, which is empty and is not a
  // record.
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

class ExportCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_folder("veldar-export");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Json doc = Json::parse(file_text(fs::path(VELDAR_SOURCE_DIR) / "data/sample_register.json"));
    // A description holding a comma and a quote.
    doc["assets"][0]["description"] = "BLDG, \"NORTH\" WING";
    write_register(data(), register_from_json(doc), true);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string data() const { return (folder_ / "data").string(); }

  fs::path folder_;
};

TEST_F(ExportCommands, DepreciationReportAsPdfHoldsThePrintedPages) {
  const fs::path printout = folder_ / "report.txt";
  const fs::path pdf = folder_ / "report.pdf";
  const auto run = [&](const fs::path& report) {
    return run_veldar(
        {"depreciate", data(), "--book", "1", "--as-of", "12/89", "--report", report.string()});
  };
  Ran r = run(printout);
  ASSERT_TRUE(r.succeeded()) << r;
  r = run(pdf);
  ASSERT_TRUE(r.succeeded()) << r;
  EXPECT_FALSE(fs::exists(pdf.string() + ".printing"));

  // The printer file's pages, between its page-eject lines (a form feed
  // here, as the batch run sends one when the installation names none).
  std::vector<std::vector<std::string>> printed(1);
  std::istringstream lines(file_text(printout));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('\f') != std::string::npos) {
      if (!printed.back().empty()) printed.emplace_back();
      continue;
    }
    if (!squeezed(line).empty()) printed.back().push_back(squeezed(line));
  }
  if (printed.back().empty()) printed.pop_back();
  ASSERT_GE(printed.size(), 2u);

  const std::string text = pdf_text(pdf);
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1) {
    pages.push_back(text.substr(start, ff - start));
  }
  ASSERT_EQ(pages.size(), printed.size());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    std::vector<std::string> got;
    std::istringstream page(pages[p]);
    for (std::string line; std::getline(page, line);) {
      if (!squeezed(line).empty()) got.push_back(squeezed(line));
    }
    EXPECT_EQ(got, printed[p]) << "page " << p + 1;
    for (unsigned char c : pages[p]) {
      EXPECT_FALSE(c < 32 && c != '\n') << "control byte " << int(c) << " on page " << p + 1;
    }
  }

  // `veldar print` makes the same PDF from the printer file.
  const fs::path again = folder_ / "again.pdf";
  r = run_veldar({"print", printout.string(), "--pdf", again.string()});
  ASSERT_TRUE(r.succeeded()) << r;
  EXPECT_EQ(pdf_text(again), text);
}

TEST_F(ExportCommands, RegisterAsCsvHasARowPerAssetWithTheDumpsAmounts) {
  const Ran dumped = run_veldar({"data", "dump", data()});
  ASSERT_TRUE(dumped.succeeded()) << dumped;
  const Json dump = Json::parse(dumped.out);
  const fs::path csv = folder_ / "register.csv";
  const Ran r = run_veldar({"data", "dump", data(), "--csv", csv.string()});
  ASSERT_TRUE(r.succeeded()) << r;
  const auto rows = read_csv(file_text(csv));
  const auto& assets = dump["assets"];
  ASSERT_EQ(rows.size(), assets.size() + 1);
  const auto& heading = rows[0];
  const auto column = [&](const std::string& name) {
    const auto it = std::find(heading.begin(), heading.end(), name);
    EXPECT_NE(it, heading.end()) << name;
    return static_cast<std::size_t>(it - heading.begin());
  };
  const std::size_t number = column("asset_number");
  const std::size_t description = column("description");
  const std::size_t irs_cost = column("IRS book_cost");
  const std::size_t irs_total = column("IRS total_depreciation");
  const std::size_t state_total = column("STATE total_depreciation");
  const std::size_t acquired = column("acquisition_date");
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const auto& row = rows[i + 1];
    const auto& asset = assets[i];
    ASSERT_EQ(row.size(), heading.size()) << "row " << i + 1;
    EXPECT_EQ(row[number], asset["asset_number"].get<std::string>());
    EXPECT_EQ(row[description], asset["description"].get<std::string>());
    const auto amount = [](const std::string& s) { return s.empty() ? 0.0 : std::stod(s); };
    if (asset["books"]["1"].contains("book_cost")) {
      EXPECT_EQ(amount(row[irs_cost]), asset["books"]["1"]["book_cost"].get<double>());
    }
    EXPECT_EQ(amount(row[irs_total]), asset["books"]["1"]["total_depreciation"].get<double>());
    EXPECT_EQ(amount(row[state_total]), asset["books"]["3"]["total_depreciation"].get<double>());
    // MMDDYY as a calendar date.
    const long mmddyy = asset["acquisition_date"].get<long>();
    char date[48];
    std::snprintf(date, sizeof date, "19%02ld-%02ld-%02ld", mmddyy % 100, mmddyy / 10000,
                  mmddyy / 100 % 100);
    EXPECT_EQ(row[acquired], date);
  }
  EXPECT_EQ(rows[1][description], "BLDG, \"NORTH\" WING");
}

TEST_F(ExportCommands, RegisterAsXlsxHoldsTheValues) {
  const fs::path xlsx = folder_ / "register.xlsx";
  const Ran r = run_veldar({"data", "dump", data(), "--xlsx", xlsx.string()});
  ASSERT_TRUE(r.succeeded()) << r;
  const std::string sheet = zip_member(xlsx, "xl/worksheets/sheet1.xml");
  // The office building's IRS cost of 450,000 as a number and its placing in
  // service on 5 March 1986 as day 31476 of the spreadsheet's calendar.
  EXPECT_NE(sheet.find("<v>450000</v>"), std::string::npos);
  EXPECT_NE(sheet.find("<v>31476</v>"), std::string::npos);
  // The register's workbook is written a row at a time: its texts are kept
  // in their cells, not in a table of shared strings.
  const auto cells = outputs::testing::workbook_cells(sheet, "");
  std::string description_column;
  bool irs_cost = false;
  for (const auto& [ref, cell] : cells) {
    const std::string column = ref.substr(0, ref.find_first_of("0123456789"));
    if (ref != column + "1") continue;
    if (cell.value == "description") description_column = column;
    irs_cost = irs_cost || cell.value == "IRS book_cost";
  }
  EXPECT_TRUE(irs_cost);
  ASSERT_FALSE(description_column.empty());
  ASSERT_TRUE(cells.contains(description_column + "2"));
  EXPECT_TRUE(cells.at(description_column + "2").text);
  EXPECT_EQ(cells.at(description_column + "2").value, "BLDG, \"NORTH\" WING");
}

TEST_F(ExportCommands, ComputedResultsAsCsvHaveTheJsonLinesColumns) {
  std::vector<std::string> args = {"compute", data(), "--book", "1", "--as-of", "12/89"};
  const Ran as_json = run_veldar(args);
  ASSERT_TRUE(as_json.succeeded()) << as_json;
  args.insert(args.end(), {"--csv", "-"});
  const Ran as_csv = run_veldar(args);
  ASSERT_TRUE(as_csv.succeeded()) << as_csv;
  const std::string json = as_json.out;
  const auto rows = read_csv(as_csv.out);
  std::vector<Json> lines;
  std::istringstream in(json);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  ASSERT_EQ(rows.size(), lines.size() + 1);
  const auto& heading = rows[0];
  EXPECT_EQ(heading[0], "asset_number");
  EXPECT_EQ(heading[1], "skipped");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const auto& [key, value] : lines[i].items()) {
      const auto c = std::find(heading.begin(), heading.end(), key) - heading.begin();
      ASSERT_LT(static_cast<std::size_t>(c), heading.size()) << key;
      const std::string& cell = rows[i + 1][static_cast<std::size_t>(c)];
      if (value.is_number()) {
        EXPECT_EQ(std::stod(cell), value.get<double>()) << key;
      } else if (value.is_string()) {
        EXPECT_EQ(cell, value.get<std::string>()) << key;
      }
    }
  }
}

}  // namespace
}  // namespace veldar::tools
