// The register's files walked an asset at a time and written as the records
// come.
#include "tools/register_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/records/register_fixture.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;
using records::AssetRecords;
using records::testing::acme_tool_company;
using records::testing::AssetBuilder;

// Binary mode keeps each byte as stored. A file that cannot be opened reads as an empty string, so
// a missing one shows up as a failed comparison.
std::string file_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Keyed by name, so two snapshots compare equal whatever order the folder is listed in, and a
// leftover temporary file shows as a difference.
std::map<std::string, std::string> folder_contents(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    out[entry.path().filename().string()] = file_text(entry.path());
  }
  return out;
}

std::string bytes(const AssetRecords& a, bool second) {
  if (second) return std::string(a.second.bytes().begin(), a.second.bytes().end());
  return std::string(a.first.bytes().begin(), a.first.bytes().end());
}

// Each test works in a folder named after the process and the test, so runs side by side do not
// meet. SetUp clears what an earlier run may have left under the same name.
class RegisterFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() /
            ("veldar-files-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base_);
    fs::create_directories(base_);
  }
  void TearDown() override { fs::remove_all(base_); }

  fs::path base_;
  const records::CompanyRecord company_ = acme_tool_company().build();
  const AssetRecords blank_ = AssetRecords::blank();
  const AssetRecords lathe_ = AssetBuilder().number(101).description("LATHE").build();
  const AssetRecords press_ = AssetBuilder().number(104).description("PRESS").build();
};

TEST_F(RegisterFilesTest, AssetsInAnyOrderLandAtTheirRecordsWithBlankRecordsBetween) {
  const fs::path d = base_ / "d";
  RegisterFileWriter files(d.string(), false);
  files.asset(5, press_);  // records 1-4 blank until given
  // Record 2 already holds a blank from the call before, and this overwrites it. The writer still
  // counts five records written, so commit adds only record 6.
  files.asset(2, lathe_);
  files.commit(company_, 6, 6);

  const std::string m1 = file_text(d / "MASTER1.VLD");
  const std::string m2 = file_text(d / "MASTER2.VLD");
  // Asserted rather than expected, because substr below throws when it starts past the end of a
  // short file.
  ASSERT_EQ(m1.size(), 6u * 320);
  ASSERT_EQ(m2.size(), 6u * 400);
  for (int n = 1; n <= 6; ++n) {
    const AssetRecords& want = n == 2 ? lathe_ : n == 5 ? press_ : blank_;
    EXPECT_EQ(m1.substr((n - 1) * 320, 320), bytes(want, false)) << "MASTER1 record " << n;
    EXPECT_EQ(m2.substr((n - 1) * 400, 400), bytes(want, true)) << "MASTER2 record " << n;
  }
  const auto& c = company_.bytes();
  EXPECT_EQ(file_text(d / "COMPANY1.VLD"), std::string(c.begin(), c.end()));
  // Just the three register files: no temporary name is left after the renames.
  EXPECT_EQ(folder_contents(d).size(), 3u);
}

TEST_F(RegisterFilesTest, CountsBelowTheRecordsWrittenCutTheFiles) {
  // MASTER2.VLD kept to 3 records: what lies past them is left out, as a
  // dump's record_counts ask of a diskette whose second file is short.
  const fs::path d = base_ / "d";
  RegisterFileWriter files(d.string(), false);
  files.asset(2, lathe_);
  files.asset(5, press_);
  // Five records were written, so MASTER1.VLD needs neither cut nor filling, while MASTER2.VLD is
  // cut to 1200 bytes and loses the press's second part at 1600.
  files.commit(company_, 5, 3);
  EXPECT_EQ(fs::file_size(d / "MASTER1.VLD"), 5u * 320);
  ASSERT_EQ(fs::file_size(d / "MASTER2.VLD"), 3u * 400);
  EXPECT_EQ(file_text(d / "MASTER2.VLD").substr(400, 400), bytes(lathe_, true));
}

