#include "common/methods/user_rate_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/platform/dos_error.h"
#include "common/platform/posix_record_file.h"
#include "common/platform/scripted_machine.h"
#include "common/records/hand_off_block.h"
#include "common/records/mbf.h"

namespace veldar::methods {
namespace {

namespace fs = std::filesystem;
using Record = std::array<std::uint8_t, kVldrive1RecordLength>;

// A record of 30 stored rates (thousandths of a per cent); bytes 120..127
// carry bytes of their own that the tables do not read.
Record rate_record(const std::array<double, 30>& stored) {
  Record record;
  // The filler is not zero, so a reader that strayed beyond byte 119 would pick up a visible
  // number instead of a harmless 0.
  record.fill(0xA5);
  for (std::size_t j = 0; j < stored.size(); ++j) {
    records::mbf::SingleBytes bytes = records::mbf::encode_single(stored[j]);
    // Singles lie end to end: j = 0 fills bytes 0..3 and j = 29 bytes 116..119.
    std::copy(bytes.begin(), bytes.end(), record.begin() + 4 * j);
  }
  return record;
}

std::array<double, 30> all(double value) {
  std::array<double, 30> stored;
  stored.fill(value);
  return stored;
}

class Vldrive1Test : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files.
    dir_ =
        fs::temp_directory_path() / ("veldar-methods-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // A killed run may have left a directory of the same name, and an old VLDRIVE1.VLD in it would
    // spoil the missing-file tests.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "VLDRIVE1.VLD").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Each call opens the same path anew. Tests write inside an inner block so that the writer is
  // destroyed before the file is opened for reading.
  std::unique_ptr<platform::PosixRecordFile> open() {
    return platform::PosixRecordFile::open(path_, kVldrive1RecordLength);
  }

  fs::path dir_;
  std::string path_;
};

// The hand-off block with the given two-digit items of `rate_table_slots`.
records::HandOffBlock block_with_slots(const std::vector<std::pair<int, std::string>>& items) {
  std::string text(records::HandOffBlock::kLength, ' ');
  // 36 tables of two digits make 72 characters; "00" leaves a table undefined unless an item
  // replaces it.
  std::string slots(72, '0');
  // Offsets count from 0, so table 11 goes to offset 20, which is positions 21 and 22 of the item.
  for (const auto& [table, digits] : items) slots.replace(2 * table - 2, 2, digits);
  text.replace(58, 72, slots);
  return records::HandOffBlock(text);
}

// The highest record any table uses is 2 x 36 + 3 = 75.
TEST(UserRateTables, RecordNumbersOfATable) {
  EXPECT_EQ(user_table_first_record(1), 4);
  EXPECT_EQ(user_table_second_record(1), 5);
  EXPECT_EQ(user_table_first_record(11), 24);
  EXPECT_EQ(user_table_second_record(36), 75);
}

TEST_F(Vldrive1Test, ReadsTheDefinedTablesOnly) {
  {
    auto file = open();
    // Records 1..3 belong to no table; their 0xFF bytes would show up in the rates if the record
    // numbers were too low.
    Record marker;
    marker.fill(0xFF);
    for (std::uint32_t n = 1; n <= 3; ++n) file->write(n, marker);
    // Table 1 ("0"), length 3: a third each.
    std::array<double, 30> thirds = all(0);
    thirds[0] = 33333;
    thirds[1] = 33333;
    thirds[2] = 33334;
    file->write(4, rate_record(thirds));
    file->write(5, rate_record(all(0)));
    // Table 2 is not defined, but its records hold numbers.
    file->write(6, rate_record(all(50000)));
    file->write(7, rate_record(all(50000)));
    // Table 11 ("a"), length 40: 2.5 per cent a year; year 45 lies beyond
    // the length and is read all the same.
    for (std::uint32_t n = 8; n <= 23; ++n) file->write(n, rate_record(all(0)));
    file->write(24, rate_record(all(2500)));
    // Index 0 of the second record is year 31, so indexes 0..9 are years 31..40 and index 14 is
    // year 45.
    std::array<double, 30> late = all(0);
    for (int j = 0; j < 10; ++j) late[j] = 2500;
    late[14] = 1000;
    file->write(25, rate_record(late));
    // Table 36 is defined, but the file ends long before records 74 and 75.
  }

  records::HandOffBlock block = block_with_slots({{1, "03"}, {11, "40"}, {36, "05"}});
  UserRateTables tables(block.rate_table_slots());
  auto file = open();
  ASSERT_EQ(tables.read_rates(*file), UserRateTables::ReadResult::read);

  EXPECT_TRUE(tables.any_defined());
  EXPECT_EQ(tables.length(1), 3);
  EXPECT_EQ(tables.length(2), 0);
  EXPECT_EQ(tables.length(11), 40);
  EXPECT_EQ(tables.length(36), 5);
  EXPECT_EQ(tables.length(0), 0);
  EXPECT_EQ(tables.length(37), 0);

  EXPECT_NEAR(tables.rate(1, 1), 0.33333, 1e-7);
  EXPECT_NEAR(tables.rate(1, 3), 0.33334, 1e-7);
  EXPECT_EQ(tables.rate(1, 4), 0.0f);
  for (int year = 1; year <= 60; ++year) EXPECT_EQ(tables.rate(2, year), 0.0f) << year;
  EXPECT_NEAR(tables.rate(11, 1), 0.025, 1e-8);
  EXPECT_NEAR(tables.rate(11, 30), 0.025, 1e-8);
  EXPECT_NEAR(tables.rate(11, 40), 0.025, 1e-8);
  // Year 41 is 0 because the record stores 0 there, not because the length of 40 cuts it off; year
  // 45 below shows that.
  EXPECT_EQ(tables.rate(11, 41), 0.0f);
  EXPECT_NEAR(tables.rate(11, 45), 0.01, 1e-8);
  // A defined table whose records are past the end keeps its length of 5 while its rates stay 0,
  // and the result is still `read`.
  for (int year = 1; year <= 60; ++year) EXPECT_EQ(tables.rate(36, year), 0.0f) << year;
  EXPECT_EQ(tables.rate(11, 61), 0.0f);
  EXPECT_EQ(tables.rate(11, 0), 0.0f);

  // The working row carries the rates beyond the table's length as well.
  RateRow row = tables.work_row(11);
  EXPECT_EQ(row.rate(40), tables.rate(11, 40));
  EXPECT_EQ(row.rate(45), tables.rate(11, 45));
  EXPECT_TRUE(tables.work_row(2).empty());
}

TEST_F(Vldrive1Test, StoredRateBecomesASingleTimesTheScale) {
  {
    auto file = open();
    std::array<double, 30> stored = all(0);
    stored[0] = 20000;
    file->write(4, rate_record(stored));
    file->write(5, rate_record(all(0)));
  }
  UserTableLengths lengths{};
  lengths[0] = 5;
  UserRateTables tables(lengths);
  auto file = open();
  ASSERT_EQ(tables.read_rates(*file), UserRateTables::ReadResult::read);
  // 20000 times the single nearest .00001 (9.99999974737875e-06) is
  // 0.199999994947575, whose nearest single is 13421772 x 2^-26 =
  // 0.19999998807907104, one step below the single nearest .2.
  EXPECT_EQ(tables.rate(1, 1), 0.19999998807907104f);
  // Multiplying by a double .00001 and rounding once would give the single nearest .2, so this
  // guards the single-precision scale.
  EXPECT_NE(tables.rate(1, 1), 0.2f);
}

TEST_F(Vldrive1Test, MissingFileIsReportedAndLeavesEveryRateZero) {
  UserTableLengths lengths{};
  lengths[4] = 10;
  UserRateTables tables(lengths);
  auto file = open();  // a missing file opens empty
  EXPECT_EQ(file->record_count(), 0u);
  EXPECT_EQ(tables.read_rates(*file), UserRateTables::ReadResult::file_empty);
  // Index 4 is table 5. The length survives a failed read, so the same object can be read again
  // once the file is there.
  EXPECT_EQ(tables.length(5), 10);
  for (int year = 1; year <= 60; ++year) EXPECT_EQ(tables.rate(5, year), 0.0f);
}

// The programs read VLDRIVE1.VLD through their Machine, from the current drive.
TEST_F(Vldrive1Test, ThroughTheMachinesDosFiles) {
  platform::ScriptedMachine pc;
  pc.map_drive('A', dir_);
  UserTableLengths lengths{};
  lengths[9] = 4;  // code "9"
  UserRateTables tables(lengths);
  {
    auto missing = pc.files().open_records("VLDRIVE1.VLD", kVldrive1RecordLength);
    EXPECT_EQ(tables.read_rates(*missing), UserRateTables::ReadResult::file_empty);
  }
  {
    auto file = open();
    // Table 10 starts at record 2 x 10 + 2 = 22, which becomes the last record of the file.
    file->write(user_table_first_record(10), rate_record(all(25000)));
  }
  {
    // The small letters must find the same file, since DOS names are folded to capitals.
    auto file = pc.files().open_records("vldrive1.vld", kVldrive1RecordLength);
    EXPECT_EQ(tables.read_rates(*file), UserRateTables::ReadResult::read);
  }
  EXPECT_NEAR(tables.rate(10, 4), 0.25, 1e-8);
  EXPECT_EQ(tables.rate(10, 31), 0.0f);  // record 23 is past the end of the file

  // A diskette that stops answering reaches the caller's error handler.
  pc.fail({"VLDRIVE1.VLD", platform::FileOperation::kRead, 1, 71});
  auto file = pc.files().open_records("VLDRIVE1.VLD", kVldrive1RecordLength);
  try {
    tables.read_rates(*file);
    // Reached only when `read_rates` returns without raising.
    ADD_FAILURE() << "no DosError";
  } catch (const platform::DosError& error) {
    EXPECT_EQ(error.number(), 71);
  }
}

// A file that counts what is asked of it.
class CountingFile : public platform::RecordFile {
 public:
  std::size_t record_length() const override { return kVldrive1RecordLength; }
  std::uint32_t record_count() const override {
    ++queries_;
    // More than the 75 records that 36 tables need, so no read is skipped for lying past the end.
    return 100;
  }
  void read(std::uint32_t number, std::span<std::uint8_t> out) override {
    reads_.push_back(number);
    std::fill(out.begin(), out.end(), 0);
  }
  void write(std::uint32_t, std::span<const std::uint8_t>) override { ++writes_; }
  const std::string& name() const override { return name_; }
  void close() override {}

