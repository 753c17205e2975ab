/*
 * Checks the table writers against exact output: CSV compared byte for byte, workbooks unpacked
 * with the unzip command and searched as XML. Most tests start from one small table whose cells
 * cover quoting, an inexact sum, an empty value and a short row. Whole-table writing and
 * row-at-a-time writing are held to the same result. The row-wise workbook writer is also followed
 * through its life: nothing at the target path until finish(), nothing left when dropped, and an
 * error naming the file when it cannot be written.
 */
#include "outputs/table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "outputs/workbook_cells.h"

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
  // Each row exercises something different: a comma and quotes in the text, a double whose sum is
  // not exactly 0.3 beside an empty date, and a row of one cell under four headings.
  t.rows = {{std::string("00101"), std::string("TRUCK, \"BIG\" ONE"), 6262.9, Date{2005, 1, 15}},
            {std::string("00102"), std::string("DESK"), 0.1 + 0.2, std::monostate{}},
            {std::string("00103")}};
  return t;
}

TEST(TableTest, CsvQuotesWhereNeededAndKeepsNumbersExact) {
  std::ostringstream out;
  write_csv(sample(), out);
  // A field with a comma or quote is wrapped in quotes and its inner quotes are doubled. 0.1 + 0.2
  // needs 17 significant digits to read back as the same double, so a writer that rounded would
  // give 0.3 and fail here.
  EXPECT_EQ(out.str(),
            "asset_number,description,IRS book_cost,acquisition_date\r\n"
            "00101,\"TRUCK, \"\"BIG\"\" ONE\",6262.9,2005-01-15\r\n"
            "00102,DESK,0.30000000000000004,\r\n"
            "00103,,,\r\n");
}

TEST(TableTest, CsvWriterSendsEachRowAsItIsGiven) {
  std::ostringstream out;
  CsvWriter csv(out, {{"asset_number", ColumnKind::kText},
                      {"IRS book_cost", ColumnKind::kAmount},
                      {"acquisition_date", ColumnKind::kDate},
                      {"IRS last_dep_date", ColumnKind::kMonth}});
  const std::string heading = "asset_number,IRS book_cost,acquisition_date,IRS last_dep_date\r\n";
  // The headings go out on construction, before any row is given.
  EXPECT_EQ(out.str(), heading);
  csv.row({std::string("00104"), 125.5, Date{1989, 12, 31}, Date{1989, 12, 1}});
  // The row is in the stream as soon as row() returns, with no closing call. A month column drops
  // the day, so 1 December 1989 becomes 1989-12.
  EXPECT_EQ(out.str(), heading + "00104,125.5,1989-12-31,1989-12\r\n");
  // A short row ends in empty cells; a cell past the columns is not written.
  csv.row({std::string("00105, B")});
  csv.row({std::monostate{}, 1.0, std::monostate{}, std::monostate{}, std::string("extra")});
  EXPECT_EQ(out.str(), heading +
                           "00104,125.5,1989-12-31,1989-12\r\n"
                           "\"00105, B\",,,\r\n"
                           ",1,,\r\n");
}

TEST(TableTest, ColumnIsFoundOrAdded) {
  Table t = sample();
  EXPECT_EQ(t.column("description", ColumnKind::kText), 1u);
  // The sample has columns 0 to 3, so a name not found is appended as index 4 with the kind asked
  // for.
  EXPECT_EQ(t.column("STATE book_cost", ColumnKind::kAmount), 4u);
  EXPECT_EQ(t.columns[4].kind, ColumnKind::kAmount);
}