TEST_F(RegisterFilesTest, AWriterDroppedBeforeCommitLeavesTheFolderAsItWas) {
  // Both ways are tried because they leave different things to clear up: a named temporary file is
  // visible in the folder and must be removed, an unnamed one vanishes when closed.
  for (const FileNaming naming : {FileNaming::kUnnamedFirst, FileNaming::kNamedOnly}) {
    SCOPED_TRACE(naming == FileNaming::kNamedOnly ? "named" : "unnamed");
    const fs::path d = base_ / "d";
    // The second round starts afresh, since write_register is called without `replace`.
    fs::remove_all(d);
    write_register(d.string(), Register{company_, {{1, lathe_}}, 1, 1}, false);
    const auto before = folder_contents(d);
    {
      // `replace` gets the constructor past the existing files; the end of the block then destroys
      // the writer with no commit.
      RegisterFileWriter files(d.string(), true, naming);
      files.asset(1, press_);
      files.asset(2, lathe_);
    }
    EXPECT_EQ(folder_contents(d), before);
    // A folder made for the files goes again with them.
    {
      // Two folders are made here. They can be removed only while empty, so the writer must drop
      // its files first and then the deeper folder before its parent.
      RegisterFileWriter files((base_ / "new" / "deeper").string(), false, naming);
      files.asset(1, press_);
    }
    EXPECT_FALSE(fs::exists(base_ / "new"));
  }
}

TEST_F(RegisterFilesTest, ExistingFilesAreReplacedOnlyWhenAsked) {
  const fs::path d = base_ / "d";
  write_register(d.string(), Register{company_, {{1, lathe_}}, 1, 1}, false);
  try {
    RegisterFileWriter files(d.string(), false);
    // Reached only if the constructor did not throw.
    FAIL() << "replaced";
  } catch (const RegisterError& e) {
    EXPECT_NE(std::string(e.what()).find("exists: give --force"), std::string::npos) << e.what();
  }
  EXPECT_EQ(file_text(d / "MASTER1.VLD"), bytes(lathe_, false));
}

TEST_F(RegisterFilesTest, TheWalkLeavesOutBlankPairsAndReadsFirstPartsAlone) {
  // Record 1 an asset, 2 a blank pair, 3 a blank first part over a second
  // one that is not blank (an asset all the same), 4 a leased asset.
  AssetRecords second_only = blank_;
  second_only.second.bytes()[120] = 0x01;  // a reserved byte
  const AssetRecords leased = AssetBuilder().number(104).property_type("L").build();
  const fs::path d = base_ / "d";
  // The count of 5 adds a blank record after the last asset, so the walk must also pass over
  // blanks at the end.
  write_register(d.string(), Register{company_, {{1, lathe_}, {3, second_only}, {4, leased}}, 5, 5},
                 false);

  RegisterWalk walk(d.string());
  EXPECT_EQ(walk.master1_count(), 5u);
  std::vector<std::uint32_t> walked;
  std::uint32_t n = 0;
  for (AssetRecords a; walk.next(n, a);) {
    walked.push_back(n);
    EXPECT_EQ(a, n == 1 ? lathe_ : n == 3 ? second_only : leased) << "record " << n;
  }
  EXPECT_EQ(walked, (std::vector<std::uint32_t>{1, 3, 4}));

  // next and next_first share one position, now past the end; without the rewind the second pass
  // would find nothing.
  walk.rewind();
  std::vector<std::uint32_t> firsts;
  for (records::MasterRecord1 first; walk.next_first(n, first);) {
    firsts.push_back(n);
    // Record 3 has a blank first part, so next_first has to read the whole pair to learn that it
    // counts.
    EXPECT_EQ(first.leased(), n == 4) << "record " << n;
  }
  EXPECT_EQ(firsts, walked);

  // Lookup by number does not depend on the walk's position, which is past the end again.
  EXPECT_EQ(walk.at(4), leased);
  EXPECT_FALSE(walk.at(2).has_value());  // blank
  EXPECT_FALSE(walk.at(6).has_value());  // past the end
  // Records count from 1, so 0 is turned away before anything is read.
  EXPECT_FALSE(walk.at(0).has_value());
}

TEST_F(RegisterFilesTest, TheWalkRefusesFilesThatAreNotWholeRecords) {
  const fs::path d = base_ / "d";
  write_register(d.string(), Register{company_, {{1, lathe_}}, 1, 1}, false);
  // One byte short of a single record.
  fs::resize_file(d / "MASTER2.VLD", 399);
  try {
    RegisterWalk walk(d.string());
    FAIL() << "walked";
  } catch (const RegisterError& e) {
    EXPECT_NE(std::string(e.what()).find("399 bytes is not a whole number of 400-byte records"),
              std::string::npos)
        << e.what();
  }
  fs::remove(d / "MASTER2.VLD");
  // The walk looks for the file before asking its size, so a missing one raises RegisterError and
  // not a filesystem error.
  EXPECT_THROW(RegisterWalk walk(d.string()), RegisterError);
}

}  // namespace
}  // namespace veldar::tools
