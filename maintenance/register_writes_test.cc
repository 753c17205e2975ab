// The two writes of the maintenance: an asset's pair, MASTER2.VLD before
// MASTER1.VLD, reached through blank pairs; the company record after the
// blank pairs its range asks for. An extension never writes a record that
// MASTER1.VLD holds.
#include "maintenance/register_writes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/platform/dos_error.h"
#include "common/platform/scripted_machine.h"
#include "common/records/data_files_fixture.h"
#include "common/records/register_fixture.h"

namespace veldar::maintenance {
namespace {

using records::AssetRecords;
using records::testing::AssetBuilder;

class RegisterWritesTest : public ::testing::Test {
 protected:
  RegisterWritesTest() {
    root_ = std::filesystem::temp_directory_path() /
            ("veldar-writes-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_);
    pc.map_drive('B', root_);
  }
  ~RegisterWritesTest() override { std::filesystem::remove_all(root_); }

  records::MasterFiles masters() {
    return records::MasterFiles(pc.files().open_records("B:MASTER1.VLD", 320),
                                pc.files().open_records("B:MASTER2.VLD", 400));
  }
  std::size_t size_of(const char* name) const { return std::filesystem::file_size(root_ / name); }
  AssetRecords stored(std::size_t n) const { return records::testing::stored_asset(root_, n); }

  std::filesystem::path root_;
  platform::ScriptedMachine pc;
};

AssetRecords asset(const char* number) { return AssetBuilder().number(number).status("A").build(); }

TEST_F(RegisterWritesTest, AnAssetPastTheEndIsReachedThroughBlankPairs) {
  records::testing::write_master_files(root_, {asset("00001"), asset("00002")});
  records::MasterFiles m = masters();
  write_asset_records(m, 5, asset("00005"));
  EXPECT_EQ(size_of("MASTER1.VLD"), 5u * 320u);
  EXPECT_EQ(size_of("MASTER2.VLD"), 5u * 400u);
  EXPECT_EQ(stored(2), asset("00002"));
  EXPECT_EQ(stored(3), AssetRecords::blank());
  EXPECT_EQ(stored(4), AssetRecords::blank());
  EXPECT_EQ(stored(5), asset("00005"));
}

TEST_F(RegisterWritesTest, ThePairGoesToMaster2First) {
  records::testing::write_master_files(root_, {asset("00001")});
  pc.fail({"MASTER1.VLD", platform::FileOperation::kWrite, 1, 71});
  records::MasterFiles m = masters();
  EXPECT_THROW(write_asset_records(m, 1, asset("00009")), platform::DosError);
  const AssetRecords now = stored(1);
  EXPECT_EQ(now.first, asset("00001").first);    // the write that failed
  EXPECT_EQ(now.second, asset("00009").second);  // written before it
}

// A MASTER2.VLD shorter than MASTER1.VLD: the records MASTER1.VLD holds are
// left as they are (their MASTER2.VLD records read as zero bytes), and blank pairs
// start after them.
TEST_F(RegisterWritesTest, AnExtensionStartsAfterTheLastRecordOfMaster1) {
  records::testing::write_master_files(root_, {asset("00001"), asset("00002"), asset("00003")});
  std::filesystem::resize_file(root_ / "MASTER2.VLD", 400);
  records::MasterFiles m = masters();
  write_asset_records(m, 5, asset("00005"));
  EXPECT_EQ(stored(3).first, asset("00003").first);
  EXPECT_EQ(stored(4), AssetRecords::blank());
}

TEST_F(RegisterWritesTest, TheCompanyRecordAfterTheBlankPairsOfItsRange) {
  records::MasterFiles m = masters();
  auto company_file = pc.files().open_records("B:COMPANY1.VLD", 256);
  const records::CompanyRecord company =
      records::testing::acme_tool_company().build();  // 00100 to 00250
  write_company_records(*company_file, company, m, 151);
  EXPECT_EQ(size_of("MASTER1.VLD"), 151u * 320u);
  EXPECT_EQ(stored(151), AssetRecords::blank());
  EXPECT_EQ(records::testing::stored_company(root_), company);
  // A count the files already hold writes no pair.
  write_company_records(*company_file, company, m, 20);
  EXPECT_EQ(size_of("MASTER2.VLD"), 151u * 400u);
}

TEST_F(RegisterWritesTest, AFailedExtensionStoresNoCompanyRecord) {
  pc.fail({"MASTER2.VLD", platform::FileOperation::kWrite, 3, 61});
  records::MasterFiles m = masters();
  auto company_file = pc.files().open_records("B:COMPANY1.VLD", 256);
  EXPECT_THROW(
      write_company_records(*company_file, records::testing::acme_tool_company().build(), m, 10),
      platform::DosError);
  EXPECT_EQ(company_file->record_count(), 0u);
  // Made again, it goes on: what was stored is stored again alike.
  write_company_records(*company_file, records::testing::acme_tool_company().build(), m, 10);
  EXPECT_EQ(size_of("MASTER1.VLD"), 10u * 320u);
  EXPECT_EQ(company_file->record_count(), 1u);
}

}  // namespace
}  // namespace veldar::maintenance