// Gives one member of the archive as a string by reading what unzip prints. The result is "" when
// the command cannot be started or prints nothing, so a missing member shows up as a failed search
// in the caller.
std::string unzip(const fs::path& zip, const std::string& member) {
  const std::string command = "unzip -p '" + zip.string() + "' '" + member + "' 2>/dev/null";
  FILE* p = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  std::size_t n;
  while (p != nullptr && (n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  if (p != nullptr) pclose(p);
  return out;
}

TEST(TableTest, XlsxIsAWorkbookWithTheValues) {
  // The process id keeps test runs going on at the same time from sharing a file.
  const fs::path file =
      fs::temp_directory_path() / ("veldar_table_" + std::to_string(::getpid()) + ".xlsx");
  write_xlsx(sample(), file);
  const std::string sheet = unzip(file, "xl/worksheets/sheet1.xml");
  const std::string strings = unzip(file, "xl/sharedStrings.xml");
  const std::string workbook = unzip(file, "xl/workbook.xml");
  fs::remove(file);
  EXPECT_NE(workbook.find("name=\"Register\""), std::string::npos);
  // Quotes stand unescaped because XML text, unlike an attribute value, does not need them
  // escaped.
  EXPECT_NE(strings.find("TRUCK, \"BIG\" ONE"), std::string::npos) << strings;
  // The amount as a number; 15 January 2005 as the spreadsheet's day number
  // 38367 (days since 30 December 1899).
  EXPECT_NE(sheet.find("<v>6262.9</v>"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<v>38367</v>"), std::string::npos) << sheet;
  // The heading row frozen.
  EXPECT_NE(sheet.find("state=\"frozen\""), std::string::npos);
}

fs::path temporary_workbook(const std::string& name) {
  return fs::temp_directory_path() /
         ("veldar_table_" + std::to_string(::getpid()) + "_" + name + ".xlsx");
}

TEST(TableTest, XlsxWriterMakesTheSameSheetARowAtATime) {
  const Table t = sample();
  const fs::path whole = temporary_workbook("whole");
  const fs::path rows = temporary_workbook("rows");
  write_xlsx(t, whole);
  {
    // The block ends the writer's life before the workbook is unpacked.
    XlsxWriter writer(rows, t.name, t.columns);
    for (const auto& row : t.rows) writer.row(row);
    EXPECT_FALSE(fs::exists(rows)) << "written before finish()";
    writer.finish();
  }
  const auto member = [](const fs::path& file, const std::string& name) {
    return unzip(file, name);
  };
  const std::string whole_sheet = member(whole, "xl/worksheets/sheet1.xml");
  const std::string rows_sheet = member(rows, "xl/worksheets/sheet1.xml");
  // Shared strings are resolved to their text, so the maps compare what the cells say and not how
  // each writer stored it.
  const auto whole_cells =
      testing::workbook_cells(whole_sheet, member(whole, "xl/sharedStrings.xml"));
  const auto rows_cells = testing::workbook_cells(rows_sheet, member(rows, "xl/sharedStrings.xml"));
  // Cell styles are compared as indexes into styles.xml, which mean the same formats only if that
  // part is identical in both workbooks.
  EXPECT_EQ(member(rows, "xl/styles.xml"), member(whole, "xl/styles.xml"));
  EXPECT_EQ(member(rows, "xl/workbook.xml"), member(whole, "xl/workbook.xml"));
  const std::string styles = member(rows, "xl/styles.xml");
  // Removed before the ASSERT below, which would leave the test at once on failure.
  fs::remove(whole);
  fs::remove(rows);

  EXPECT_EQ(rows_cells, whole_cells);
  // What the sample's cells are: headings and texts as text, the amount and
  // the date (15 January 2005, day 38367) as numbers.
  ASSERT_TRUE(rows_cells.contains("D2"));
  EXPECT_EQ(rows_cells.at("A1").value, "asset_number");
  EXPECT_TRUE(rows_cells.at("B2").text);
  EXPECT_EQ(rows_cells.at("B2").value, "TRUCK, \"BIG\" ONE");
  EXPECT_FALSE(rows_cells.at("C2").text);
  EXPECT_EQ(rows_cells.at("C2").value, "6262.9");
  EXPECT_EQ(rows_cells.at("D2").value, "38367");
  EXPECT_EQ(rows_cells.at("A4").value, "00103");
  EXPECT_FALSE(rows_cells.contains("B4"));  // the short third row
  // The headings bold, the amount and the date in their own formats.
  EXPECT_NE(rows_cells.at("A1").style, "");
  EXPECT_NE(rows_cells.at("C2").style, rows_cells.at("D2").style);
  EXPECT_NE(styles.find("#,##0.00"), std::string::npos);
  EXPECT_NE(styles.find("mm/dd/yyyy"), std::string::npos);
  for (const char* element : {"<pane", "<cols>"}) {
    // The pane is a single self-closing tag, while cols encloses its column elements and runs to
    // its end tag.
    const std::string close = element == std::string("<pane") ? "/>" : "</cols>";
    EXPECT_EQ(testing::xml_element(rows_sheet, element, close),
              testing::xml_element(whole_sheet, element, close))
        << element;
  }
  // xml_element gives "" for an element it does not find, so equality alone would hold if both
  // sheets lacked the pane.
  EXPECT_NE(rows_sheet.find("state=\"frozen\""), std::string::npos);
}

TEST(TableTest, XlsxWriterDroppedBeforeFinishLeavesNothing) {
  // A folder of the test's own, so that anything the writer leaves beside the workbook is noticed.
  const fs::path folder =
      fs::temp_directory_path() / ("veldar_table_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "dropped.xlsx";
  {
    XlsxWriter writer(file, "Register", sample().columns);
    writer.row(sample().rows[0]);
  }
  EXPECT_TRUE(fs::is_empty(folder));  // neither the workbook nor its temporary files
  fs::remove_all(folder);
}

TEST(TableTest, XlsxWriterNamesTheWorkbookItCannotWrite) {
  const fs::path file = fs::path("/nonexistent-veldar-folder") / "register.xlsx";
  try {
    // All three calls are inside the try, so the test does not fix which of them raises the error.
    XlsxWriter writer(file, "Register", sample().columns);
    writer.row(sample().rows[0]);
    writer.finish();
    FAIL() << "written";
  } catch (const TableError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string() + ": cannot write the workbook"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace veldar::outputs
