// A batch run's write-behind: held records go out in runs, after the
// printout printed before them, MASTER2.VLD before MASTER1.VLD; a refused
// store stops everything after it and is raised at the run's next store and
// at every one after; a file the store order does not name is written on the
// run's thread once everything before it is stored.
#include "common/batch/write_behind.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/batch/batch_printer.h"
#include "common/batch/report_writer.h"
#include "common/platform/dos_error.h"

namespace veldar::batch {
namespace {

namespace fs = std::filesystem;
using platform::DosError;

// What reached a file: which file, its first record and how many, the
// thread that stored it and how much of the report was on file then.
struct Store {
  std::string file;
  std::uint32_t first;
  std::uint32_t count;
  std::thread::id thread;
  std::uintmax_t report_bytes;
};

// Stores of every file, in the order they came, from whichever thread.
class StoreLog {
 public:
  explicit StoreLog(fs::path report) : report_(std::move(report)) {}
  void add(const std::string& file, std::uint32_t first, std::uint32_t count) {
    std::lock_guard lock(mutex_);
    stores_.push_back({file, first, count, std::this_thread::get_id(),
                       fs::exists(report_) ? fs::file_size(report_) : 0});
  }
  std::vector<Store> stores() {
    std::lock_guard lock(mutex_);
    return stores_;
  }

 private:
  fs::path report_;
  std::mutex mutex_;
  std::vector<Store> stores_;
};

// A data file in memory, 4-byte records, each holding its mark in every
// byte; refuses a write that reaches record `refuse_at` (0: none).
class MemoryFile : public platform::RecordFile {
 public:
  MemoryFile(std::string name, StoreLog& log, std::vector<std::uint8_t>& bytes,
             std::uint32_t refuse_at = 0)
      : name_(std::move(name)), log_(log), bytes_(bytes), refuse_at_(refuse_at) {}
  std::size_t record_length() const override { return 4; }
  std::uint32_t record_count() const override {
    return static_cast<std::uint32_t>(bytes_.size() / 4);
  }
  void read(std::uint32_t number, std::span<std::uint8_t> out) override {
    if (number > record_count()) throw DosError(62, name_ + ": past the end");
    std::copy_n(bytes_.begin() + (number - 1) * 4, 4, out.begin());
    ++reads;
  }
  void write(std::uint32_t number, std::span<const std::uint8_t> bytes) override {
    const auto count = static_cast<std::uint32_t>(bytes.size() / 4);
    if (refuse_at_ >= number && refuse_at_ < number + count) {
      throw DosError(61, name_ + ": record " + std::to_string(refuse_at_) + " not written");
    }
    log_.add(name_, number, count);
    if (bytes_.size() < (number - 1 + count) * 4) bytes_.resize((number - 1 + count) * 4);
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + (number - 1) * 4);
  }
  const std::string& name() const override { return name_; }
  void close() override { closed = true; }

  int reads = 0;
  bool closed = false;

