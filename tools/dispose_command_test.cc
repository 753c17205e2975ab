// `veldar dispose` end to end: a register written to a folder, the command
// run on it, its JSON object, its refusals and the files it leaves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/command_test_support.h"
#include "tools/register_files.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// Assets 1 to 20. Asset 1: acquired 15 March 84, IRS 60 months, ITC 2,500,
// depreciated through 12/85. Asset 2 inactive. Asset 3 disposed on 30 June
// 89 for 800 with 400 recaptured. Asset 4 acquired 15 June 99, ITC 3,000,
// 60 months, depreciated through 12/00; its state books through 06/01.
const char* kRegister = R"({
  "company": {"company_name": "TEST", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YNYNN"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 31584, "status": "A", "property_type": "P",
     "itc_option": "A", "itc_amount": 2500, "disposal_method": " ",
     "books": {"1": {"book_cost": 10000, "life_years": " 5", "last_dep_date": 1285}}},
    {"asset_number": "00002", "acquisition_date": 31584, "status": "I", "property_type": "P",
     "books": {"1": {"book_cost": 500, "life_years": " 5"}}},
    {"asset_number": "00003", "acquisition_date": 10188, "status": "A", "property_type": "P",
     "itc_option": "A", "itc_amount": 1000, "disposal_date": 63089, "disposal_method": "S",
     "sales_price": 800, "itc_recapture": 400, "disposal_flag": "Y",
     "books": {"1": {"book_cost": 5000, "life_years": " 3"}}},
    {"asset_number": "00004", "acquisition_date": 61599, "status": "A", "property_type": "P",
     "itc_option": "A", "itc_amount": 3000, "disposal_method": " ",
     "books": {"1": {"book_cost": 30000, "life_years": " 5", "last_dep_date": 1200},
               "3": {"book_cost": 30000, "life_years": " 5", "last_dep_date": 601}}}
  ]
})";

// What one run of the command left: the raw status of std::system, to be compared with zero, and
// the full text of both output streams.
struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

// Gives an empty string for a file that cannot be opened, so a master that vanished differs from
// its snapshot and counts as changed.
std::string file_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The register lies directly in folder_. SetUp() writes it and keeps the bytes of its three files,
// dispose() runs the built binary on it, and files_unchanged() and asset() look at the disk again
// afterwards.
class DisposeCommand : public RegisterFolderTest {
 protected:
  void SetUp() override {
    write_register_folder("veldar-dispose", kRegister);
    // Taken after the register is written, so the snapshots are the state just before the test's
    // first command.
    master1_ = file_text(folder_ / "MASTER1.VLD");
    master2_ = file_text(folder_ / "MASTER2.VLD");
    company_ = file_text(folder_ / "COMPANY1.VLD");
  }

  Outcome dispose(const std::string& args) {
    // The outputs go beside the folder, not into it, so the register folder holds nothing the
    // command did not put there. Both are deleted once read.
    const fs::path out = folder_.string() + ".out";
    const fs::path err = folder_.string() + ".err";
    const std::string command = std::string(VELDAR_BINARY) + " dispose " + folder_.string() + " " +
                                args + " >" + out.string() + " 2>" + err.string();
    Outcome r;
    r.status = std::system(command.c_str());
    r.out = file_text(out);
    r.err = file_text(err);
    fs::remove(out);
    fs::remove(err);
    return r;
  }

  // Compares with the state from SetUp(). After a run that wrote, or a rewrite of the register by
  // the test itself, a test needs its own snapshot.
  bool files_unchanged() {
    return file_text(folder_ / "MASTER1.VLD") == master1_ &&
           file_text(folder_ / "MASTER2.VLD") == master2_ &&
           file_text(folder_ / "COMPANY1.VLD") == company_;
  }

  // Reads the register from disk on each call, so it shows what the command stored and not what it
  // printed. An absent record number makes at() throw.
  records::AssetRecords asset(std::uint32_t record_number) {
    return read_register(folder_.string()).assets.at(record_number);
  }

  std::string master1_, master2_, company_;
};

