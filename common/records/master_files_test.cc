/*
 * Checks record numbering, file lookup and paired writes against real files in a temporary folder.
 * The tests on files share a fixture that gives each its own folder, and they go through
 * DataFolder to find or open what they put there. The last test builds its MasterFiles by hand
 * instead, so that it can make the second file fail on demand. It then compares file sizes on the
 * disk to see how far a write got.
 */
#include "common/records/master_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/platform/dos_error.h"
#include "common/platform/posix_record_file.h"

namespace veldar::records {
namespace {

namespace fs = std::filesystem;

class MasterFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes running side by side out of each
    // other's folders.
    dir_ = fs::temp_directory_path() /
           ("veldar-mf-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left a folder of this name, and its files would
    // upset the record counts.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

CompanyRecord company_with_range(const char* low, const char* high) {
  CompanyRecord c = CompanyRecord::blank();
  c.set_text(layout::company::low_asset_number, low);
  c.set_text(layout::company::high_asset_number, high);
  return c;
}

TEST(RecordNumber, FollowsFromTheLowestAssetNumber) {
  CompanyRecord c = company_with_range("00101", "00250");
  // 101 - 101 + 1 = 1, and for the top of the range 250 - 101 + 1 = 150; both ends are inside.
  EXPECT_EQ(record_number_for(101, c).record_number, 1u);
  EXPECT_EQ(record_number_for(250, c).record_number, 150u);
  EXPECT_EQ(record_number_for(100, c).check, AssetNumberCheck::kBelowLowest);
  EXPECT_EQ(record_number_for(251, c).check, AssetNumberCheck::kAboveHighest);
}

// A register set up without assets: both files there, empty.
void write_empty_masters(const fs::path& dir) {
  // The unnamed stream creates the file and closes it again by the end of the statement, leaving
  // zero bytes.
  std::ofstream(dir / "MASTER1.VLD", std::ios::binary);
  std::ofstream(dir / "MASTER2.VLD", std::ios::binary);
}

TEST_F(MasterFilesTest, AMissingFileIsRefusedNotCreated) {
  std::ofstream(dir_ / "MASTER1.VLD", std::ios::binary);
  try {
    DataFolder::open_masters(dir_);
    // Unlike FAIL(), this does not leave the test, so the check on the folder below still runs.
    ADD_FAILURE() << "opened without MASTER2.VLD";
  } catch (const platform::DosError& e) {
    EXPECT_EQ(e.number(), 53);
    EXPECT_NE(std::string(e.what()).find("no MASTER2.VLD"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(dir_ / "MASTER2.VLD"));
}

TEST_F(MasterFilesTest, WritesAndReadsPairsAndWalksToTheEndOfMaster1) {
  write_empty_masters(dir_);
  {
    // The block ends this MasterFiles before the sizes are taken, and the walk below reads through
    // a newly opened one.
    MasterFiles files = DataFolder::open_masters(dir_);
    for (std::uint32_t n = 1; n <= 3; ++n) {
      AssetRecords a = AssetRecords::blank();
      a.first.set_asset_number(std::to_string(100 + n));
      a.second.set_mid_quarter_flag("M");
      files.write(n, a);
    }
  }
  EXPECT_EQ(fs::file_size(dir_ / "MASTER1.VLD"), 3u * 320);
  EXPECT_EQ(fs::file_size(dir_ / "MASTER2.VLD"), 3u * 400);
  MasterFiles files = DataFolder::open_masters(dir_);
  EXPECT_EQ(files.record_count(), 3u);
  std::uint32_t seen = 0;
  // Ends at n = 4, which is past the record count of 3 and gives nullopt.
  for (std::uint32_t n = 1; auto a = files.read_if_present(n); ++n) {
    EXPECT_EQ(a->first.asset_number(), std::to_string(100 + n) + "  ");
    EXPECT_EQ(a->second.mid_quarter_flag(), "M");
    ++seen;
  }
  EXPECT_EQ(seen, 3u);
  EXPECT_THROW(files.read(4), platform::DosError);
}

TEST_F(MasterFilesTest, FindsFilesWhateverTheirLetterCase) {
  {
    std::ofstream out(dir_ / "company1.vld", std::ios::binary);
    CompanyRecord c = company_with_range("1", "9");
    out.write(reinterpret_cast<const char*>(c.bytes().data()), 256);
  }
  EXPECT_EQ(DataFolder::read_company(dir_).high_asset_number(), 9);
}

TEST_F(MasterFilesTest, MissingOrEmptyCompanyFileIsFileNotFound) {
  try {
    DataFolder::read_company(dir_);
    FAIL() << "no error";
  } catch (const platform::DosError& e) {
    EXPECT_EQ(e.number(), 53);
  }
  // An empty file passes the exists() check, so this reaches the separate refusal for a record
  // count of 0.
  std::ofstream(dir_ / "COMPANY1.VLD").close();
  EXPECT_THROW(DataFolder::read_company(dir_), platform::DosError);
}

// Both master files of the folder; MASTER2.VLD refuses its writes while
// `refusing_` is set.
class PairWriteTest : public MasterFilesTest {
 protected:
  MasterFiles open_pair() {
    return MasterFiles(
        platform::PosixRecordFile::open((dir_ / "MASTER1.VLD").string(), 320),
        platform::PosixRecordFile::open((dir_ / "MASTER2.VLD").string(), 400, [this] {
          // Looked up through `this` at call time, so a test can switch refusal on and off while
          // the files stay open.
          if (refusing_) {
            throw platform::DosError(platform::dos_errors::kDiskMediaError, "refused");
          }
        }));
  }
  static AssetRecords pair(std::uint32_t n) {
    AssetRecords a = AssetRecords::blank();
    a.first.set_asset_number(std::to_string(100 + n));
    return a;
  }
  // Records of each file on the disk.
  std::uintmax_t first_on_disk() const { return fs::file_size(dir_ / "MASTER1.VLD") / 320; }
  // Whole records only: the division drops a partly written one.
  std::uintmax_t second_on_disk() const { return fs::file_size(dir_ / "MASTER2.VLD") / 400; }

  bool refusing_ = false;
};

TEST_F(PairWriteTest, AFirstPartNeverReachesTheDiskWhenItsSecondIsRefused) {
  MasterFiles files = open_pair();
  for (std::uint32_t n = 1; n <= 2; ++n) files.write(n, pair(n));
  refusing_ = true;
  EXPECT_THROW(files.write(3, pair(3)), platform::DosError);
  EXPECT_EQ(second_on_disk(), 2u);
  // write() goes to the second file first, so its exception leaves before the first file is
  // touched.
  EXPECT_EQ(first_on_disk(), 2u);
  // Put right, the write is made again, whole.
  refusing_ = false;
  files.write(3, pair(3));
  EXPECT_EQ(second_on_disk(), 3u);
  EXPECT_EQ(first_on_disk(), 3u);
  EXPECT_EQ(files.read(3).first.asset_number(), "103  ");
  files.close();
  files.close();  // closed already: nothing more
}

}  // namespace
}  // namespace veldar::records
