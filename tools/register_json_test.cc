/*
 * Checks the register's JSON form against real files. The tests build registers from small
 * documents, write the three files into a folder of their own, in some cases change bytes there
 * directly, and compare what a dump and a second create give back. Others feed in documents that
 * must be refused, or make a write fail part way and check that the folder is unchanged. The byte
 * offsets used rely on asset 103 being record 3.
 */
#include "tools/register_json.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "tools/register_files.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// Reads through the stream buffer because formatted reading would skip blanks, and blanks pad the
// text fields being compared.
std::vector<char> file_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// Gives a test its own folder, named after the process and the test so that runs side by side do
// not meet, and removes it afterwards.
class RegisterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() /
            ("veldar-reg-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base_);
    // A parameterised test's name holds a slash, so more than one level may have to be created.
    fs::create_directories(base_);
  }
  void TearDown() override { fs::remove_all(base_); }

  // create -> dump -> create again, and the two folders' files must be equal.
  void expect_round_trip(const fs::path& first) {
    // The dump goes through text and is parsed again, so the printing of numbers is tested too.
    // The folder passed in must not be base_ / "second", which is overwritten.
    Json dumped = register_to_json(read_register(first));
    fs::path second = base_ / "second";
    write_register(second, register_from_json(Json::parse(dumped.dump())), true);
    for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
      EXPECT_EQ(file_bytes(first / name), file_bytes(second / name)) << name;
    }
  }

  fs::path base_;
};

// Asset 103 with a low number of 101 becomes record 3, after two blank ones. Numbers drop a date's
// leading zero: 10189 is 01/01/89, and the month 1289 is 12/89. The refusal cases step just
// outside the range 101 to 110.
Json minimal_register() {
  return Json::parse(R"({
    "company": {"company_name": "TEST CO", "low_asset_number": 101, "high_asset_number": 110,
                "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YNNNN"},
    "assets": [{"asset_number": "00103", "description": "LATHE", "acquisition_date": 10189,
                "status": "A", "property_type": "P",
                "books": {"1": {"book_cost": 1000.25, "method_code": "Z", "life_years": "5",
                                "life_months": "0", "last_dep_date": 1289}}}]
  })");
}

TEST_F(RegisterTest, SampleRegisterSurvivesDumpAndCreateByteForByte) {
  std::ifstream in(std::string(VELDAR_SOURCE_DIR) + "/data/sample_register.json");
  ASSERT_TRUE(in) << "sample register missing";
  Register reg = register_from_json(Json::parse(in));
  EXPECT_EQ(reg.assets.size(), 13u);
  write_register(base_ / "first", reg, false);
  expect_round_trip(base_ / "first");
}

TEST_F(RegisterTest, AssetsLandAtTheirRecordNumbersWithBlankRecordsBetween) {
  write_register(base_ / "d", register_from_json(minimal_register()), false);
  auto m1 = file_bytes(base_ / "d" / "MASTER1.VLD");
  auto m2 = file_bytes(base_ / "d" / "MASTER2.VLD");
  ASSERT_EQ(m1.size(), 3u * 320);  // asset 103 = record 3 with low 101
  ASSERT_EQ(m2.size(), 3u * 400);
  EXPECT_EQ(std::string(m1.begin() + 640, m1.begin() + 645), "00103");
  // Record 1 is blank: spaces in the text fields, zeros in the numbers.
  EXPECT_EQ(std::string(m1.begin(), m1.begin() + 31), std::string(31, ' '));
  EXPECT_EQ(m1[57], 0);  // acquisition date
  // The eighth byte of an MBF double is its exponent, and an exponent of 0 means the value zero,
  // so one byte is enough.
  EXPECT_EQ(m1[61 + 7], 0);  // IRS cost
  // 1000.25 as an MBF double: 1.0002441... * 2^9 -> exponent byte 138.
  EXPECT_EQ(static_cast<unsigned char>(m1[640 + 61 + 7]), 138);
  auto company = file_bytes(base_ / "d" / "COMPANY1.VLD");
  // The high number 110 and then the low number 101, each as five digits with leading zeros.
  EXPECT_EQ(std::string(company.begin() + 30, company.begin() + 40), "0011000101");
}

