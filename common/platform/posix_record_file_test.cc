#include "common/platform/posix_record_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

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

TEST_F(PosixRecordFileTest, AMissingFolderIsAnError) {
  EXPECT_NE(error_number([&] { PosixRecordFile::open("/nonexistent-veldar/X.VLD", 4); }), 0);
}

}  // namespace
}  // namespace veldar::platform
