// `veldar dispose` end to end: a register written to a folder, the command
// run on it, its JSON object, its refusals and the files it leaves.
#include <gtest/gtest.h>

#include <filesystem>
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

  Ran dispose(const std::string& args) const { return veldar("dispose", words(args)); }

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
  const Ran r = dispose("--asset 1 --date 031486 --method s --price 4000.5 --dry-run");
  ASSERT_TRUE(r.succeeded()) << r;
  EXPECT_EQ(Json::parse(r.out), Json::parse(R"({"asset_number": "00001", "disposal_date": 31486,
      "disposal_method": "S", "sales_price": 4000.5, "itc_recapture_proposed": 2000.0,
      "itc_recapture": 2000.0, "years_held": 1, "recovery_months": 60,
      "already_disposed": false, "written": false})"));
  const Json j = Json::parse(r.out);
  EXPECT_EQ(j["asset_number"], "00001");
  EXPECT_EQ(j["disposal_date"], 31486);
  EXPECT_EQ(j["disposal_method"], "S");
  EXPECT_EQ(j["sales_price"], 4000.5);
  EXPECT_EQ(j["itc_recapture_proposed"], 2000.0);
  EXPECT_EQ(j["itc_recapture"], 2000.0);
  EXPECT_EQ(j["years_held"], 1);
  EXPECT_EQ(j["recovery_months"], 60);
  EXPECT_EQ(j["already_disposed"], false);
  EXPECT_EQ(j["written"], false);
  EXPECT_TRUE(files_unchanged());
}

// A disposal in 2001 of an asset acquired in 1999: after the IRS books'
// 12/00 and the state books' 06/01, two years held (746 days), 60 % of 3,000
// = 1,800.0000715 -> 1,800.00 proposed, 1,750 given instead.
TEST_F(DisposeCommand, WritesTheDisposalOfAnAssetAcquiredIn1999In2001) {
  const Ran r = dispose("--asset 4 --date 070101 --method T --price 9000 --recapture 1750");
  ASSERT_TRUE(r.succeeded()) << r;
  // The method and price as given, 60 months from the IRS book's five years.
  EXPECT_EQ(Json::parse(r.out), Json::parse(R"({"asset_number": "00004", "disposal_date": 70101,
      "disposal_method": "T", "sales_price": 9000.0, "itc_recapture_proposed": 1800.0,
      "itc_recapture": 1750.0, "years_held": 2, "recovery_months": 60,
      "already_disposed": false, "written": true})"));
  const Json j = Json::parse(r.out);
  EXPECT_EQ(j["years_held"], 2);
  EXPECT_EQ(j["itc_recapture_proposed"], 1800.0);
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
  const Ran again = dispose("--asset 4 --date 070101 --recapture 1750");
  ASSERT_TRUE(again.succeeded()) << again;
  EXPECT_EQ(Json::parse(again.out)["written"], false);
  EXPECT_EQ(Json::parse(again.out)["already_disposed"], true);
  EXPECT_EQ(file_text(folder_ / "MASTER1.VLD"), master1);
}

// Without --method and --price the recorded values stand; --clear empties
// the date, proposes nothing and blanks the flag.
TEST_F(DisposeCommand, ClearingADisposal) {
  const Ran r = dispose("--asset 3 --clear");
  ASSERT_TRUE(r.succeeded()) << r;
  // Nothing proposed without a date; 36 months from the IRS book's three
  // years; written, the date being emptied.
  EXPECT_EQ(Json::parse(r.out), Json::parse(R"({"asset_number": "00003", "disposal_date": 0,
      "disposal_method": "S", "sales_price": 800.0, "itc_recapture_proposed": 0.0,
      "itc_recapture": 0.0, "years_held": null, "recovery_months": 36,
      "already_disposed": true, "written": true})"));
  const Json j = Json::parse(r.out);
  EXPECT_EQ(j["disposal_date"], 0);
  EXPECT_EQ(j["disposal_method"], "S");
  EXPECT_EQ(j["sales_price"], 800.0);
  EXPECT_EQ(j["itc_recapture_proposed"], 0.0);
  EXPECT_TRUE(j["years_held"].is_null());
  EXPECT_EQ(j["already_disposed"], true);
  const records::AssetRecords a = asset(3);
  EXPECT_EQ(a.first.disposal_date(), 0);
  EXPECT_EQ(a.first.itc_recapture(), 0);
  EXPECT_EQ(a.second.disposal_flag(), " ");
}

