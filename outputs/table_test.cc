/*
 * Checks the CSV text byte for byte, the lookup of columns, and the workbook by looking inside the
 * written file. The tests share one sample table whose rows cover quoting, inexact sums, an empty
 * cell and a short row. The workbook test goes through the render module and the unzip command, so
 * both must be available when it runs.
 */
#include "outputs/table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace veldar::outputs {
namespace {

namespace fs = std::filesystem;

Table sample() {
  Table t;
  t.name = "Register";
  t.columns = {{"asset_number", ColumnKind::kText},
               {"description", ColumnKind::kText},
               {"IRS book_cost", ColumnKind::kAmount},
               {"acquisition_date", ColumnKind::kDate}};
  // 0.1 + 0.2 is not exactly 0.3 in binary, so it shows whether the CSV keeps the last digits. The
  // third row has one cell for four columns and must come out as "00103,,,".
  t.rows = {{std::string("00101"), std::string("TRUCK, \"BIG\" ONE"), 6262.9, Date{2005, 1, 15}},
            {std::string("00102"), std::string("DESK"), 0.1 + 0.2, std::monostate{}},
            {std::string("00103")}};
  return t;
}

TEST(TableTest, CsvQuotesWhereNeededAndKeepsNumbersExact) {
  std::ostringstream out;
  write_csv(sample(), out);
  EXPECT_EQ(out.str(),
            "asset_number,description,IRS book_cost,acquisition_date\r\n"
            "00101,\"TRUCK, \"\"BIG\"\" ONE\",6262.9,2005-01-15\r\n"
            "00102,DESK,0.30000000000000004,\r\n"
            "00103,,,\r\n");
}

TEST(TableTest, ColumnIsFoundOrAdded) {
  Table t = sample();
  EXPECT_EQ(t.column("description", ColumnKind::kText), 1u);
  // The sample has four columns, so the added one gets index 4.
  EXPECT_EQ(t.column("STATE book_cost", ColumnKind::kAmount), 4u);
  EXPECT_EQ(t.columns[4].kind, ColumnKind::kAmount);
}

// An XLSX file is a zip archive, and unzip -p sends one member to standard output. If the command
// cannot start, the result is an empty string and the searches in the test fail.
std::string unzip(const fs::path& zip, const std::string& member) {
  const std::string command = "unzip -p '" + zip.string() + "' '" + member + "'";
  FILE* p = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  std::size_t n;
  while (p != nullptr && (n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  if (p != nullptr) pclose(p);
  return out;
}

TEST(TableTest, XlsxIsAWorkbookWithTheValues) {
  // The process id keeps test runs at the same time from sharing a file.
  const fs::path file =
      fs::temp_directory_path() / ("veldar_table_" + std::to_string(::getpid()) + ".xlsx");
  write_xlsx(sample(), file);
  const std::string sheet = unzip(file, "xl/worksheets/sheet1.xml");
  const std::string strings = unzip(file, "xl/sharedStrings.xml");
  const std::string workbook = unzip(file, "xl/workbook.xml");
  fs::remove(file);
  EXPECT_NE(workbook.find("name=\"Register\""), std::string::npos);
  EXPECT_NE(strings.find("TRUCK, \"BIG\" ONE"), std::string::npos) << strings;
  // The amount as a number; 15 January 2005 as the spreadsheet's day number
  // 38367 (days since 30 December 1899).
  EXPECT_NE(sheet.find("<v>6262.9</v>"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<v>38367</v>"), std::string::npos) << sheet;
  // The heading row frozen.
  EXPECT_NE(sheet.find("state=\"frozen\""), std::string::npos);
}

}  // namespace
}  // namespace veldar::outputs
