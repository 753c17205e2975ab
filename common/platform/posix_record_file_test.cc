#include "common/platform/posix_record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/platform/dos_error.h"

namespace veldar::platform {
namespace {

namespace fs = std::filesystem;

class PosixRecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() /
            ("veldar-prf-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove(path_);
  }
  void TearDown() override { fs::remove(path_); }
  fs::path path_;
};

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
  file->write(20, changed);
  file->read(20, rec);
  EXPECT_EQ(rec, changed);
  file->write(60, changed);  // beyond the end: the gap is zero-filled
  EXPECT_EQ(file->record_count(), 60u);
  file->read(55, rec);
  EXPECT_EQ(rec, (std::array<std::uint8_t, 4>{}));
  auto again = PosixRecordFile::open(path_, 4);
  again->read(20, rec);
  EXPECT_EQ(rec, changed);
}

TEST_F(PosixRecordFileTest, AShortLastRecordReadsPaddedWithZeros) {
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

TEST_F(PosixRecordFileTest, HeldWritesReachTheFileTogetherAndReadBackMeanwhile) {
  auto file = PosixRecordFile::open(path_, 4);
  file->hold_writes(3);
  for (int n = 1; n <= 3; ++n) file->write(static_cast<std::uint32_t>(n), mark(n));
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(file->record_count(), 3u);
  std::array<std::uint8_t, 4> rec{};
  file->read(2, rec);
  EXPECT_EQ(rec, mark(2));
  // A fourth finds the room full: the three go out, the fourth is held.
  file->write(4, mark(4));
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{1, 2, 3, 0, 0}));
  // A held record written again changes where it is held; a write that
  // does not follow the held ones stores them first.
  file->write(4, mark(40));
  file->write(2, mark(20));
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{1, 2, 3, 40, 0}));
  file->flush();
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{1, 20, 3, 40, 0}));
  // Held records beyond the end read back; the gap before them reads as zeros.
  file->write(7, mark(7));
  file->read(7, rec);
  EXPECT_EQ(rec, mark(7));
  file->read(6, rec);
  EXPECT_EQ(rec, mark(0));
  file.reset();  // closing stores the rest
  EXPECT_EQ(stored_marks(path_, 7), (std::vector<int>{1, 20, 3, 40, 0, 0, 7}));
}

TEST_F(PosixRecordFileTest, TheHookBeforeStoringRunsBeforeRecordsReachTheFile) {
  auto file = PosixRecordFile::open(path_, 4);
  std::vector<std::vector<int>> seen;  // the file as each call found it
  bool refuse = false;
  ASSERT_TRUE(file->before_storing([&] {
    seen.push_back(stored_marks(path_, 4));
    if (refuse) throw DosError(dos_errors::kDiskFull, "report file full");
  }));
  file->write(1, mark(1));  // stored at once: one call, before it
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{0, 0, 0, 0}}));
  file->hold_writes(2);
  file->write(2, mark(2));
  file->write(3, mark(3));
  EXPECT_EQ(seen.size(), 1u);  // held: nothing stored, no call
  // Refused: the run stays held and is stored by the next flush.
  refuse = true;
  EXPECT_EQ(error_number([&] { file->flush(); }), 61);
  EXPECT_EQ(stored_marks(path_, 4), (std::vector<int>{1, 0, 0, 0}));
  refuse = false;
  file->flush();
  EXPECT_EQ(stored_marks(path_, 4), (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.back(), (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(PosixRecordFileTest, AStoreRefusedInTheMiddleOfARunNamesItsRecordAndKeepsTheRest) {
  int checks = 0;
  bool refuse = true;
  auto file = PosixRecordFile::open(path_, 4, [&] {
    ++checks;
    if (refuse && checks == 3) throw DosError(dos_errors::kDiskFull, "injected");
  });
  file->hold_writes(8);
  for (int n = 1; n <= 5; ++n) file->write(static_cast<std::uint32_t>(n), mark(n));
  try {
    file->flush();
    ADD_FAILURE() << "the flush went through";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), 61);
    EXPECT_NE(std::string(e.what()).find("record 3 not written"), std::string::npos) << e.what();
  }
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{1, 2, 0, 0, 0}));
  refuse = false;
  file->flush();
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{1, 2, 3, 4, 5}));
  // Records 1 and 2 went out once, 3 was refused once and then stored with 4 and 5.
  EXPECT_EQ(checks, 6);
}

