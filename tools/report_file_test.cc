// The report's host file: an existing file ends up holding exactly what was
// handed over, in order (its old contents cut off, however long they were),
// a device takes the bytes as they come, a file that refuses a batch stays
// failed and says so at the next hand-over.
#include "tools/report_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

class ReportFileTest : public ::testing::Test {
 protected:
  ReportFileTest()
      : folder_(fs::temp_directory_path() /
                ("veldar-report-file-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(folder_);
  }
  ~ReportFileTest() override { fs::remove_all(folder_); }

  static std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }

  fs::path folder_;
};

// "LINE 0001\r\n" to "LINE nnnn\r\n".
std::string numbered_lines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) {
    const std::string number = std::to_string(i);
    text += "LINE " + std::string(4 - number.size(), '0') + number + "\r\n";
  }
  return text;
}

TEST_F(ReportFileTest, HoldsExactlyWhatWasWrittenWhateverItHeldBefore) {
  struct Case {
    const char* name;
    std::string before;  // "" : no file yet
    std::string written;
  };
  const Case cases[] = {
      {"new", "", "PAGE 1\r\n"},
      {"longer before", std::string(3 << 20, 'x'), numbered_lines(3)},
      {"shorter before", "ab", numbered_lines(150)},
      {"nothing written", "\x01", ""},
      {"nothing written over a longer file", std::string(5000, 'y'), ""},
      {"one byte over a longer file", "xyz", "\f"},
  };
  for (const Case& c : cases) {
    const fs::path p = folder_ / c.name;
    if (!c.before.empty()) put(p, c.before);
    {
      ReportFile file(p.string());
      // Handed over in batches of three texts of up to 7 bytes (one of them
      // empty), more batches than may wait unwritten.
      for (std::size_t at = 0; at < c.written.size(); at += 13) {
        ReportFile::Batch batch = {c.written.substr(at, 6), "",
                                   c.written.substr(std::min(at + 6, c.written.size()), 7)};
        if (at + 6 >= c.written.size()) batch.pop_back();
        ASSERT_TRUE(file.write(batch)) << c.name;
        for (const std::string& text : batch) EXPECT_TRUE(text.empty()) << c.name;
      }
      EXPECT_TRUE(file.good()) << c.name;
      EXPECT_EQ(contents(p), c.written) << c.name << ": all written once good() says so";
      EXPECT_TRUE(file.close()) << c.name;
    }
    EXPECT_EQ(contents(p), c.written) << c.name;
  }
}

TEST_F(ReportFileTest, AWriteThroughComesAfterWhatWasHandedOverAndIsInTheFileAtOnce) {
  const fs::path p = folder_ / "report.txt";
  put(p, std::string(1 << 20, 'x'));
  ReportFile file(p.string());
  std::string expected;
  for (int i = 0; i < 100; ++i) {
    ReportFile::Batch batch = {"handed " + std::to_string(i) + "\r\n"};
    expected += batch[0];
    ASSERT_TRUE(file.write(batch));
  }
  ReportFile::Batch now = {"through\r\n", "too\r\n"};
  expected += "through\r\ntoo\r\n";
  ASSERT_TRUE(file.write_through(now));
  EXPECT_EQ(contents(p), expected);
  ASSERT_EQ(now.size(), 2U);
  EXPECT_TRUE(now[0].empty() && now[1].empty());
  EXPECT_TRUE(file.close());
}

TEST_F(ReportFileTest, AFileClosedWithoutWritesIsEmpty) {
  const fs::path p = folder_ / "report.txt";
  put(p, std::string(70000, 'z'));
  { ReportFile file(p.string()); }
  EXPECT_EQ(fs::file_size(p), 0U);
}

TEST_F(ReportFileTest, ADeviceTakesTheBytesWithNothingCut) {
  ReportFile file("/dev/null");
  ReportFile::Batch batch = {"line\r\n"};
  EXPECT_TRUE(file.write(batch));
  EXPECT_TRUE(file.good());
  EXPECT_TRUE(file.close());
}

TEST_F(ReportFileTest, ARefusedWriteLeavesTheFileFailed) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ReportFile file("/dev/full");
  ReportFile::Batch batch = {"line\r\n"};
  EXPECT_TRUE(file.write(batch));  // handed over: the refusal comes later
  EXPECT_FALSE(file.good());
  ReportFile::Batch next = {"next\r\n"};
  EXPECT_FALSE(file.write(next));
  EXPECT_FALSE(file.write_through(next));
  EXPECT_FALSE(file.close());
}

TEST_F(ReportFileTest, ARefusedWriteThroughLeavesTheFileFailed) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ReportFile file("/dev/full");
  ReportFile::Batch now = {"line\r\n"};
  EXPECT_FALSE(file.write_through(now));
  EXPECT_FALSE(file.good());
  ReportFile::Batch next = {"next\r\n"};
  EXPECT_FALSE(file.write(next));
}

TEST_F(ReportFileTest, APathThatCannotBeWrittenIsRefusedAtOnce) {
  const std::string path = (folder_ / "no such folder" / "report.txt").string();
  try {
    ReportFile file(path);
    FAIL() << "opened " << path;
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), path + ": cannot be written");
  }
}

}  // namespace
}  // namespace veldar::tools
