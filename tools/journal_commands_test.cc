// veldar history and veldar undo over the commands that write the register,
// run as a user runs them on the sample company (assets 101-113, books 1-3).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// Every test starts from a register newly made by data create, which is operation 1 in the
// journal, so the first command a test runs is operation 2. The numbers and the count of history
// lines expected below rest on that.
class JournalCommands : public ::testing::Test {
 protected:
  // The folder is cleared before the create as well as in TearDown, so what an interrupted run
  // left behind does not matter. It also lets a test call SetUp again midway to return to the
  // sample register with a new journal.
  void SetUp() override {
    folder_ = test_folder("journal");
    fs::remove_all(folder_);
    const Ran created = run_veldar({"data", "create", dir(), "--from",
                                    (fs::path(VELDAR_SOURCE_DIR) / "data/sample_register.json").string()});
    ASSERT_TRUE(created.succeeded()) << created;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string dir() const { return folder_.string(); }
  // The contents of the three data files as one string, so that a single comparison covers the
  // company record and both master files. The journal and the lock file are left out, since an
  // undo is judged by the register's data and not by what is recorded about it.
  std::string files() const {
    return file_text(folder_ / "COMPANY1.VLD") + "|" + file_text(folder_ / "MASTER1.VLD") + "|" +
           file_text(folder_ / "MASTER2.VLD");
  }
  // Puts the register folder where the command line expects it: after two words for asset, company
  // and data, after one for the others. So asset set --asset 105 becomes asset set DIR --asset
  // 105, and dispose --asset 104 becomes dispose DIR --asset 104. The list must not be empty, as
  // its first word is read; it is taken by value, so the caller's list stays as it was.
  Ran veldar(std::vector<std::string> args) const {
    args.insert(args.begin() + (args[0] == "asset" || args[0] == "company" || args[0] == "data" ? 2 : 1),
                dir());
    return run_veldar(args);
  }

  fs::path folder_;
};

// Each kind of operation, made and then taken back: the files are as before,
// byte for byte.
TEST_F(JournalCommands, AnUndoOfEachKindOfOperationPutsTheFilesBackByteForByte) {
  // Both input files lie beside the register folder and not in it, because SetUp empties that
  // folder at the start of each round below.
  const fs::path json = folder_.parent_path() / (folder_.filename().string() + "-new.json");
  // The unnamed stream is closed at the end of the statement, so the whole text is on disk before
  // a command reads it.
  std::ofstream(json) << R"({"asset_number": "00140", "description": "FORKLIFT", "status": "A",
    "property_type": "P", "acquisition_date": 50689,
    "books": {"1": {"book_cost": 15000, "method_code": "Z", "life_years": "7"}}})";
  const fs::path csv = folder_.parent_path() / (folder_.filename().string() + ".csv");
  const std::vector<std::vector<std::string>> operations = {
      {"asset", "set", "--asset", "105", "description=OFFICE CHAIRS", "status=I"},
      {"asset", "set", "--asset", "102", "--book", "1", "book_cost=31000"},
      {"asset", "add", "--from", json.string()},
      {"asset", "remove", "--asset", "110", "--force"},
      {"company", "set", "high_asset_number=300", "book_4_name=TAX"},
      {"dispose", "--asset", "104", "--date", "123189", "--method", "S", "--price", "1000"},
      {"depreciate", "--book", "1", "--as-of", "12/89", "--final", "--report", "/dev/null"},
      {"data", "import", "--csv", csv.string()},
  };
  for (const auto& op : operations) {
    // Each operation gets a register of its own. The plain undo further down then has just that
    // operation to take back, and no earlier round can affect the comparison.
    SetUp();
    if (op[0] == "data") {
      // The table with one cell changed.
      const Ran dumped = run_veldar({"data", "dump", dir(), "--csv", csv.string()});
      ASSERT_TRUE(dumped.succeeded()) << dumped;
      std::string table = file_text(csv);
      // Both names are 11 characters long, so exactly one cell changes and the rest of the table
      // keeps its place. Were the name not in the dump, find would give npos and replace would
      // throw.
      table.replace(table.find("PUNCH PRESS"), 11, "DRILL PRESS");
      std::ofstream(csv, std::ios::binary) << table;
    }
    const std::string before = files();
    const Ran made = veldar(op);
    ASSERT_TRUE(made.succeeded()) << op[0] << " " << op[1] << ": " << made;
    // Without this check an operation that changed nothing would pass the comparison after the
    // undo.
    ASSERT_NE(files(), before) << op[1];
    const Ran undone = run_veldar({"undo", dir()});
    ASSERT_TRUE(undone.succeeded()) << op[1] << ": " << undone;
    EXPECT_EQ(files(), before) << op[0] << " " << op[1];
  }
  fs::remove(json);
  fs::remove(csv);
}