// A recorded price of 9,337.05 is held as 9,337.04999999999927...: without --price
// the command stores it unchanged, not 9,337.04.
TEST_F(DisposeCommand, TheRecordedPriceKeepsItsCents) {
  Register reg = read_register(folder_.string());
  reg.assets.at(1).first.set_sales_price(9337.05);
  write_register(folder_.string(), reg, true);
  const Ran r = dispose("--asset 1 --date 063089");
  ASSERT_TRUE(r.succeeded()) << r;
  EXPECT_EQ(Json::parse(r.out)["sales_price"], 9337.05);
  EXPECT_EQ(asset(1).first.sales_price(), 9337.05);
}

TEST_F(DisposeCommand, RefusalsWriteNothing) {
  const Answer answers[] = {
      {"--asset 0 --date 063089", kRefused, "101 - ASSET NUMBER MUST BE GREATER THAN  0"},
      {"--asset 21 --date 063089", kRefused, "102 - ASSET NUMBER CANNOT EXCEED 00020"},
      // Within the range 1 to 20, but the register holds assets 1 to 4.
      {"--asset 5 --date 063089", kRefused, "118 - REQUESTED ASSET NOT ON DATA DISKETTE"},
      {"--asset 2 --date 063089", kRefused, "103 - ASSET HAS BEEN INACTIVATED"},
      {"--asset 1 --date 031484", kRefused, "115 - DISPOSAL DATE IS PRIOR TO ACQUISITION DATE"},
      {"--asset 1 --date 113085", kRefused, "176 - DISPOSAL DATE IS PRIOR TO FINAL DEPREC DATE"},
      {"--asset 4 --date 050101", kRefused, "176 - DISPOSAL DATE IS PRIOR TO FINAL DEPREC DATE"},
      {"--asset 1 --date 063089 --price 100000000", kRefused,
       "159 - NUMBER MUST BE < $100 MILLION"},
      {"--asset 1 --date 063089 --recapture 123456789", kRefused,
       "159 - NUMBER MUST BE < $100 MILLION"},
      {"--asset 1 --date 133189", kRefused, "122 - INVALID MONTH"},
      {"--asset 1 --date 063289", kRefused, "123 - INVALID DAY"},
      {"--asset 1 --date 6/30/89", kRefused, "veldar: --date 6/30/89: a date of six digits MMDDYY"},
      {"--asset 1 --date 063089 --price 12,50", kRefused,
       "veldar: --price 12,50: an amount of digits with at most one decimal point"},
      {"--asset 1 --date 063089 --price 1.2.3", kRefused,
       "veldar: --price 1.2.3: an amount of digits with at most one decimal point"},
      {"--asset 1 --date 063089 --method SS", kRefused, "veldar: --method SS: one character"},
      {"--asset 1", kRefused, "veldar: give either --date MMDDYY or --clear"},
      {"--asset 1 --date 063089 --clear", kRefused, "veldar: give either --date MMDDYY or --clear"},
  };
  for (const Answer& a : answers) {
    EXPECT_TRUE(answered(dispose(a.args), a));
    EXPECT_TRUE(files_unchanged()) << a.args;
  }
}

// The method as the screen's field leaves it: Enter through a recorded
// "s" stores "S"; a method typed on the command line is a character, "é"
// code 130 of the code page.
TEST_F(DisposeCommand, TheMethodFollowsTheFieldsRule) {
  Register reg = read_register(folder_.string());
  reg.assets.at(3).first.set_disposal_method("s");
  write_register(folder_.string(), reg, true);
  const Ran r = dispose("--asset 3 --date 070189");
  ASSERT_TRUE(r.succeeded()) << r;
  EXPECT_EQ(Json::parse(r.out)["disposal_method"], "S");
  EXPECT_EQ(asset(3).first.disposal_method(), "S");

  const Ran typed = dispose("--asset 3 --date 070189 --method \u00e9");
  ASSERT_TRUE(typed.succeeded()) << typed;
  EXPECT_EQ(Json::parse(typed.out)["disposal_method"], "\u00e9");
  EXPECT_EQ(asset(3).first.disposal_method(), "\x82");
}

