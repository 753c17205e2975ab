// `veldar quarterly` end to end: registers written to folders, the command
// run on them, its JSON object and the printed report read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// Fiscal year 1988 ending in June: 1,000.00 acquired in August 87, 250.25 in
// November 87, 750.00 in February 88 (an inactive asset) and 3,000.00 in
// June 88; a building, a lease and an asset of June 87 are not counted.
// T = 5,000.25: 19.999 %, 5.005 %, 14.999 % and 59.997 %, that is 20.0, 5.0,
// 15.0 and 60.0, with the warning.
const char* kRegister = R"({
  "company": {"company_name": "TEST", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "06", "converted_flag": "Y", "book_kept": "YNNNN"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 80187, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 1000}, "2": {"book_cost": 8}}},
    {"asset_number": "00002", "acquisition_date": 110587, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 250.25}}},
    {"asset_number": "00003", "acquisition_date": 20188, "status": "I", "property_type": "P",
     "books": {"1": {"book_cost": 750}}},
    {"asset_number": "00004", "acquisition_date": 60188, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 3000}}},
    {"asset_number": "00005", "acquisition_date": 50188, "status": "A", "property_type": "R",
     "books": {"1": {"book_cost": 9999}}},
    {"asset_number": "00006", "acquisition_date": 40188, "status": "A", "property_type": "L",
     "lease_fee": 100},
    {"asset_number": "00007", "acquisition_date": 63087, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 5000}}}
  ]
})";

// Gives each test a register of its own in folder "one", under a test folder emptied before the
// run and removed after it, so files left by an interrupted run cannot be read as input.
class QuarterlyCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_folder("veldar-quarterly");
    fs::remove_all(folder_);
    write_register(folder_ / "one", register_from_json(Json::parse(kRegister)), true);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // `veldar quarterly ARGS` with the folders named relative to the test's folder.
  Ran run(const std::string& args) const {
    // The working directory is folder_, so a folder reads as "one" in the arguments and in the
    // messages: "december/COMPANY1.VLD" can be expected without the path of the test folder.
    return run_veldar(words("quarterly " + args), {.working_directory = folder_});
  }

  fs::path folder_;
};

TEST_F(QuarterlyCommand, TheQuarterSumsAndPercentagesAsJson) {
  const Ran two_digits = run("one --year 88");
  ASSERT_TRUE(two_digits.succeeded()) << two_digits;
  // The total is 1000 + 250.25 + 750 + 3000 = 5000.25; counting the 8 of asset 00001's second book
  // would give 5008.25. The rounded shares, 20 + 5 + 15 + 60, come to 100.0, and the fourth
  // quarter's 60 brings the warning, which the report words as greater than 40%.
  const Json expected = Json::parse(R"({
    "year": 1988, "fiscal_year_end_month": 6,
    "quarters": [{"cost": 1000.0, "percent": 20.0}, {"cost": 250.25, "percent": 5.0},
                 {"cost": 750.0, "percent": 15.0}, {"cost": 3000.0, "percent": 60.0}],
    "total": 5000.25, "total_percent": 100.0, "warning": true})");
  EXPECT_EQ(Json::parse(two_digits.out), expected);
  // A year of four digits has to name the same fiscal year as its last two, 1988 as 88.
  const Ran four_digits = run("one --year 1988");
  ASSERT_TRUE(four_digits.succeeded()) << four_digits;
  EXPECT_EQ(Json::parse(four_digits.out), expected);
}

TEST_F(QuarterlyCommand, FurtherFoldersAccumulateAsFurtherDiskettes) {
  // The copy shares the fiscal year end of "one", without which the two could not be summed. Each
  // cost doubles and so does the total, so the shares stay put: 6000 / 10000.5 is still 59.997 %,
  // given as 60.0.
  fs::copy(folder_ / "one", folder_ / "two");
  const Ran r = run("one two --year 88");
  ASSERT_TRUE(r.succeeded()) << r;
  const Json out = Json::parse(r.out);
  // Exact comparison holds because these sums, 500.5 included, have an exact binary form.
  EXPECT_EQ(out["quarters"][0]["cost"], 2000.0);
  EXPECT_EQ(out["quarters"][1]["cost"], 500.5);
  EXPECT_EQ(out["quarters"][3]["cost"], 6000.0);
  EXPECT_EQ(out["total"], 10000.5);
  EXPECT_EQ(out["quarters"][3]["percent"], 60.0);
}

TEST_F(QuarterlyCommand, ThePrintedReportGoesToTheReportFile) {
  const Ran r = run("one --year 88 --report report.txt");
  ASSERT_TRUE(r.succeeded()) << r;
  const std::string report = file_text(folder_ / "report.txt");
  // Position 0 ties the name to the very start of the report, after 25 spaces.
  EXPECT_EQ(report.find(std::string(25, ' ') + "TEST"), 0u);
  EXPECT_NE(report.find("For Fiscal Year End 06-88\r\n"), std::string::npos);
  EXPECT_NE(
      report.find("     SECOND QUARTER                     250.25                 5.0     \r\n"),
      std::string::npos);
  EXPECT_NE(report.find("GREATER THAN 40% * * *\f"), std::string::npos);
  EXPECT_EQ(Json::parse(r.out)["total"], 5000.25);
}

TEST_F(QuarterlyCommand, RefusesWhatItCannotReport) {
  fs::create_directories(folder_ / "empty");
  // This register is complete in itself: only its year end, month 12 against 6, keeps it from
  // being summed with "one".
  write_register(folder_ / "december", register_from_json(Json::parse(R"({
    "company": {"company_name": "OTHER", "low_asset_number": 1, "high_asset_number": 9,
                "fiscal_year_end_month": "12", "converted_flag": "Y"},
    "assets": []})")),
                 true);
  // The three bad years differ in kind: 2075 is well formed but out of range, 8 has too few
  // digits, and 88x has a character after its digits.
  const Answer answers[] = {
      {"one --year 2075", kRefused, "veldar: --year 2075: outside the years 1950-2049"},
      {"one --year 8", kRefused, "veldar: --year 8: a year YY or YYYY"},
      {"one --year 88x", kRefused, "veldar: --year 88x: a year YY or YYYY"},
      {"empty --year 88", kRefused, "empty: no COMPANY1.VLD"},
      {"one december --year 88", kRefused,
       "december/COMPANY1.VLD: fiscal_year_end_month 12 where one has 6"},
  };
  for (const Answer& a : answers) EXPECT_TRUE(answered(run(a.args), a));
}

}  // namespace
}  // namespace veldar::tools
