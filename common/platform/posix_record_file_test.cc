/*
 * Exercises record reads and writes on a real temporary file, with 4-byte records so that offsets
 * are easy to follow. What reached the file is checked through a second handle, whose own buffer
 * starts empty, so bytes held only in the first handle's buffer cannot hide a lost write. Refusals
 * are judged by the DosError number, and by the record named in the message where a write stops
 * midway.
 */
#include "common/platform/posix_record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/platform/dos_error.h"

namespace veldar::platform {
namespace {

namespace fs = std::filesystem;

class PosixRecordFileTest : public ::testing::Test {
 protected:
  // The process id and test name keep tests run side by side apart; a file left by an aborted run
  // is removed, since several tests expect to start without one.
  void SetUp() override {
    path_ = fs::temp_directory_path() /
            ("veldar-prf-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove(path_);
  }
  void TearDown() override { fs::remove(path_); }
  fs::path path_;
};

// Gives 0 when nothing is raised; an exception of another type passes through and fails the test.
int error_number(auto&& f) {
  try {
    f();
  } catch (const DosError& e) {
    return e.number();
  }
  return 0;
}

TEST_F(PosixRecordFileTest, OpeningAMissingFileCreatesItEmpty) {
  auto file = PosixRecordFile::open(path_, 4);
  EXPECT_TRUE(fs::exists(path_));
  EXPECT_EQ(file->record_count(), 0u);
  std::array<std::uint8_t, 4> rec{};
  EXPECT_EQ(error_number([&] { file->read(1, rec); }), 62);
}

TEST_F(PosixRecordFileTest, ReadsSeeEarlierWritesThroughTheReadAheadBuffer) {
  auto file = PosixRecordFile::open(path_, 4);
  for (std::uint8_t n = 1; n <= 50; ++n) {
    std::array<std::uint8_t, 4> rec{n, n, n, n};
    file->write(n, rec);
  }
  std::array<std::uint8_t, 4> rec{};
  file->read(1, rec);  // fills the buffer with every record
  std::array<std::uint8_t, 4> changed{9, 9, 9, 9};
  // Record 20 occupies bytes 76 to 79 of the 200 now buffered, so the next read is answered from
  // memory and sees the change only if the write updated the buffer.
  file->write(20, changed);
  file->read(20, rec);
  EXPECT_EQ(rec, changed);
  file->write(60, changed);  // beyond the end: the gap is zero-filled
  EXPECT_EQ(file->record_count(), 60u);
  // Record 55 starts at 216, past the 200 buffered bytes, so this read goes to the file.
  file->read(55, rec);
  EXPECT_EQ(rec, (std::array<std::uint8_t, 4>{}));
  auto again = PosixRecordFile::open(path_, 4);
  again->read(20, rec);
  EXPECT_EQ(rec, changed);
}

TEST_F(PosixRecordFileTest, AShortLastRecordReadsPaddedWithZeros) {
  // The unnamed stream is destroyed at the end of the statement, which flushes the bytes before
  // the file is opened below.
  std::ofstream(path_, std::ios::binary) << "ABCDEF";
  auto file = PosixRecordFile::open(path_, 4);
  EXPECT_EQ(file->record_count(), 2u);
  std::array<std::uint8_t, 4> rec{};
  file->read(2, rec);
  EXPECT_EQ(rec, (std::array<std::uint8_t, 4>{'E', 'F', 0, 0}));
}

// What another handle finds in the file: record n as its first byte, 0 when
// the file does not reach it.
std::vector<int> stored_marks(const fs::path& path, std::uint32_t records) {
  auto file = PosixRecordFile::open(path, 4);
  std::vector<int> marks;
  for (std::uint32_t n = 1; n <= records; ++n) {
    std::array<std::uint8_t, 4> rec{};
    if (n <= file->record_count()) file->read(n, rec);
    marks.push_back(rec[0]);
  }
  return marks;
}

std::array<std::uint8_t, 4> mark(int n) {
  const auto b = static_cast<std::uint8_t>(n);
  return {b, b, b, b};
}

// Records `first` to `last`, each holding its number in every byte.
std::vector<std::uint8_t> marks(int first, int last) {
  std::vector<std::uint8_t> bytes;
  for (int n = first; n <= last; ++n) {
    const std::array<std::uint8_t, 4> m = mark(n);
    bytes.insert(bytes.end(), m.begin(), m.end());
  }
  return bytes;
}

TEST_F(PosixRecordFileTest, AWriteOfSeveralRecordsStoresThemInOrderAndReadsThemBack) {
  auto file = PosixRecordFile::open(path_, 4);
  file->write(1, marks(1, 3));
  file->write(6, marks(6, 7));  // past the end: records 4 and 5 zero-filled
  EXPECT_EQ(file->record_count(), 7u);
  std::array<std::uint8_t, 4> rec{};
  file->read(3, rec);
  EXPECT_EQ(rec, mark(3));
  EXPECT_EQ(stored_marks(path_, 7), (std::vector<int>{1, 2, 3, 0, 0, 6, 7}));
  // A write that is not a whole number of records is refused, and so is record 0.
  const std::vector<std::uint8_t> odd(6, 1);
  EXPECT_EQ(error_number([&] { file->write(1, odd); }), 52);
  EXPECT_EQ(error_number([&] { file->write(0, marks(1, 1)); }), 52);
}

TEST_F(PosixRecordFileTest, AStoreRefusedInTheMiddleOfAWriteNamesItsRecordAndKeepsThoseBefore) {
  int checks = 0;
  bool refuse = true;
  auto file = PosixRecordFile::open(path_, 4, [&] {
    ++checks;
    // The checks run before any byte is stored, so the third one refuses record 3 and only the
    // first 8 bytes are written.
    if (refuse && checks == 3) throw DosError(dos_errors::kDiskFull, "injected");
  });
  try {
    file->write(1, marks(1, 5));
    ADD_FAILURE() << "the write went through";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), 61);
    EXPECT_NE(std::string(e.what()).find("record 3 not written"), std::string::npos) << e.what();
  }
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{1, 2, 0, 0, 0}));
  refuse = false;
  file->write(3, marks(3, 5));
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{1, 2, 3, 4, 5}));
  // Records 1 and 2 were checked once, 3 was refused once and then stored with 4 and 5.
  EXPECT_EQ(checks, 6);
}