TEST_F(JournalCommands, UndoGoesBackOneOperationAtATimeAndAnUndoCanItselfBeUndone) {
  const std::string start = files();
  ASSERT_TRUE(veldar({"asset", "set", "--asset", "103", "location_code=LAB"}).succeeded());
  const std::string after_first = files();
  ASSERT_TRUE(veldar({"asset", "set", "--asset", "103", "location_code=ANNEX"}).succeeded());
  const std::string after_second = files();
  ASSERT_TRUE(run_veldar({"undo", dir()}).succeeded());
  EXPECT_EQ(files(), after_first);
  // The second plain undo passes over the first undo and the operation that one took back, and
  // goes on to operation 2. If it took back the latest entry instead, the files would return to
  // after_second.
  ASSERT_TRUE(run_veldar({"undo", dir()}).succeeded());
  EXPECT_EQ(files(), start);
  // Operation 1 is data create, 2 and 3 the changes, 4 and 5 their undos:
  // taking back the undo 4 makes operation 3 again.
  const Ran redo = run_veldar({"undo", dir(), "--operation", "4"});
  ASSERT_FALSE(redo.succeeded()) << "operation 3 stands on operation 2, taken back since";
  ASSERT_TRUE(run_veldar({"undo", dir(), "--operation", "5"}).succeeded());
  EXPECT_EQ(files(), after_first);
  ASSERT_TRUE(run_veldar({"undo", dir(), "--operation", "4"}).succeeded());
  EXPECT_EQ(files(), after_second);
  const Ran nothing = run_veldar({"undo", dir(), "--operation", "1"});
  EXPECT_NE(nothing.err.find("(data create) cannot be taken back"), std::string::npos) << nothing;
}

TEST_F(JournalCommands, AnUndoIsRefusedWhenARecordWasChangedWithoutTheJournal) {
  ASSERT_TRUE(veldar({"asset", "set", "--asset", "103", "location_code=LAB"}).succeeded());
  // A program that keeps no journal writes record 3 of MASTER1.VLD.
  {
    // The inner block closes the stream, so the foreign bytes have reached the file before it is
    // read again and before the undo runs. Opening for both reading and writing keeps the existing
    // contents; writing alone would truncate the file.
    std::fstream f(folder_ / "MASTER1.VLD", std::ios::in | std::ios::out | std::ios::binary);
    // Records are 320 bytes long, so record 3 starts at 640 and the write begins at 671, byte 31
    // of the record. DOCK differs from LAB in its first letter, which is why the message expected
    // below names byte 31.
    f.seekp(2 * 320 + 31);
    f.write("DOCK", 4);
  }
  const std::string changed = files();
  const Ran undone = run_veldar({"undo", dir()});
  EXPECT_EQ(undone.exit_code, 1) << undone;
  EXPECT_NE(undone.err.find("the journal does not match the files"), std::string::npos) << undone;
  EXPECT_NE(undone.err.find("record 3 of MASTER1.VLD (asset 00103) no longer holds what "
                            "operation 2 wrote (byte 31 differs)"),
            std::string::npos)
      << undone;
  // A refused undo must leave the other program's bytes standing, not put back a part of the
  // record.
  EXPECT_EQ(files(), changed);
}