 private:
  std::string name_;
  StoreLog& log_;
  std::vector<std::uint8_t>& bytes_;
  std::uint32_t refuse_at_;
};

std::array<std::uint8_t, 4> mark(int n) {
  const auto b = static_cast<std::uint8_t>(n);
  return {b, b, b, b};
}

// The marks of a file's records.
std::vector<int> marks(const std::vector<std::uint8_t>& bytes) {
  std::vector<int> out;
  for (std::size_t at = 0; at < bytes.size(); at += 4) out.push_back(bytes[at]);
  return out;
}

class WriteBehindTest : public ::testing::Test {
 protected:
  WriteBehindTest()
      : report_(fs::temp_directory_path() /
                ("veldar-write-behind-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        log_(report_) {}
  ~WriteBehindTest() override { fs::remove(report_); }

  // The batch form of the file `name` over `bytes`, holding runs of `held`.
  std::unique_ptr<platform::RecordFile> open(const std::string& name,
                                             std::vector<std::uint8_t>& bytes,
                                             std::uint32_t refuse_at = 0) {
    return behind_.wrap(std::make_unique<MemoryFile>(name, log_, bytes, refuse_at), "B:" + name);
  }

  void print(const std::string& line) {
    printer_.open("LPT1");
    printer_.write(line);
  }

  std::string report() {
    std::ifstream in(report_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path report_;
  StoreLog log_;
  ReportWriter writer_{report_.string()};
  BatchPrinter printer_{writer_};
  WriteBehind behind_{writer_, printer_, kRegisterStoreOrder, 3};
  std::vector<std::uint8_t> first_, second_, company_;
};

TEST_F(WriteBehindTest, HeldRecordsGoOutInRunsAfterThePrintoutOnTheWritersThread) {
  auto second = open("MASTER2.VLD", second_);
  print("LINE 1\r\n");  // 8 bytes
  for (int n = 1; n <= 3; ++n) second->write(static_cast<std::uint32_t>(n), mark(n));
  // Held: read back as written, nothing stored yet.
  std::array<std::uint8_t, 4> rec{};
  second->read(2, rec);
  EXPECT_EQ(rec, mark(2));
  EXPECT_TRUE(second_.empty());
  second->write(4, mark(4));  // the run is full: 1-3 go out
  print("LINE 2\r\n");
  second->write(9, mark(9));  // 4 does not go on to 9: 4 goes out
  second->close();
  const std::thread::id here = std::this_thread::get_id();
  const std::vector<Store> stores = log_.stores();
  ASSERT_EQ(stores.size(), 3U);
  EXPECT_EQ(stores[0].first, 1U);
  EXPECT_EQ(stores[0].count, 3U);
  EXPECT_EQ(stores[0].report_bytes, 8U);
  EXPECT_EQ(stores[1].first, 4U);
  EXPECT_EQ(stores[1].count, 1U);
  EXPECT_EQ(stores[1].report_bytes, 16U);
  EXPECT_EQ(stores[2].first, 9U);
  for (const Store& s : stores) EXPECT_NE(s.thread, here);
  EXPECT_EQ(marks(second_), (std::vector<int>{1, 2, 3, 4, 0, 0, 0, 0, 9}));
  EXPECT_EQ(report(), "LINE 1\r\nLINE 2\r\n");
}

TEST_F(WriteBehindTest, EveryFirstPartIsStoredAfterItsSecondHoweverTheRunsFall) {
  // Pairs 1-7, second part first, as the register writes them; then a
  // first part alone (record 8), then pairs 9-12: the first file's runs
  // begin where the second's do not.
  auto second = open("MASTER2.VLD", second_);
  auto first = open("MASTER1.VLD", first_);
  for (std::uint32_t n = 1; n <= 7; ++n) {
    second->write(n, mark(static_cast<int>(n)));
    first->write(n, mark(static_cast<int>(n)));
  }
  first->write(8, mark(8));
  for (std::uint32_t n = 9; n <= 12; ++n) {
    second->write(n, mark(static_cast<int>(n)));
    first->write(n, mark(static_cast<int>(n)));
  }
  first->close();
  second->close();
  // For every record, the store that brought its first part came after the
  // one that brought its second.
  const std::vector<Store> stores = log_.stores();
  auto stored_at = [&](const std::string& file, std::uint32_t n) {
    for (std::size_t i = 0; i < stores.size(); ++i) {
      if (stores[i].file == file && n >= stores[i].first && n < stores[i].first + stores[i].count) {
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  for (std::uint32_t n = 1; n <= 12; ++n) {
    const int f = stored_at("MASTER1.VLD", n);
    ASSERT_GE(f, 0) << n;
    if (n == 8) continue;
    const int s = stored_at("MASTER2.VLD", n);
    ASSERT_GE(s, 0) << n;
    EXPECT_LT(s, f) << "record " << n;
  }
  EXPECT_EQ(marks(first_), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(marks(second_), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12}));
}

TEST_F(WriteBehindTest, ARefusedStoreStopsEverythingAfterItAndIsRaisedAtEveryStoreAfter) {
  // MASTER2.VLD refuses record 5.
  auto second = open("MASTER2.VLD", second_, 5);
  auto first = open("MASTER1.VLD", first_);
  for (std::uint32_t n = 1; n <= 6; ++n) {
    print("LINE " + std::to_string(n) + "\r\n");
    second->write(n, mark(static_cast<int>(n)));
    first->write(n, mark(static_cast<int>(n)));
  }
  // 1-3 of both stored; 4-6 of MASTER2.VLD refused at 5, and MASTER1.VLD's
  // 4-6 (handed over after it) never stored. The refusal comes up at the
  // next store, or when the files close.
  std::string message;
  try {
    second->close();
    ADD_FAILURE() << "the close went through";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), 61);
    message = e.what();
  }
  EXPECT_NE(message.find("record 5 not written"), std::string::npos) << message;
  // Held, a write is refused only when it stores: by the fourth at most.
  const auto write_more = [&] {
    for (std::uint32_t n = 7; n <= 10; ++n) first->write(n, mark(static_cast<int>(n)));
  };
  EXPECT_THROW(write_more(), DosError);
  EXPECT_THROW(first->close(), DosError);
  EXPECT_EQ(marks(second_), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(marks(first_), (std::vector<int>{1, 2, 3}));
  // The report ends where the refused store stood: the lines printed
  // before the runs that were stored, and those before the refused one.
  EXPECT_EQ(report(), "LINE 1\r\nLINE 2\r\nLINE 3\r\nLINE 4\r\nLINE 5\r\nLINE 6\r\n");
  EXPECT_TRUE(writer_.close());
}

TEST_F(WriteBehindTest, AFileTheOrderDoesNotNameIsWrittenOnTheRunsThreadAfterWhatIsHeld) {
  auto second = open("MASTER2.VLD", second_);
  auto company = open("COMPANY1.VLD", company_);
  second->write(1, mark(1));
  print("TOTALS\r\n");
  company->write(1, mark(70));
  const std::vector<Store> stores = log_.stores();
  ASSERT_EQ(stores.size(), 2U);
  EXPECT_EQ(stores[0].file, "MASTER2.VLD");
  EXPECT_EQ(stores[1].file, "COMPANY1.VLD");
  EXPECT_EQ(stores[1].thread, std::this_thread::get_id());
  EXPECT_EQ(stores[1].report_bytes, 8U);  // the printout before it is on file
}

TEST_F(WriteBehindTest, AReadOfARecordHandedOverComesFromTheFileOnceItIsStored) {
  auto second = open("MASTER2.VLD", second_);
  for (int n = 1; n <= 4; ++n) second->write(static_cast<std::uint32_t>(n), mark(n));
  // 1-3 handed over, 4 held.
  std::array<std::uint8_t, 4> rec{};
  second->read(2, rec);
  EXPECT_EQ(rec, mark(2));
  EXPECT_EQ(marks(second_), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(second->record_count(), 4U);
}

TEST_F(WriteBehindTest, AFileGoneWithoutCloseStoresWhatItHeld) {
  {
    auto second = open("MASTER2.VLD", second_);
    second->write(1, mark(1));
    second->write(2, mark(2));
  }
  EXPECT_EQ(marks(second_), (std::vector<int>{1, 2}));
}

TEST(WriteBehindReport, AReportThatCannotBeWrittenRefusesTheStoresBehindIt) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  StoreLog log("/dev/full");
  ReportWriter writer("/dev/full");
  BatchPrinter printer(writer);
  WriteBehind behind(writer, printer, kRegisterStoreOrder, 2);
  std::vector<std::uint8_t> bytes;
  auto second = behind.wrap(std::make_unique<MemoryFile>("MASTER2.VLD", log, bytes), "MASTER2.VLD");
  printer.open("LPT1");
  // The first stores may be taken before the report's failure shows; the
  // writer meets the failed text first and stores nothing behind it.
  for (std::uint32_t n = 1; n <= 6; ++n) {
    printer.write("LINE\r\n");
    try {
      second->write(n, mark(static_cast<int>(n)));
    } catch (const DosError& e) {
      EXPECT_EQ(e.number(), 61);
    }
  }
  EXPECT_THROW(second->close(), DosError);
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(log.stores().empty());
}

}  // namespace
}  // namespace veldar::batch
