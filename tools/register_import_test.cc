// The import of the register's table: the table the dump makes, read back
// (here as its cells, without a file in between; the CSV and XLSX readers
// have tests of their own), on the sample company.
#include "tools/register_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tools/command_test_support.h"
#include "tools/register_files.h"
#include "tools/register_table.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// Each test starts from the sample register written to a folder and from its dump in table_. A
// test edits cells of table_, runs import(), and then compares the summary, the two streams and
// the bytes of the files.
class RegisterImport : public ::testing::Test {
 protected:
  // Some tests call this again midway to get back to the sample, which is why the folder is
  // removed first.
  void SetUp() override {
    folder_ = test_folder("import");
    fs::remove_all(folder_);
    const Json doc =
        Json::parse(file_text(fs::path(VELDAR_SOURCE_DIR) / "data/sample_register.json"));
    write_register(folder_.string(), register_from_json(doc), false);
    // Made with the default century window, the same one import() leaves in its settings, so that
    // untouched cells compare as equal.
    table_ = register_table(read_register(folder_.string()), records::CenturyWindow());
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A missing heading fails the test but does not end it: the caller goes on with column 0.
  std::size_t column(const std::string& heading) const {
    for (std::size_t i = 0; i < table_.columns.size(); ++i) {
      if (table_.columns[i].heading == heading) return i;
    }
    ADD_FAILURE() << "no column " << heading;
    return 0;
  }
  // The row of the table that holds asset `number`.
  std::vector<outputs::Cell>& row_of(const std::string& number) {
    // Numbers are compared as five-digit text, "00105". std::get throws on a cell of another type,
    // so a row whose number is a double must stand behind the one looked for.
    const std::size_t c = column("asset_number");
    for (auto& row : table_.rows) {
      if (std::get<std::string>(row[c]) == number) return row;
    }
    ADD_FAILURE() << "no asset " << number;
    return table_.rows.front();
  }

  ImportSummary import(bool dry_run = false) {
    // Lives only within this call, so the edit is closed before a test looks at the files.
    RegisterEdit edit(folder_.string());
    ImportSettings settings;
    settings.dry_run = dry_run;
    const TableReader read = [this](const TableRow& row) {
      std::vector<outputs::Cell> headings;
      for (const outputs::Column& c : table_.columns) headings.emplace_back(c.heading);
      if (!row(1, headings)) return;
      for (std::size_t i = 0; i < table_.rows.size(); ++i) {
        // A copy, because the importer may resize the cells it is handed and the second reading
        // must see the same row as the first.
        std::vector<outputs::Cell> cells = table_.rows[i];
        // Row 1 is the headings, so index 0 is row 2; asset 00102, at index 1, is reported as row
        // 3.
        if (!row(i + 2, cells)) return;
      }
    };
    // Emptied on each run, so the streams speak of the last import alone.
    out_.str("");
    err_.str("");
    return import_table(edit, read, settings, out_, err_);
  }

  // The bytes of the register's three files, taken before and after an import to show which of
  // them changed.
  std::map<std::string, std::vector<char>> files() const {
    std::map<std::string, std::vector<char>> out;
    for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
      out[name] = file_bytes(folder_ / name);
    }
    return out;
  }

  fs::path folder_;
  // The dump as cells, open to a test's edits; SetUp replaces it whole.
  outputs::Table table_;
  std::ostringstream out_, err_;
};

TEST_F(RegisterImport, TheDumpsTableUnchangedLeavesTheRegisterByteForByte) {
  const auto before = files();
  const ImportSummary s = import();
  EXPECT_EQ(s.unchanged, 13u);
  // The counts are unsigned, so a sum of zero means each of them is zero.
  EXPECT_EQ(s.changed + s.added + s.refused, 0u) << err_.str();
  EXPECT_EQ(files(), before);
  EXPECT_EQ(out_.str(), "");
}

TEST_F(RegisterImport, AChangedCellChangesThatFieldAlone) {
  const auto before = files();
  row_of("00105")[column("description")] = std::string("OFFICE CHAIRS");
  row_of("00105")[column("IRS book_cost")] = 4200.0;
  const ImportSummary s = import();
  EXPECT_EQ(s.changed, 1u) << err_.str();
  // The whole output is compared, so a line for any further field would fail. A field of the asset
  // itself has no book in its line; the IRS cost is named as book 1.
  EXPECT_EQ(out_.str(),
            "asset 00105, description: \"OFFICE FURNITURE\" -> \"OFFICE CHAIRS\"\n"
            "asset 00105, book 1, book_cost: 9800.0 -> 4200.0\n");
  const auto after = files();
  EXPECT_EQ(after.at("MASTER2.VLD"), before.at("MASTER2.VLD"));
  // Record 5 (asset 00105 of a range from 101) alone, at the description
  // (offset 6, 25 bytes) and the IRS cost (offset 61, 8 bytes).
  const auto& a = before.at("MASTER1.VLD");
  const auto& b = after.at("MASTER1.VLD");
  // Ends the test on a difference, since the loop reads both files by the same index.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    // Records are 320 bytes and counted from 1. Record 5 starts at byte 1280, so the description
    // lies at 1286-1310 and the IRS cost at 1341-1348.
    const std::size_t record = i / 320 + 1, offset = i % 320;
    EXPECT_EQ(record, 5u) << i;
    EXPECT_TRUE((offset >= 6 && offset < 31) || (offset >= 61 && offset < 69)) << offset;
  }
}