TEST_F(JournalCommands, TheHistoryOfOneAssetAcrossAYearOfRunsADisposalAndAChange) {
  // Twelve monthly final runs of the IRS book through 1989.
  for (int month = 1; month <= 12; ++month) {
    char as_of[8];
    // Gives 01/89 to 12/89: five characters and the terminator, within the eight of the buffer.
    std::snprintf(as_of, sizeof as_of, "%02d/89", month);
    const Ran run = run_veldar(
        {"depreciate", dir(), "--book", "1", "--as-of", as_of, "--final", "--report", "/dev/null"});
    ASSERT_TRUE(run.succeeded()) << as_of << ": " << run;
  }
  ASSERT_TRUE(run_veldar({"dispose", dir(), "--asset", "108", "--date", "011590", "--method", "S",
                          "--price", "4000"})
                  .succeeded());
  ASSERT_TRUE(veldar({"asset", "set", "--asset", "108", "location_code=YARD"}).succeeded());
  const Ran history = run_veldar({"history", dir(), "--asset", "108", "--json"});
  ASSERT_TRUE(history.succeeded()) << history;
  const std::vector<Json> lines = json_lines(history.out);
  std::vector<std::string> names;
  for (const Json& line : lines) names.push_back(line["operation"]);
  // Every run that changed the asset's IRS book, then the disposal and the change.
  ASSERT_GE(names.size(), 3u);
  // The last two entries are counted from the end because the number of final runs that changed
  // this asset is not fixed here. The size check before this keeps the subtraction from wrapping
  // round on a short list.
  EXPECT_EQ(names[names.size() - 2], "disposal");
  EXPECT_EQ(names.back(), "asset set");
  EXPECT_EQ(names.front(), "final run");
  EXPECT_EQ(lines.front()["parameters"]["as_of"], "01/89");
  const Json& disposal = lines[lines.size() - 2]["changes"];
  bool date_seen = false;
  // The disposal may change several fields, so the date is searched for by name and not by
  // position. Dates are held as MMDDYY numbers: 011590 loses its leading zero and reads 11590, and
  // 0 stands for no date yet.
  for (const Json& c : disposal) {
    if (c["field"] == "disposal_date") {
      EXPECT_EQ(c["before"], 0);
      EXPECT_EQ(c["after"], 11590);
      date_seen = true;
    }
  }
  EXPECT_TRUE(date_seen) << disposal.dump();
  const Json& moved = lines.back()["changes"];
  // Exactly one change shows that the fields the disposal and the runs wrote are not credited to
  // this later operation.
  ASSERT_EQ(moved.size(), 1u) << moved.dump();
  EXPECT_EQ(moved[0]["field"], "location_code");
  EXPECT_EQ(moved[0]["after"], "YARD");

  // Without --json a line shows the operation's name followed by its parameters as compact JSON.
  const Ran all = run_veldar({"history", dir()});
  EXPECT_NE(all.out.find("final run {\"as_of\":\"12/89\",\"book\":1,"), std::string::npos) << all.out;
}

// An asset added past the end of the files grows them; its undo cuts them
// back, and the history says so rather than "nothing".
TEST_F(JournalCommands, TheHistoryNamesTheFilesAnOperationGrewOrCutBack) {
  const fs::path json = folder_.parent_path() / (folder_.filename().string() + "-grow.json");
  std::ofstream(json) << R"({"asset_number": "00140", "description": "FORKLIFT", "status": "A",
    "property_type": "P", "acquisition_date": 50689,
    "books": {"1": {"book_cost": 15000, "method_code": "Z", "life_years": "7"}}})";
  // The sample ends at asset 113, record 13. With 101 as the first number, asset 140 falls on
  // record 40, so both master files must grow.
  ASSERT_TRUE(veldar({"asset", "add", "--from", json.string()}).succeeded());
  ASSERT_TRUE(run_veldar({"undo", dir()}).succeeded());
  fs::remove(json);
  const Ran history = run_veldar({"history", dir(), "--json"});
  ASSERT_TRUE(history.succeeded()) << history;
  const std::vector<Json> lines = json_lines(history.out);
  ASSERT_EQ(lines.size(), 3u) << history;
  // Asset 140 is record 40: records 14 to 39 are blank pairs.
  EXPECT_EQ(lines[1]["records"],
            "1 of MASTER1.VLD, MASTER1.VLD 13 -> 40 records, MASTER2.VLD 13 -> 40 records");
  // The undo only shortens the files, so no count of records written comes before the lengths.
  EXPECT_EQ(lines[2]["records"], "MASTER1.VLD 40 -> 13 records, MASTER2.VLD 40 -> 13 records");
}

TEST_F(JournalCommands, ASecondWriterIsRefusedUnlessToldToWait) {
  // A reader holds the register (flock(1) holds its lock file shared) while
  // the writer tries.
  const fs::path lock = folder_ / "VELDAR.LCK";
  // flock holds the shared lock for as long as the command it starts is running, so the writer
  // meets a reader's lock during its whole attempt. The second call does the same with asset show,
  // which only reads and must get through; `waited` is that reader's result.
  const Ran held = run_program("flock", {"-s", lock.string(), VELDAR_BINARY, "asset", "set", dir(),
                                         "--asset", "103", "location_code=LAB"});
  const Ran waited = run_program(
      "flock", {"-s", lock.string(), VELDAR_BINARY, "asset", "show", dir(), "--asset", "103"});
  EXPECT_TRUE(waited.succeeded()) << "readers share the register: " << waited;
  EXPECT_EQ(held.exit_code, 1) << held;
  EXPECT_NE(held.err.find("another program is using this register; --wait waits until it is done"),
            std::string::npos)
      << held;
}

}  // namespace
}  // namespace veldar::tools