  // Mutable because `record_count` is const and still has to count its calls.
  mutable int queries_ = 0;
  std::vector<std::uint32_t> reads_;
  int writes_ = 0;
  std::string name_ = "VLDRIVE1.VLD";
};

TEST(UserRateTables, NoDefinedTableLeavesTheFileAlone) {
  UserRateTables tables(block_with_slots({}).rate_table_slots());
  EXPECT_FALSE(tables.any_defined());
  CountingFile file;
  EXPECT_EQ(tables.read_rates(file), UserRateTables::ReadResult::not_needed);
  // Even the record count is not asked for: the lengths alone settle `not_needed`.
  EXPECT_EQ(file.queries_, 0);
  EXPECT_TRUE(file.reads_.empty());
}

TEST(UserRateTables, ReadsTwoRecordsPerDefinedTableAndWritesNothing) {
  UserRateTables tables(block_with_slots({{3, "07"}, {10, "12"}}).rate_table_slots());
  CountingFile file;
  EXPECT_EQ(tables.read_rates(file), UserRateTables::ReadResult::read);
  // Tables are read in ascending order, first record before second: table 3 gives 8 and 9, table
  // 10 gives 22 and 23.
  EXPECT_EQ(file.reads_, (std::vector<std::uint32_t>{8, 9, 22, 23}));
  EXPECT_EQ(file.writes_, 0);
}

TEST(UserRateTables, SetRateBuildsATableInMemory) {
  UserTableLengths lengths{};
  lengths[35] = 2;
  UserRateTables tables(lengths);
  tables.set_rate(36, 1, 0.5f);
  tables.set_rate(36, 2, 0.5f);
  tables.set_rate(36, 61, 0.5f);  // beyond the table: ignored
  tables.set_rate(37, 1, 0.5f);   // no such table: ignored
  EXPECT_EQ(tables.rate(36, 1), 0.5f);
  EXPECT_EQ(tables.work_row(36).rate(2), 0.5f);
  EXPECT_EQ(tables.work_row(36).rate(3), 0.0f);
  // Code "0" is table 1 and "a" is table 11, so "z" is 11 + 25 = 36, the last one.
  EXPECT_EQ(tables.rate(*user_table_number('z'), 1), 0.5f);
}

}  // namespace
}  // namespace veldar::methods