TEST_F(PosixRecordFileTest, AHostWriteCutShortInTheMiddleOfARunIsTakenUpAtItsRecord) {
  // A file-size limit of 10 bytes: the run of five 4-byte records stops in
  // the third, which the next flush writes again whole with the rest.
  auto file = PosixRecordFile::open(path_, 4);
  file->hold_writes(8);
  for (int n = 1; n <= 5; ++n) file->write(static_cast<std::uint32_t>(n), mark(n));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* const previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  std::string message;
  try {
    file->flush();
  } catch (const DosError& e) {
    message = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_NE(message.find("record 3 not written"), std::string::npos) << message;
  EXPECT_EQ(fs::file_size(path_), 10u);
  file->flush();
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(fs::file_size(path_), 20u);
}

// A storer that keeps what it is given until it is waited for, as a busy
// storing thread would.
class LaterStorer : public RecordStorer {
 public:
  void store(Store store) override {
    if (refusal_) throw *refusal_;
    given_.push_back(std::move(store));
  }
  void wait() override {
    for (Store& store : given_) store();
    given_.clear();
    if (refusal_) throw *refusal_;
  }
  std::size_t given() const { return given_.size(); }
  void refuse(const DosError& e) { refusal_ = e; }

 private:
  std::vector<Store> given_;
  std::optional<DosError> refusal_;
};

// A file of 4-byte records at `path` that holds runs of two and hands them
// to `storer`, which must outlive it (the file stores through it as it closes).
std::unique_ptr<PosixRecordFile> open_storing_through(const fs::path& path, LaterStorer& storer) {
  auto file = PosixRecordFile::open(path, 4);
  EXPECT_TRUE(file->store_by(&storer));
  file->hold_writes(2);
  return file;
}

TEST_F(PosixRecordFileTest, HeldRunsGoToTheStorerWhichOwnsTheirBytes) {
  LaterStorer storer;
  auto file = open_storing_through(path_, storer);
  for (int n = 1; n <= 5; ++n) file->write(static_cast<std::uint32_t>(n), mark(n));
  // Two runs handed over (1-2, 3-4), the fifth held; none stored yet, and
  // the runs keep their bytes while the file holds the next ones.
  EXPECT_EQ(storer.given(), 2u);
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{0, 0, 0, 0, 0}));
  // A flush hands over the rest and waits for all of it.
  file->flush();
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{1, 2, 3, 4, 5}));
  // A record written while nothing is held goes out at once.
  file->hold_writes(0);
  file->write(2, mark(20));
  EXPECT_EQ(stored_marks(path_, 5), (std::vector<int>{1, 20, 3, 4, 5}));
}

TEST_F(PosixRecordFileTest, AReadFromTheFileWaitsForTheRunsHandedOver) {
  {
    auto file = PosixRecordFile::open(path_, 4);
    for (int n = 1; n <= 3; ++n) file->write(static_cast<std::uint32_t>(n), mark(n));
  }
  LaterStorer storer;
  auto file = open_storing_through(path_, storer);
  file->write(1, mark(10));
  file->write(2, mark(20));
  file->write(3, mark(30));  // 1-2 handed over
  std::array<std::uint8_t, 4> rec{};
  file->read(2, rec);  // not in the read-ahead yet: from the file, once stored
  EXPECT_EQ(rec, mark(20));
  EXPECT_EQ(storer.given(), 0u);
}

TEST_F(PosixRecordFileTest, AnEarlierRefusalRaisesAtTheNextHandOverWithTheRunStillHeld) {
  LaterStorer storer;
  auto file = open_storing_through(path_, storer);
  file->write(1, mark(1));
  file->write(2, mark(2));
  storer.refuse(DosError(dos_errors::kDiskFull, "record 1 not written"));
  EXPECT_EQ(error_number([&] { file->write(3, mark(3)); }), 61);
  // Records 1 and 2 are still held, not given: they read back as written.
  EXPECT_EQ(storer.given(), 0u);
  std::array<std::uint8_t, 4> rec{};
  file->read(2, rec);
  EXPECT_EQ(rec, mark(2));
  EXPECT_EQ(error_number([&] { file->flush(); }), 61);
}

TEST_F(PosixRecordFileTest, AMissingFolderIsAnError) {
  EXPECT_NE(error_number([&] { PosixRecordFile::open("/nonexistent-veldar/X.VLD", 4); }), 0);
}

}  // namespace
}  // namespace veldar::platform