TEST_F(RegisterImport, ARefusedTableListsEveryRefusalAndWritesNothing) {
  const auto before = files();
  // The three faults are of different sorts: a code the rules refuse, a day that does not exist,
  // and an asset number outside the diskette's range. All must be listed in one run.
  row_of("00102")[column("IRS method_code")] = std::string("Q");
  row_of("00103")[column("acquisition_date")] = std::string("1987-02-30");
  std::vector<outputs::Cell> stray(table_.columns.size());
  // With 13 assets in the sample this row has index 13 and is reported as row 15.
  stray[column("asset_number")] = std::string("00300");
  table_.rows.push_back(stray);
  const ImportSummary s = import();
  EXPECT_EQ(s.refused, 3u);
  EXPECT_EQ(files(), before);
  const std::string err = err_.str();
  EXPECT_NE(err.find("row 3, column \"IRS method_code\": \"Q\": not a method of the catalogue"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("row 4, column \"acquisition_date\""), std::string::npos) << err;
  EXPECT_NE(err.find("row 15, column \"asset_number\": asset 00300 lies outside this diskette's "
                     "range 101..250"),
            std::string::npos)
      << err;
}

// A table that reads otherwise the second time (a file changed between the
// check and the writing) is not written past the row the rules refuse, and
// the import, left open in the journal, is taken back at the next opening.
TEST_F(RegisterImport, ATableChangedBetweenItsTwoReadingsIsTakenBack) {
  const auto before = files();
  // Asset 00101 stands before 00102, so this change has already been put into the edit when the
  // second reading meets the refusal. Without it there would be nothing to take back.
  row_of("00101")[column("description")] = std::string("LAND, SOUTH LOT");
  int readings = 0;
  const TableReader read = [&](const TableRow& row) {
    ++readings;
    std::vector<outputs::Cell> headings;
    for (const outputs::Column& c : table_.columns) headings.emplace_back(c.heading);
    if (!row(1, headings)) return;
    for (std::size_t i = 0; i < table_.rows.size(); ++i) {
      std::vector<outputs::Cell> cells = table_.rows[i];
      // Only the second reading sees the bad code; in the first one the table passes, which is
      // what lets the writing begin.
      if (readings == 2 && std::get<std::string>(cells[column("asset_number")]) == "00102") {
        cells[column("IRS method_code")] = std::string("Q");
      }
      if (!row(i + 2, cells)) return;
    }
  };
  {
    RegisterEdit edit(folder_.string(), "data import");
    // The edit is destroyed at the end of this block without a commit, and only then is the folder
    // opened again below.
    EXPECT_THROW(import_table(edit, read, ImportSettings{}, out_, err_), RegisterError);
  }
  // Shows that the refusal came from the writing pass: a fault in the first reading would have
  // ended the import after one.
  EXPECT_EQ(readings, 2);
  EXPECT_NE(err_.str().find("row 3, column \"IRS method_code\": \"Q\""), std::string::npos)
      << err_.str();
  { RegisterEdit reopened(folder_.string()); }
  EXPECT_EQ(files(), before);
}

// A comma the CSV did not quote moves the rest of the row one heading on:
// one refusal that says so, not one for every cell it moved.
TEST_F(RegisterImport, ARowLongerThanTheHeadingsIsRefusedOnce) {
  const auto before = files();
  auto& row = row_of("00104");
  const std::size_t d = column("description");
  // The insertion goes into table_ itself and pushes all cells after the description one place to
  // the right, leaving the row one cell longer than the headings.
  row.insert(row.begin() + static_cast<std::ptrdiff_t>(d) + 1, std::string(" PRESS"));
  row[d] = std::string("PUNCH");
  const ImportSummary s = import();
  EXPECT_EQ(s.refused, 1u) << err_.str();
  // Asset 00104 has index 3, hence row 5. The fault names the first cell without a heading, one
  // past the number of columns.
  EXPECT_NE(err_.str().find("row 5, column \"cell " + std::to_string(table_.columns.size() + 1) +
                            "\": the row has " + std::to_string(table_.columns.size() + 1) +
                            " cells, more than the heading row's"),
            std::string::npos)
      << err_.str();
  EXPECT_EQ(files(), before);
}

TEST_F(RegisterImport, ANewRowAddsAnAssetPastTheEndWithBlankRecordsBetween) {
  std::vector<outputs::Cell> row(table_.columns.size());
  row[column("asset_number")] = 120.0;  // a spreadsheet that took the number as a number
  row[column("description")] = std::string("CNC LATHE");
  row[column("status")] = std::string("A");
  row[column("property_type")] = std::string("P");
  row[column("acquisition_date")] = outputs::Date{1989, 7, 3};
  row[column("IRS book_cost")] = 18000.0;
  row[column("IRS method_code")] = std::string("Z");
  row[column("IRS life_years")] = std::string("7");
  table_.rows.push_back(row);
  const ImportSummary s = import();
  EXPECT_EQ(s.added, 1u) << err_.str();
  const Register reg = read_register(folder_.string());
  // The range starts at 101, so 120 - 101 + 1 = 20.
  EXPECT_EQ(reg.master1_count, 20u);  // asset 120 is record 20
  // Ends the test here when the record is missing, as at(20) would throw.
  ASSERT_TRUE(reg.assets.count(20));
  const records::AssetRecords& a = reg.assets.at(20);
  EXPECT_EQ(a.first.description(), "CNC LATHE                ");
  // Stored as month, day and two-digit year: 7, 03, 89.
  EXPECT_EQ(a.first.acquisition_date(), 70389);
  EXPECT_EQ(a.book(records::BookNumber::kIrs).book_cost(), 18000);
  // Records 14-19 are blank, as never-used numbers read.
  for (std::uint32_t n = 14; n < 20; ++n) EXPECT_FALSE(reg.assets.count(n)) << n;
}

// The count and the line of output both come from the checking pass, which is the only one a dry
// run makes.
TEST_F(RegisterImport, ADryRunSaysWhatWouldChangeAndWritesNothing) {
  const auto before = files();
  row_of("00111")[column("location_code")] = std::string("DOCK 2");
  const ImportSummary s = import(true);
  EXPECT_EQ(s.changed, 1u);
  EXPECT_NE(out_.str().find("asset 00111, location_code:"), std::string::npos) << out_.str();
  EXPECT_EQ(files(), before);
}

TEST_F(RegisterImport, CellsTheFieldCannotHoldAreRefused) {
  // Each case breaks one cell and must give exactly one refusal, so a fault that also set off a
  // second message would show.
  const struct {
    const char* heading;
    outputs::Cell value;
    const char* reason;
  } cases[] = {
      {"description", std::string("A DESCRIPTION OF MORE THAN 25 CHARACTERS"), "is longer than"},
      {"IRS book_cost", std::string("12,000"), "not a number"},
      {"book_digits_123", 1.5, "is not a whole number"},
      {"acquisition_date", std::string("soon"), "not a date"},
      {"acquisition_date", outputs::Date{2077, 1, 1}, "outside the century window 1950-2049"},
      {"class_code", std::string("\xE2\x82\xAC"), "character the PC's character set lacks"},
      {"no such column", std::string("x"), "not a heading of the register's table"},
  };
  for (const auto& k : cases) {
    // A refused import writes nothing, but table_ still holds the previous case's bad cell, so it
    // is made anew.
    SetUp();
    const auto before = files();
    if (std::string(k.heading) == "no such column") {
      table_.columns.push_back({k.heading, outputs::ColumnKind::kText});
      // Only this row grows to the new width. The others may stay short, because the refused
      // heading ends the reading before any of them is reached.
      row_of("00104").resize(table_.columns.size());
      row_of("00104").back() = k.value;
    } else {
      row_of("00104")[column(k.heading)] = k.value;
    }
    const ImportSummary s = import();
    EXPECT_EQ(s.refused, 1u) << k.heading << ": " << err_.str();
    EXPECT_NE(err_.str().find(k.reason), std::string::npos) << k.heading << ": " << err_.str();
    EXPECT_EQ(files(), before) << k.heading;
  }
}

TEST_F(RegisterImport, ALeasedAssetKeepsItsLeaseFieldsApart) {
  row_of("00109")[column("lease_fee")] = 275.0;
  ImportSummary s = import();
  EXPECT_EQ(s.changed, 1u) << err_.str();
  // Asset 00109 is record 9 of a range from 101.
  EXPECT_EQ(read_register(folder_.string()).assets.at(9).first.lease_fee(), 275);

  // The first import wrote the new fee, so both the register and the table are put back before the
  // second half.
  SetUp();
  // A leased asset has no place for this field, and its cell in the dump is empty; filling it is
  // what gets refused.
  row_of("00109")[column("IRS book_cost")] = 1000.0;
  s = import();
  EXPECT_EQ(s.refused, 1u);
  EXPECT_NE(err_.str().find("a leased asset has its lease_fee and lease_term_months instead"),
            std::string::npos)
      << err_.str();
}

}  // namespace
}  // namespace veldar::tools