TEST_F(PosixRecordFileTest, AHostWriteCutShortInTheMiddleOfAWriteIsTakenUpAtItsRecord) {
  // A file-size limit of 10 bytes: the write of five 4-byte records stops
  // in the third, which the next write stores again whole with the rest.
  auto file = PosixRecordFile::open(path_, 4);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that can be
  // reported.
  auto* const previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Only the soft limit is lowered, so an unprivileged process may raise it again afterwards.
  limited.rlim_cur = 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  std::string message;
  try {
    // The host takes 10 of the 20 bytes and refuses the rest: 10 / 4 leaves 2 whole records, so
    // the error names record 3.
    file->write(1, marks(1, 5));
  } catch (const DosError& e) {
    message = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_NE(message.find("record 3 not written"), std::string::npos) << message;
  EXPECT_EQ(fs::file_size(path_), 10u);
  std::array<std::uint8_t, 4> rec{};
  file->read(2, rec);
  EXPECT_EQ(rec, mark(2));
  // Starts at offset 8 and so overwrites the two stray bytes of record 3; going on from the end of
  // the file would give 22 bytes, not 20.
  file->write(3, marks(3, 5));
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(fs::file_size(path_), 20u);
}

TEST_F(PosixRecordFileTest, AClosedFileRefusesEveryCallAndClosesAgainQuietly) {
  auto file = PosixRecordFile::open(path_, 4);
  file->write(1, marks(1, 2));
  file->close();
  std::array<std::uint8_t, 4> rec{};
  EXPECT_EQ(error_number([&] { file->read(1, rec); }), 52);
  EXPECT_EQ(error_number([&] { file->write(3, marks(3, 3)); }), 52);
  // The second close finds no descriptor and returns, hence 0.
  EXPECT_EQ(error_number([&] { file->close(); }), 0);
  EXPECT_EQ(stored_marks(path_, 2), (std::vector<int>{1, 2}));
}

TEST_F(PosixRecordFileTest, AMissingFolderIsAnError) {
  // Creating a missing file does not create its folder. Only the failure is checked, not its
  // number.
  EXPECT_NE(error_number([&] { PosixRecordFile::open("/nonexistent-veldar/X.VLD", 4); }), 0);
}

}  // namespace
}  // namespace veldar::platform