TEST_F(RegisterTest, BytesNoNumberCanCarrySurviveAsRawHex) {
  fs::path d = base_ / "odd";
  write_register(d, register_from_json(minimal_register()), false);
  {
    // Opened for reading as well as writing, since writing alone would empty the file.
    std::fstream f(d / "MASTER1.VLD", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(640 + 61);  // IRS cost: set the low fraction bits IEEE cannot hold
    // An MBF double has 55 fraction bits and an IEEE double 52, so the three low bits set by 0x07
    // are the ones lost.
    f.put(0x07);
    f.seekp(640 + 262);  // disposal date: exponent byte 0 with a non-zero fraction
    f.put(0x55);
    f.seekp(640 + 6);  // description: a CP437 character
    f.put(static_cast<char>(0xC9));
    f.seekp(640 + 258);  // custom date 133186: not a date
    const char bad_date[4] = {0x00, static_cast<char>(0x19), static_cast<char>(0x82),
                              static_cast<char>(0x91)};
    f.write(bad_date, 4);
  }
  {
    std::fstream f(d / "MASTER2.VLD", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(800 + 120);  // reserved slots
    f.write("\x01\x02\x03", 3);
    f.seekp(800 + 28 + 4);  // the gap inside book 4's block
    f.put(0x7F);
  }
  {
    std::fstream f(d / "COMPANY1.VLD", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(130);  // unused company bytes
    f.write("ZZ", 2);
  }
  Json dumped = register_to_json(read_register(d));
  EXPECT_TRUE(dumped["company"].contains("raw"));
  EXPECT_TRUE(dumped["assets"][0].contains("raw_master1"));
  EXPECT_TRUE(dumped["assets"][0]["custom_date"].is_null());
  expect_round_trip(d);
}

// A text holding code-page-437 characters is dumped as those characters
// ("£" is code 156, "é" 130), and create takes them back to the same bytes.
TEST_F(RegisterTest, ACodePage437TextIsDumpedAsItsCharacters) {
  fs::path d = base_ / "cp437";
  write_register(d, register_from_json(minimal_register()), false);
  {
    std::fstream f(d / "MASTER1.VLD", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(640 + 266);  // disposal method
    f.put(static_cast<char>(0x9C));
    f.seekp(640 + 6 + 1);  // description: "LATHE" -> "LéTHE"
    f.put(static_cast<char>(0x82));
  }
  const Json dumped = register_to_json(read_register(d));
  EXPECT_EQ(dumped["assets"][0]["disposal_method"], "\u00a3");
  EXPECT_EQ(dumped["assets"][0]["description"], "L\u00e9THE");
  // Without an overlay, the text fields themselves must have carried the characters.
  EXPECT_FALSE(dumped["assets"][0].contains("raw_master1")) << dumped.dump();
  expect_round_trip(d);
}

TEST_F(RegisterTest, TrailingBlankRecordsAndOddAssetNumbersAreKept) {
  Json doc = minimal_register();
  // "X-1" does not lead to a record, so the record number has to be given; 5 leaves record 4
  // blank. The counts below go past the last asset and differ, so the first file ends in three
  // blank records and the second in two.
  doc["assets"].push_back(Json::parse(R"({"record_number": 5, "asset_number": "X-1"})"));
  doc["record_counts"] = {{"master1", 8}, {"master2", 7}};
  fs::path d = base_ / "counts";
  write_register(d, register_from_json(doc), false);
  EXPECT_EQ(fs::file_size(d / "MASTER1.VLD"), 8u * 320);
  EXPECT_EQ(fs::file_size(d / "MASTER2.VLD"), 7u * 400);
  expect_round_trip(d);
}

TEST_F(RegisterTest, LeasedAssetsNameTheirLeaseFields) {
  Json doc = minimal_register();
  doc["assets"].push_back(Json::parse(
      R"({"asset_number": "00104", "property_type": "L", "lease_fee": 250, "lease_term_months": 36})"));
  Register reg = register_from_json(doc);
  const auto& leased = reg.assets.at(4);
  EXPECT_EQ(leased.first.lease_fee(), 250);
  EXPECT_EQ(leased.first.lease_term_months(), 36);
  Json back = asset_to_json(leased, 4, reg.company);
  EXPECT_EQ(back["lease_fee"], 250.0);
  EXPECT_EQ(back["lease_term_months"], 36);
  EXPECT_FALSE(back.contains("book_digits_123"));
  EXPECT_FALSE(back["books"]["1"].contains("book_cost"));
}

struct BadInput {
  const char* name;
  const char* patch;     // JSON merge patch applied to the first asset
  const char* expected;  // part of the message
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class BadRegister : public RegisterTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadRegister, IsRefusedWithAMessageNamingAssetAndFieldAndWritesNothing) {
  Json doc = minimal_register();
  // A merge patch works key by key into nested objects, so adding book 6 leaves book 1 in place
  // and the rest of the asset stays valid.
  doc["assets"][0].merge_patch(Json::parse(GetParam().patch));
  try {
    Register reg = register_from_json(doc);
    write_register(base_ / "never", reg, false);
    FAIL() << "accepted";
  } catch (const RegisterError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(base_ / "never"));
}

// Worked values: 133189 has month 13, 10089 is 01/00/89 with day 0, 1e40 lies above the MBF limit
// of about 1.7e38, and 100 and 111 lie one outside the range. "12A" appears in its message padded
// to five characters. The lease fee is refused because the asset's property type is "P". The last
// argument names the tests; GoogleTest needs such names unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRegister,
    ::testing::Values(
        BadInput{"UnknownField", R"({"colour": "red"})", "asset 00103: unknown field 'colour'"},
        BadInput{"UnknownBookField", R"({"books": {"1": {"cost": 1}}})",
                 "asset 00103, book 1: unknown field 'cost'"},
        BadInput{"BookSix", R"({"books": {"6": {}}})", "'6' is not a book number"},
        BadInput{"TextTooLong", R"({"description": "A DESCRIPTION OF THIRTY CHARS"})",
                 "field description: text of 29 characters is longer than its 25"},
        BadInput{"DoubleOutOfRange", R"({"itc_amount": 1e40})", "field itc_amount"},
        BadInput{"IntegerTooWide", R"({"books": {"2": {"db_percent": 40000}}})",
                 "book 2: field db_percent"},
        BadInput{"MalformedDate", R"({"acquisition_date": 133189})",
                 "field acquisition_date: date 133189"},
        BadInput{"DayZero", R"({"disposal_date": 10089})", "field disposal_date"},
        BadInput{"FractionalDate", R"({"custom_date": 10189.5})", "whole number"},
        BadInput{"MalformedMonth", R"({"books": {"1": {"last_dep_date": 1389}}})",
                 "field last_dep_date: month 1389"},
        BadInput{"BelowRange", R"({"asset_number": "00100"})", "outside this diskette's range"},
        BadInput{"AboveRange", R"({"asset_number": 111})", "outside this diskette's range"},
        BadInput{"NotANumber", R"({"asset_number": "12A"})", "'12A  ' is not a number"},
        BadInput{"TextAsNumber", R"({"status": 1})", "field status: must be a string"},
        BadInput{"LeaseFeeOnOwned", R"({"lease_fee": 10})", "only a leased asset"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegisterTest, DuplicateAssetNumbersAreRefused) {
  Json doc = minimal_register();
  // "103" and "00103" differ as text, so this shows that the comparison goes by number.
  doc["assets"].push_back(Json::parse(R"({"asset_number": "103"})"));
  EXPECT_THROW(
      {
        try {
          register_from_json(doc);
        } catch (const RegisterError& e) {
          EXPECT_NE(std::string(e.what()).find("same number"), std::string::npos);
          // Passed on so that EXPECT_THROW still sees the exception's type after the message was
          // checked.
          throw;
        }
      },
      RegisterError);
}

TEST_F(RegisterTest, ExistingRegisterIsNotReplacedWithoutBeingAsked) {
  Register reg = register_from_json(minimal_register());
  write_register(base_ / "d", reg, false);
  EXPECT_THROW(write_register(base_ / "d", reg, false), RegisterError);
  EXPECT_NO_THROW(write_register(base_ / "d", reg, true));
}

// Takes in each entry of the folder, so a comparison also notices a stray file left beside the
// register.
std::map<std::string, std::vector<char>> folder_contents(const fs::path& folder) {
  std::map<std::string, std::vector<char>> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    out[entry.path().filename().string()] = file_bytes(entry.path());
  }
  return out;
}

// write_register in a child process whose files may not grow past `limit`
// bytes (a write beyond fails as on a full disk); true when it failed with
// a RegisterError.
bool fails_beyond(const fs::path& folder, const Register& reg, rlim_t limit, FileNaming naming) {
  // The size limit applies to a whole process, and a lowered hard limit cannot ordinarily be
  // raised again, so it is set in a child.
  const pid_t child = ::fork();
  if (child == 0) {
    // By default this signal kills the process at the limit; ignored, it lets the write return an
    // error that write_register can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size);
    // Exit code 0 stands for the expected error, 1 for a write that succeeded and 2 for another
    // exception. _exit skips the exit handlers and the buffered output inherited from the test
    // process.
    try {
      write_register(folder, reg, true, naming);
    } catch (const RegisterError&) {
      ::_exit(0);
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(RegisterTest, AFailedWriteLeavesTheFolderAsItWas) {
  // The minimal register: COMPANY1.VLD 256 bytes, MASTER1.VLD 960 (asset 103
  // is record 3), MASTER2.VLD 1200. A limit of 100 bytes fails the first
  // file, one of 1000 the last, after two were written whole.
  const Register older = register_from_json(minimal_register());
  Json doc = minimal_register();
  // The text differs from the older register's, so a replaced MASTER1.VLD would show in the
  // comparison.
  doc["assets"][0]["description"] = "NEWER LATHE";
  const Register newer = register_from_json(doc);
  for (const FileNaming naming : {FileNaming::kUnnamedFirst, FileNaming::kNamedOnly}) {
    for (const rlim_t limit : {100, 1000}) {
      SCOPED_TRACE(testing::Message() << (naming == FileNaming::kNamedOnly ? "named" : "unnamed")
                                      << ", limit " << limit);
      // Over an older register: the folder keeps it, nothing beside it.
      const fs::path folder = base_ / "d";
      fs::remove_all(folder);
      write_register(folder, older, false);
      const auto before = folder_contents(folder);
      EXPECT_TRUE(fails_beyond(folder, newer, limit, naming));
      EXPECT_EQ(folder_contents(folder), before);
      // Into folders that did not exist: they do not exist after.
      fs::remove_all(base_ / "new");
      // Two levels are missing here, so the parent made on the way has to be removed as well.
      EXPECT_TRUE(fails_beyond(base_ / "new" / "deeper", newer, limit, naming));
      EXPECT_FALSE(fs::exists(base_ / "new"));
    }
  }
  // Written whole, the named way too.
  write_register(base_ / "d", newer, true, FileNaming::kNamedOnly);
  // The 11 characters and 14 blanks fill the field's width of 25.
  EXPECT_EQ(read_register(base_ / "d").assets.at(3).first.description(),
            "NEWER LATHE" + std::string(14, ' '));
  EXPECT_EQ(folder_contents(base_ / "d").size(), 3u);
}

}  // namespace
}  // namespace veldar::tools