// 15 March 84 to 14 March 86: one year held; 60 months: 80 % of 2,500 =
// 2,000.0000298 -> 2,000.00.
TEST_F(DisposeCommand, DryRunProposesAndWritesNothing) {
  // The small s must come back as S, since the command capitalises the method as the one-character
  // field does. The date is one day short of two full years after the acquisition.
  const Outcome r = dispose("--asset 1 --date 031486 --method s --price 4000.5 --dry-run");
  ASSERT_EQ(r.status, 0) << r.err;
  const Json j = Json::parse(r.out);
  // The number as recorded, five digits, though 1 was typed. The date below is a number, so 031486
  // loses its leading zero.
  EXPECT_EQ(j["asset_number"], "00001");
  EXPECT_EQ(j["disposal_date"], 31486);
  EXPECT_EQ(j["disposal_method"], "S");
  EXPECT_EQ(j["sales_price"], 4000.5);
  EXPECT_EQ(j["itc_recapture_proposed"], 2000.0);
  // Without --recapture the proposal is taken over, through the same rounding to cents.
  EXPECT_EQ(j["itc_recapture"], 2000.0);
  EXPECT_EQ(j["years_held"], 1);
  EXPECT_EQ(j["recovery_months"], 60);
  EXPECT_EQ(j["already_disposed"], false);
  // The new values differ from the recorded ones, so it is --dry-run alone that prevents the
  // write.
  EXPECT_EQ(j["written"], false);
  EXPECT_TRUE(files_unchanged());
}

// A disposal in 2001 of an asset acquired in 1999: after the IRS books'
// 12/00 and the state books' 06/01, two years held (746 days), 60 % of 3,000
// = 1,800.0000715 -> 1,800.00 proposed, 1,750 given instead.
TEST_F(DisposeCommand, WritesTheDisposalOfAnAssetAcquiredIn1999In2001) {
  const Outcome r = dispose("--asset 4 --date 070101 --method T --price 9000 --recapture 1750");
  ASSERT_EQ(r.status, 0) << r.err;
  const Json j = Json::parse(r.out);
  EXPECT_EQ(j["years_held"], 2);
  EXPECT_EQ(j["itc_recapture_proposed"], 1800.0);
  // The amount given replaces the proposal in the record, while the object still reports the 1800
  // proposed.
  EXPECT_EQ(j["itc_recapture"], 1750.0);
  EXPECT_EQ(j["written"], true);
  const records::AssetRecords a = asset(4);
  EXPECT_EQ(a.first.disposal_date(), 70101);
  EXPECT_EQ(a.first.disposal_method(), "T");
  EXPECT_EQ(a.first.sales_price(), 9000);
  EXPECT_EQ(a.first.itc_recapture(), 1750);
  EXPECT_EQ(a.second.disposal_flag(), "Y");
  // The same again changes nothing and writes nothing.
  const std::string master1 = file_text(folder_ / "MASTER1.VLD");
  // Method and price may be left out, as the recorded T and 9000 stand in for them. The recapture
  // may not: its default is the proposal, so 1800 would replace 1750 and the record would be
  // written again.
  const Outcome again = dispose("--asset 4 --date 070101 --recapture 1750");
  EXPECT_EQ(Json::parse(again.out)["written"], false);
  // Tells the state before this command, so it is true here although nothing was written.
  EXPECT_EQ(Json::parse(again.out)["already_disposed"], true);
  EXPECT_EQ(file_text(folder_ / "MASTER1.VLD"), master1);
}

// Without --method and --price the recorded values stand; --clear empties
// the date, proposes nothing and blanks the flag.
TEST_F(DisposeCommand, ClearingADisposal) {
  const Outcome r = dispose("--asset 3 --clear");
  ASSERT_EQ(r.status, 0) << r.err;
  const Json j = Json::parse(r.out);
  EXPECT_EQ(j["disposal_date"], 0);
  EXPECT_EQ(j["disposal_method"], "S");
  // Clearing the date keeps the recorded method and price; the recapture does not stay, because
  // its default is the proposal and that is 0 without a date.
  EXPECT_EQ(j["sales_price"], 800.0);
  EXPECT_EQ(j["itc_recapture_proposed"], 0.0);
  EXPECT_TRUE(j["years_held"].is_null());
  // Read from the record as it was before clearing, hence true beside a disposal_date of 0.
  EXPECT_EQ(j["already_disposed"], true);
  const records::AssetRecords a = asset(3);
  EXPECT_EQ(a.first.disposal_date(), 0);
  EXPECT_EQ(a.first.itc_recapture(), 0);
  // The cleared flag is one blank, not an empty string.
  EXPECT_EQ(a.second.disposal_flag(), " ");
}

