// The report's host file: an existing file ends up holding exactly what was
// handed over, in order (its old contents cut off, however long they were),
// a device takes the bytes as they come, a file that refuses a batch stays
// failed and says so at the next hand-over; stores of records run in order
// with the printout, and a refused one stops everything handed over after it.
#include "tools/report_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/platform/dos_error.h"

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

TEST_F(ReportFileTest, StoresRunAfterThePrintoutHandedOverBeforeThem) {
  const fs::path p = folder_ / "report.txt";
  put(p, std::string(1 << 16, 'x'));
  ReportFile file(p.string());
  // Each store notes how much of the report was in the file when it ran.
  std::vector<std::size_t> seen;
  for (int i = 1; i <= 3; ++i) {
    ReportFile::Batch batch = {numbered_lines(i * 10)};
    ASSERT_TRUE(file.write(batch));
    ASSERT_TRUE(file.store_after([&seen, p] { seen.push_back(fs::file_size(p)); }));
  }
  ASSERT_TRUE(file.wait_stored());
  // 10, then 20, then 30 lines of 11 bytes came before each.
  EXPECT_EQ(seen, (std::vector<std::size_t>{110, 110 + 220, 110 + 220 + 330}));
  EXPECT_TRUE(file.close());
}

TEST_F(ReportFileTest, ARefusedStoreStopsWhatCameAfterItAndIsRaisedAgain) {
  const fs::path p = folder_ / "report.txt";
  ReportFile file(p.string());
  int stored = 0;
  ReportFile::Batch first = {"before\r\n"};
  ASSERT_TRUE(file.write(first));
  ASSERT_TRUE(file.store_after([&stored] { ++stored; }));
  ASSERT_TRUE(file.store_after([] {
    throw platform::DosError(platform::dos_errors::kDiskFull, "MASTER2.VLD: record 9 not written");
  }));
  ReportFile::Batch after = {"after\r\n"};
  ASSERT_TRUE(file.write(after));
  // A store queued behind the refusal, or given after it came up, never runs.
  try {
    for (int i = 0; i < 1000; ++i) file.store_after([&stored] { stored += 100; });
    file.wait_stored();
    ADD_FAILURE() << "the refusal was not raised";
  } catch (const platform::DosError& e) {
    EXPECT_EQ(e.number(), platform::dos_errors::kDiskFull);
    EXPECT_NE(std::string(e.what()).find("record 9 not written"), std::string::npos);
  }
  EXPECT_THROW(file.wait_stored(), platform::DosError);
  EXPECT_THROW(file.store_after([&stored] { stored += 100; }), platform::DosError);
  // The printout is not failed: it ends where the refused store stood.
  ReportFile::Batch later = {"later\r\n"};
  EXPECT_TRUE(file.write(later));
  EXPECT_TRUE(file.good());
  EXPECT_TRUE(file.close());
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(contents(p), "before\r\n");
}

TEST_F(ReportFileTest, AFailedPrintoutRefusesTheStoresBehindIt) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ReportFile file("/dev/full");
  bool stored = false;
  ReportFile::Batch batch = {"line\r\n"};
  ASSERT_TRUE(file.write(batch));
  file.store_after([&stored] { stored = true; });  // may be taken before the failure shows
  EXPECT_FALSE(file.wait_stored());
  EXPECT_FALSE(file.store_after([&stored] { stored = true; }));
  EXPECT_FALSE(file.close());
  EXPECT_FALSE(stored);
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
