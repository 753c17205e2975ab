// veldar data import as a user runs it: the dump's CSV and workbook read
// back unchanged (the register byte for byte), one cell edited in each, and a
// refused table that writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "outputs/table.h"
#include "outputs/table_reader.h"
#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh register built from the sample data, so an edit made by one test cannot
// reach the next.
class ImportCommand : public ::testing::Test {
 protected:
  // The folder is removed first because a run that was cut short leaves its files behind. A failed
  // ASSERT here makes gtest skip the test body, so no test runs on a half-made register.
  void SetUp() override {
    folder_ = test_folder("import-command");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    data_ = folder_ / "data";
    const Ran created = run_veldar({"data", "create", data_.string(), "--from",
                                    (fs::path(VELDAR_SOURCE_DIR) / "data/sample_register.json").string()});
    ASSERT_TRUE(created.succeeded()) << created;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Joins the company file and both master files into one string, so a single comparison covers
  // them all. Other files in the data folder are outside the comparison.
  std::string files() const {
    return file_text(data_ / "COMPANY1.VLD") + "|" + file_text(data_ / "MASTER1.VLD") + "|" +
           file_text(data_ / "MASTER2.VLD");
  }

  fs::path folder_, data_;
};

TEST_F(ImportCommand, TheDumpsCsvAndWorkbookReadBackLeaveTheRegisterByteForByte) {
  const std::string before = files();
  for (const char* kind : {"--csv", "--xlsx"}) {
    // kind + 2 steps over the two dashes, so "--csv" gives register.csv. Both rounds use the same
    // register, and before is taken once: the workbook round must also match the state from before
    // the CSV round.
    const fs::path table = folder_ / (std::string("register.") + (kind + 2));
    ASSERT_TRUE(run_veldar({"data", "dump", data_.string(), kind, table.string()}).succeeded());
    const Ran imported = run_veldar({"data", "import", data_.string(), kind, table.string()});
    ASSERT_TRUE(imported.succeeded()) << imported;
    EXPECT_NE(imported.err.find("0 assets changed, 0 added, 13 unchanged"), std::string::npos)
        << imported;
    EXPECT_EQ(files(), before) << kind;
  }
}

TEST_F(ImportCommand, OneCellEditedInCsvChangesThatField) {
  const fs::path csv = folder_ / "register.csv";
  ASSERT_TRUE(run_veldar({"data", "dump", data_.string(), "--csv", csv.string()}).succeeded());
  std::string text = file_text(csv);
  // 16 is the length of "OFFICE FURNITURE". If the dump lacked that text, find would return npos
  // and replace would throw, so the test cannot pass without its edit.
  text.replace(text.find("OFFICE FURNITURE"), 16, "OFFICE CHAIRS");
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the import reads it. Binary mode keeps the dump's line ends as they are.
  std::ofstream(csv, std::ios::binary) << text;
  const Ran imported = run_veldar({"data", "import", data_.string(), "--csv", csv.string()});
  ASSERT_TRUE(imported.succeeded()) << imported;
  // Comparing the whole output also shows that no second field was reported as changed.
  EXPECT_EQ(imported.out, "asset 00105, description: \"OFFICE FURNITURE\" -> \"OFFICE CHAIRS\"\n");
  const Json shown = Json::parse(
      run_veldar({"asset", "show", data_.string(), "--asset", "105"}).out);
  EXPECT_EQ(shown["description"], "OFFICE CHAIRS");
}

TEST_F(ImportCommand, OneCellEditedInAWorkbookChangesThatField) {
  // The dump's workbook read back, one amount changed, and written again as
  // a spreadsheet would save it.
  const fs::path xlsx = folder_ / "register.xlsx";
  ASSERT_TRUE(run_veldar({"data", "dump", data_.string(), "--xlsx", xlsx.string()}).succeeded());
  outputs::Table table;
  table.name = "Register";
  // Row 1 holds the headings, which must be text for std::get to succeed. Later rows keep their
  // typed cells, so sheet row 2 becomes table.rows[0].
  outputs::read_xlsx(xlsx, [&](std::size_t row, std::vector<outputs::Cell>& cells) {
    if (row == 1) {
      for (const outputs::Cell& c : cells) table.columns.push_back({std::get<std::string>(c)});
    } else {
      table.rows.push_back(cells);
    }
    return true;
  });
  // The column is found by its heading, so the test does not depend on where the dump places it.
  std::size_t cost = 0;
  while (table.columns[cost].heading != "IRS book_cost") ++cost;
  // Row 4 is asset 00104, the punch press of 85,000.
  ASSERT_EQ(std::get<std::string>(table.rows[3][0]), "00104");
  table.rows[3][cost] = 47500.0;
  outputs::write_xlsx(table, xlsx);
  const Ran imported = run_veldar({"data", "import", data_.string(), "--xlsx", xlsx.string()});
  ASSERT_TRUE(imported.succeeded()) << imported;
  EXPECT_NE(imported.out.find("asset 00104, book 1, book_cost:"), std::string::npos) << imported;
  EXPECT_NE(imported.out.find("85000.0 -> 47500.0"), std::string::npos) << imported;
  const Json shown = Json::parse(
      run_veldar({"asset", "show", data_.string(), "--asset", "104"}).out);
  // Read back through a separate command, which shows that the amount was stored and not merely
  // reported.
  EXPECT_EQ(shown["books"]["1"]["book_cost"], 47500.0);
}

TEST_F(ImportCommand, ARefusedTableWritesNothingAndListsEveryRefusal) {
  const fs::path csv = folder_ / "register.csv";
  ASSERT_TRUE(run_veldar({"data", "dump", data_.string(), "--csv", csv.string()}).succeeded());
  std::string text = file_text(csv);
  // A valid edit sits beside two bad ones to show that it is held back with them and is not
  // counted among the refusals.
  text.replace(text.find("OFFICE FURNITURE"), 16, "OFFICE CHAIRS");  // fine alone
  text.replace(text.find("DELIVERY TRUCK"), 14, "A DESCRIPTION FAR TOO LONG FOR IT");
  text += "00099,X\r\n";  // below the range
  std::ofstream(csv, std::ios::binary) << text;
  // Taken after the dump and just before the import, so the comparison at the end measures the
  // import alone.
  const std::string before = files();
  const Ran imported = run_veldar({"data", "import", data_.string(), "--csv", csv.string()});
  EXPECT_EQ(imported.exit_code, 1) << imported;
  EXPECT_NE(imported.err.find("row 3, column \"description\""), std::string::npos) << imported;
  // The heading is row 1 and the 13 sample assets fill rows 2 to 14, so the appended line is row
  // 15.
  EXPECT_NE(imported.err.find("row 15, column \"asset_number\""), std::string::npos) << imported;
  EXPECT_NE(imported.err.find("2 values are refused (nothing written)"), std::string::npos)
      << imported;
  EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace veldar::tools