// What is not a disposal method is refused, given or recorded, and nothing
// is written: a byte that is no character, a control code.
TEST_F(DisposeCommand, WhatIsNoDisposalMethodIsRefused) {
  Register reg = read_register(folder_.string());
  reg.assets.at(3).first.set_disposal_method("\x01");
  write_register(folder_.string(), reg, true);
  master1_ = file_text(folder_ / "MASTER1.VLD");
  master2_ = file_text(folder_ / "MASTER2.VLD");
  const Answer answers[] = {
      {"--asset 1 --date 063089 --method \xFF", kRefused, "--method \xFF: one character"},
      {"--asset 1 --date 063089 --method \x07", kRefused, "--method \x07: one character"},
      {"--asset 3 --date 070189", kRefused, "disposal_method: code 1 is not a disposal method"},
  };
  for (const Answer& a : answers) {
    EXPECT_TRUE(answered(dispose(a.args), a));
    EXPECT_TRUE(files_unchanged()) << a.args;
  }
}

// A recorded method "£" (code 156 of code page 437) is a method the field
// takes: the disposal is written, the object shows it as its character, and
// the command, having written, succeeds.
TEST_F(DisposeCommand, ACodePage437MethodIsShownAsItsCharacter) {
  Register reg = read_register(folder_.string());
  reg.assets.at(3).first.set_disposal_method("\x9C");
  write_register(folder_.string(), reg, true);
  const Ran r = dispose("--asset 3 --date 070189");
  ASSERT_TRUE(r.succeeded()) << r;
  const Json j = Json::parse(r.out);
  EXPECT_EQ(j["disposal_method"], "\u00a3");
  EXPECT_EQ(j["written"], true);
  EXPECT_EQ(asset(3).first.disposal_date(), 70189);
  EXPECT_EQ(asset(3).first.disposal_method(), "\x9C");
}

// MASTER1.VLD not writable, MASTER2.VLD writable: the disposal writes
// neither part (a disposal flag without its date would be left otherwise),
// and the message gives the system's reason, a refusal of permission.
TEST_F(DisposeCommand, AMasterFileNotWritableWritesNeitherPart) {
  fs::permissions(folder_ / "MASTER1.VLD", fs::perms::owner_read | fs::perms::group_read);
  std::vector<std::string> args = {"dispose", folder_.string()};
  for (const std::string& w : words("--asset 1 --date 063089 --price 500")) args.push_back(w);
  const Ran r = run_veldar_bound_by_permissions(args);
  EXPECT_EQ(r.exit_code, kRefused) << r;
  EXPECT_NE(r.err.find("MASTER1.VLD"), std::string::npos) << r;
  EXPECT_NE(r.err.find("Permission denied"), std::string::npos) << r;
  EXPECT_EQ(r.err.find("Read-only file system"), std::string::npos) << r;
  EXPECT_EQ(r.out, "");
  fs::permissions(folder_ / "MASTER1.VLD", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(files_unchanged());
}

TEST_F(DisposeCommand, AnOldLayoutDisketteIsRefused) {
  Register reg = read_register(folder_.string());
  reg.company.set_text(records::company_fields::converted_flag, " ");
  write_register(folder_.string(), reg, true);
  const std::string master1 = file_text(folder_ / "MASTER1.VLD");
  const Answer refused = {"--asset 1 --date 063089", kRefused,
                          "152 - VELDAR DATA DISKETTE NOT CONVERTED"};
  EXPECT_TRUE(answered(dispose(refused.args), refused));
  EXPECT_EQ(file_text(folder_ / "MASTER1.VLD"), master1);
}

}  // namespace
}  // namespace veldar::tools