// One refused command line and a part of the message it must give; the number and text come from
// VLDISP's messages where the command uses its rules.
struct Refusal {
  const char* args;
  const char* message;  // in the error output
};

TEST_F(DisposeCommand, RefusalsWriteNothing) {
  // The dates sit close to their limits: 031484 is one day before the acquisition of asset 1, and
  // 050101 is past the IRS books' 12/00 of asset 4 but before its state books' 06/01, so the later
  // month decides. The price 100000000 fits the field of 11 characters and is refused for its
  // size. The last two lines give neither or both of --date and --clear and meet the same message.
  const Refusal cases[] = {
      {"--asset 0 --date 063089", "101 - ASSET NUMBER MUST BE GREATER THAN  0"},
      {"--asset 21 --date 063089", "102 - ASSET NUMBER CANNOT EXCEED 00020"},
      // Within the range 1 to 20, but the register holds assets 1 to 4.
      {"--asset 5 --date 063089", "118 - REQUESTED ASSET NOT ON DATA DISKETTE"},
      {"--asset 2 --date 063089", "103 - ASSET HAS BEEN INACTIVATED"},
      {"--asset 1 --date 031484", "115 - DISPOSAL DATE IS PRIOR TO ACQUISITION DATE"},
      {"--asset 1 --date 113085", "176 - DISPOSAL DATE IS PRIOR TO FINAL DEPREC DATE"},
      {"--asset 4 --date 050101", "176 - DISPOSAL DATE IS PRIOR TO FINAL DEPREC DATE"},
      {"--asset 1 --date 063089 --price 100000000", "159 - NUMBER MUST BE < $100 MILLION"},
      {"--asset 1 --date 063089 --recapture 123456789", "159 - NUMBER MUST BE < $100 MILLION"},
      {"--asset 1 --date 133189", "122 - INVALID MONTH"},
      {"--asset 1 --date 063289", "123 - INVALID DAY"},
      {"--asset 1 --date 6/30/89", "--date 6/30/89"},
      {"--asset 1 --date 063089 --price 12,50", "--price 12,50"},
      {"--asset 1 --date 063089 --price 1.2.3", "--price 1.2.3"},
      {"--asset 1 --date 063089 --method SS", "--method SS"},
      {"--asset 1", "--date"},
      {"--asset 1 --date 063089 --clear", "--date"},
  };
  // The cases share one register, which works because a refusal writes nothing. The checks are
  // EXPECTs that print the arguments, so one failing case does not hide the rest.
  for (const Refusal& c : cases) {
    const Outcome r = dispose(c.args);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    // The object is printed as the last step of a disposal, so a refusal leaves standard output
    // empty.
    EXPECT_TRUE(r.out.empty()) << c.args;
    EXPECT_TRUE(files_unchanged()) << c.args;
  }
}

TEST_F(DisposeCommand, AnOldLayoutDisketteIsRefused) {
  Register reg = read_register(folder_.string());
  // A blank flag instead of Y marks the diskette as not converted. The command checks this before
  // it looks at the asset number, so a valid asset and date still end in 152.
  reg.company.set_text(records::company_fields::converted_flag, " ");
  write_register(folder_.string(), reg, true);
  // A fresh snapshot, because the register was just rewritten and files_unchanged() would compare
  // it with the company file from SetUp().
  const std::string master1 = file_text(folder_ / "MASTER1.VLD");
  const Outcome r = dispose("--asset 1 --date 063089");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("152 - VELDAR DATA DISKETTE NOT CONVERTED"), std::string::npos) << r.err;
  EXPECT_EQ(file_text(folder_ / "MASTER1.VLD"), master1);
}

}  // namespace
}  // namespace veldar::tools
