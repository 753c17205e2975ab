// The company set-up: a new data diskette with its three files, in the
// data drive or in the company's directory; master files left by a set-up
// that stopped are taken over, master files with assets are not; a company
// changed, its range widened (the master files extended) and the changes
// that the assets on the diskette forbid.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "maintenance/vlmast.h"
#include "maintenance/vlmast_test_support.h"

namespace veldar::maintenance {
namespace {

using records::testing::CompanyBuilder;
using testing::AssetRecords;
using testing::BookFields;
using testing::BookNumber;
using testing::drill_press;
using testing::kHighlight;
using testing::kWarning;
using testing::VlmastTest;
namespace cf = records::company_fields;

// Harbor Light: assets 00001 to 00020, the year ending in June, the IRS,
// internal and GAAP (book 4) books, three captions and the date's, the
// first optional field (BLDG) in use, reports with cents, the end-of-life
// write-off.
constexpr char kHarborLight[] =
    "HARBOR LIGHT SUPPLY CO.{Enter}1{Enter}20{Enter}6{Enter}"
    "{Enter}Y{Enter}GAAP{Enter}Y{Enter}{Enter}"
    "DEPARTMENTSERIAL NOVENDOR{Enter}{Enter}{Enter}{Enter}WARRANTY"
    "BLDG{Enter}Y{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
    "{Enter}Y";

records::CompanyRecord harbor_light() {
  records::CompanyRecord c = CompanyBuilder()
                                 .name("HARBOR LIGHT SUPPLY CO.")
                                 .asset_numbers(1, 20)
                                 .fiscal_year_end_month("06")
                                 .converted_flag("Y")
                                 .cents_flag("N")
                                 .caption(1, "DEPARTMENT")
                                 .caption(2, "SERIAL NO")
                                 .caption(3, "VENDOR")
                                 .custom_date_caption("WARRANTY")
                                 .field_switches("00000000111")
                                 .book_names("GAAP", "")
                                 .books_kept("YYNYN")
                                 .end_of_life_writeoff("Y")
                                 .build();
  c.set_text(cf::caption_optional_field_1, "BLDG");
  return c;
}

// `count` ENTER keys: fields left as they stand.
std::string enters(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "{Enter}";
  return out;
}

std::string blank_records(std::size_t count, bool first) {
  std::string out;
  const AssetRecords blank = AssetRecords::blank();
  for (std::size_t i = 0; i < count; ++i) {
    if (first) {
      out.append(blank.first.bytes().begin(), blank.first.bytes().end());
    } else {
      out.append(blank.second.bytes().begin(), blank.second.bytes().end());
    }
  }
  return out;
}

TEST_F(VlmastTest, ANewDataDisketteGetsItsThreeFiles) {
  pc.keys("").then([&] {
    testing::expect_texts(pc, {{3, 27, "C O M P A N Y   S E T - U P", kHighlight},
                               {4, 24, "N E W   D A T A   D I S K E T T E", kHighlight},
                               {8, 27, "00001", kHighlight},
                               {8, 63, "00100", kHighlight}});
  });
  pc.keys(kHarborLight).then([&] {
    testing::expect_texts(pc,
                          {{24, 17, "Was the information entered correctly (Y/N) ? ", kHighlight}});
  });
  pc.keys("Y").then([&] {
    EXPECT_NE(pc.row_text(9).find("The Data Diskette Has Been Set Up For HARBOR LIGHT SUPPLY CO."),
              std::string::npos);
    EXPECT_NE(pc.row_text(11).find("Asset Numbers 00001 To 00020"), std::string::npos);
  });
  const platform::HandOver h = run("C", "x");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(stored_company(), harbor_light());
  EXPECT_EQ(file("COMPANY1.VLD").size(), 256u);
  EXPECT_EQ(file("MASTER1.VLD"), blank_records(20, true));
  EXPECT_EQ(file("MASTER2.VLD"), blank_records(20, false));
}

TEST_F(VlmastTest, WithACompanyDirectoryTheNewDisketteIsMadeInIt) {
  block = testing::make_block({.data_directory = "HARBOR  "});
  run("C", std::string(kHarborLight) + "Yx");
  const std::filesystem::path folder = data() / "HARBOR";
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(records::testing::stored_company(folder), harbor_light());
  EXPECT_EQ(std::filesystem::file_size(folder / "MASTER1.VLD"), 20u * 320u);
  EXPECT_FALSE(data_file_exists("COMPANY1.VLD"));
}

TEST_F(VlmastTest, ESCLeavesANewDisketteWithoutAFile) {
  const platform::HandOver h = run("C", std::string("ACME{Enter}") + "{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_FALSE(data_file_exists("COMPANY1.VLD"));
  EXPECT_FALSE(data_file_exists("MASTER1.VLD"));
}

// A set-up that stopped before its company record left blank master files:
// they are taken over. Master files that hold an asset are not.
TEST_F(VlmastTest, MasterFilesWithoutACompanyAreTakenOverOnlyWhenBlank) {
  records::testing::write_master_files(data(), {AssetRecords::blank(), AssetRecords::blank()});
  run("C", std::string(kHarborLight) + "Yx");
  EXPECT_EQ(file("MASTER1.VLD"), blank_records(20, true));

  std::filesystem::remove(data() / "COMPANY1.VLD");
  records::testing::write_master_files(data(), {AssetRecords::blank(), drill_press().build()});
  const std::string master1 = file("MASTER1.VLD");
  pc.keys("").then([&] {
    EXPECT_NE(
        pc.row_text(10).find("* * *   343 - DATA DISKETTE HOLDS ASSETS BUT NO COMPANY   * * *"),
        std::string::npos);
    EXPECT_EQ(pc.attribute_at(10, 15), kWarning);
  });
  EXPECT_EQ(run("C", "x").target, "VLMAINT");
  EXPECT_FALSE(data_file_exists("COMPANY1.VLD"));
  EXPECT_EQ(file("MASTER1.VLD"), master1);
}

// The fields of the screen: name, lowest, highest, year-end (4); the books
// kept and the names of books 4 and 5 (7); the six captions and the date's
// (7); the optional fields, each with its answer (8); the two options (2).
constexpr int kFields = 28;
constexpr int kFirstCaption = 11;  // the fields before it

TEST_F(VlmastTest, AChangedCaptionChangesOnlyItsBytesAndLeavesTheMasterFiles) {
  write_files();
  const std::string master1 = file("MASTER1.VLD");
  run("C", enters(kFirstCaption) + "COST CTR{Enter}" + enters(kFields - kFirstCaption - 1) + "Yx");
  records::CompanyRecord expected = company;
  expected.set_text(cf::caption_custom_text_1, "COST CTR");
  EXPECT_EQ(stored_company(), expected);
  EXPECT_EQ(file("MASTER1.VLD"), master1);
}

TEST_F(VlmastTest, AWiderRangeExtendsTheMasterFilesWithBlankPairs) {
  write_files();
  // The highest number from 00250 to 00260: 161 numbers, 161 pairs.
  run("C", enters(2) + "260{Enter}" + enters(kFields - 3) + "Yx");
  EXPECT_EQ(stored_company().high_asset_number(), 260);
  ASSERT_EQ(master_records(), 161u);
  EXPECT_EQ(file("MASTER2.VLD").size(), 161u * 400u);
  EXPECT_EQ(stored(1), assets[0]);
  EXPECT_EQ(stored(2), assets[1]);
  EXPECT_EQ(stored(3), AssetRecords::blank());
  EXPECT_EQ(stored(161), AssetRecords::blank());
}

struct CompanyRefusal {
  const char* name;
  const char* keys;  // from the first field; ends at the refusal
  const char* message;
};

// The two about the assets are judged at the confirmation (the keys run
// to it), the others as their field is left.
const CompanyRefusal kCompanyRefusals[] = {
    {"LowestNumberWithAssets", "{Enter}90{Enter}",
     "* * *   341 - LOWEST NUMBER FIXED: DISKETTE HOLDS ASSETS   * * *"},
    {"AnAssetAboveTheNewHighest", "{Enter}{Enter}100{Enter}",
     "* * *   344 - AN ASSET LIES ABOVE THE NEW HIGHEST NUMBER   * * *"},
    {"LowestAboveHighest", "{Enter}{Enter}50{Enter}",
     "* * *   335 - LOWEST ASSET NUMBER IS ABOVE THE HIGHEST   * * *"},
    {"FiscalYearEnd", "{Enter}{Enter}{Enter}13",
     "* * *   334 - FISCAL YEAR-END MONTH MUST BE 01 TO 12   * * *"},
    {"BookKeptAnswer", "{Enter}{Enter}{Enter}{Enter}X",
     "* * *   112 - PLEASE ENTER  Y  OR  N   * * *"},
};

class CompanyRefusalTest : public VlmastTest,
                           public ::testing::WithParamInterface<CompanyRefusal> {};

TEST_P(CompanyRefusalTest, ShowsItsMessageAndWritesNothing) {
  write_files();
  const std::string company_file = file("COMPANY1.VLD");
  const std::string master1 = file("MASTER1.VLD");
  std::string keys = GetParam().keys;
  const std::string name = GetParam().name;
  if (name == "LowestNumberWithAssets") keys += enters(kFields - 2) + "Y";
  if (name == "AnAssetAboveTheNewHighest") keys += enters(kFields - 3) + "Y";
  const std::string message = GetParam().message;
  pc.keys(keys).then([&] {
    const std::size_t at = pc.row_text(24).find(message);
    ASSERT_NE(at, std::string::npos) << pc.screen_utf8();
    EXPECT_EQ(pc.attribute_at(24, static_cast<int>(at) + 1), kWarning);
    EXPECT_TRUE(sounded(75, 15));
  });
  EXPECT_EQ(run("C", "{Esc}").target, "VLMAINT");
  EXPECT_EQ(file("COMPANY1.VLD"), company_file);
  EXPECT_EQ(file("MASTER1.VLD"), master1);
}

INSTANTIATE_TEST_SUITE_P(Company, CompanyRefusalTest, ::testing::ValuesIn(kCompanyRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Book 4 kept from now on: an asset whose book 4 holds a method the
// catalogue does not know must be put right first.
TEST_F(VlmastTest, ABookNewlyKeptMustPassItsRulesOnEveryAsset) {
  assets[1] = drill_press().book(BookNumber::kBook4, BookFields().method("Q")).build();
  write_files();
  const std::string company_file = file("COMPANY1.VLD");
  pc.keys(enters(8) + "Y" + enters(kFields - 9) + "Y").then([&] {
    EXPECT_NE(pc.row_text(24).find("324 - INVALID DEPRECIATION METHOD"), std::string::npos);
    // Back at book 4's flag.
    testing::expect_texts(pc, {{12, 33, "Y", testing::kReverse}});
  });
  run("C", "{Esc}");
  EXPECT_EQ(file("COMPANY1.VLD"), company_file);
}

}  // namespace
}  // namespace veldar::maintenance
