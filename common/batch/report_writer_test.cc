// The report's host file: an existing file ends up holding exactly what was
// handed over, in order (its old contents cut off, however long they were),
// a device takes the bytes as they come, a file that refuses a text stays
// failed and says so at the next hand-over; stores of records run in order
// with the printout, and a refused one stops everything handed over after it.
#include "common/batch/report_writer.h"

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

namespace veldar::batch {
namespace {

namespace fs = std::filesystem;

class ReportWriterTest : public ::testing::Test {
 protected:
  ReportWriterTest()
      : folder_(fs::temp_directory_path() /
                ("veldar-report-file-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(folder_);
  }
  ~ReportWriterTest() override { fs::remove_all(folder_); }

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

TEST_F(ReportWriterTest, HoldsExactlyWhatWasWrittenWhateverItHeldBefore) {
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
      ReportWriter file(p.string());
      // Handed over in texts of up to 6 bytes, with an empty one between
      // them, more texts than may wait unwritten.
      for (std::size_t at = 0; at < c.written.size(); at += 6) {
        for (std::string text : {c.written.substr(at, 6), std::string()}) {
          ASSERT_TRUE(file.write(text)) << c.name;
          EXPECT_TRUE(text.empty()) << c.name;
        }
      }
      EXPECT_TRUE(file.good()) << c.name;
      EXPECT_EQ(contents(p), c.written) << c.name << ": all written once good() says so";
      EXPECT_TRUE(file.close()) << c.name;
    }
    EXPECT_EQ(contents(p), c.written) << c.name;
  }
}

TEST_F(ReportWriterTest, AFileClosedWithoutWritesIsEmpty) {
  const fs::path p = folder_ / "report.txt";
  put(p, std::string(70000, 'z'));
  { ReportWriter file(p.string()); }
  EXPECT_EQ(fs::file_size(p), 0U);
}

TEST_F(ReportWriterTest, ADeviceTakesTheBytesWithNothingCut) {
  ReportWriter file("/dev/null");
  std::string batch = "line\r\n";
  EXPECT_TRUE(file.write(batch));
  EXPECT_TRUE(file.good());
  EXPECT_TRUE(file.close());
}

TEST_F(ReportWriterTest, ARefusedWriteLeavesTheFileFailed) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ReportWriter file("/dev/full");
  std::string batch = "line\r\n";
  EXPECT_TRUE(file.write(batch));  // handed over: the refusal comes later
  EXPECT_FALSE(file.good());
  std::string next = "next\r\n";
  EXPECT_FALSE(file.write(next));
  EXPECT_FALSE(file.close());
}

TEST_F(ReportWriterTest, StoresRunAfterThePrintoutHandedOverBeforeThem) {
  const fs::path p = folder_ / "report.txt";
  put(p, std::string(1 << 16, 'x'));
  ReportWriter file(p.string());
  // Each store notes how much of the report was in the file when it ran.
  std::vector<std::size_t> seen;
  for (int i = 1; i <= 3; ++i) {
    std::string batch = numbered_lines(i * 10);
    ASSERT_TRUE(file.write(batch));
    ASSERT_TRUE(file.store_after([&seen, p] { seen.push_back(fs::file_size(p)); }));
  }
  ASSERT_TRUE(file.wait_stored());
  // 10, then 20, then 30 lines of 11 bytes came before each.
  EXPECT_EQ(seen, (std::vector<std::size_t>{110, 110 + 220, 110 + 220 + 330}));
  EXPECT_TRUE(file.close());
}

TEST_F(ReportWriterTest, ARefusedStoreStopsWhatCameAfterItAndIsRaisedAgain) {
  const fs::path p = folder_ / "report.txt";
  ReportWriter file(p.string());
  int stored = 0;
  std::string first = "before\r\n";
  ASSERT_TRUE(file.write(first));
  ASSERT_TRUE(file.store_after([&stored] { ++stored; }));
  ASSERT_TRUE(file.store_after([] {
    throw platform::DosError(platform::dos_errors::kDiskFull, "MASTER2.VLD: record 9 not written");
  }));
  std::string after = "after\r\n";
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
  std::string later = "later\r\n";
  EXPECT_TRUE(file.write(later));
  EXPECT_TRUE(file.good());
  EXPECT_TRUE(file.close());
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(contents(p), "before\r\n");
}

TEST_F(ReportWriterTest, AFailedPrintoutRefusesTheStoresBehindIt) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ReportWriter file("/dev/full");
  bool stored = false;
  std::string batch = "line\r\n";
  ASSERT_TRUE(file.write(batch));
  file.store_after([&stored] { stored = true; });  // may be taken before the failure shows
  EXPECT_FALSE(file.wait_stored());
  EXPECT_FALSE(file.store_after([&stored] { stored = true; }));
  EXPECT_FALSE(file.close());
  EXPECT_FALSE(stored);
}

TEST_F(ReportWriterTest, APathThatCannotBeWrittenIsRefusedAtOnce) {
  const std::string path = (folder_ / "no such folder" / "report.txt").string();
  try {
    ReportWriter file(path);
    FAIL() << "opened " << path;
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), path + ": cannot be written");
  }
}

}  // namespace
}  // namespace veldar::batch
