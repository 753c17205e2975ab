// `veldar project` with --select and --report: the selection of the
// reporting menu on the command line, VLLIFE's printout in a file, the
// amounts of the JSON lines in cents, and the failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// Straight line from 01/01/88 under a December year end:
//  00001 10,000 over 7 years: 1,428.57 a year (10000 / 7 rounded), the
//        basis in year 7; location MAIN, class A;
//  00002 12,000 over 5 years: 2,400 a year; location WHSE, class B, vendor SMITH;
//  00003 inactive.
const char* kRegister = R"({
  "company": {"company_name": "TEST CO", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "cents_flag": "N",
              "caption_custom_text_1": "DEPARTMENT", "caption_custom_text_3": "VENDOR",
              "book_kept": "YNNNN"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 10188, "status": "A", "property_type": "P",
     "class_code": "A", "location_code": "MAIN", "description": "LATHE",
     "books": {"1": {"book_cost": 10000, "method_code": "S", "life_years": " 7",
                     "life_months": "00"}}},
    {"asset_number": "00002", "acquisition_date": 10188, "status": "A", "property_type": "P",
     "class_code": "B", "location_code": "WHSE", "description": "FORKLIFT",
     "custom_text_3": "SMITH",
     "books": {"1": {"book_cost": 12000, "method_code": "S", "life_years": " 5",
                     "life_months": "00"}}},
    {"asset_number": "00003", "acquisition_date": 10188, "status": "I", "property_type": "P",
     "class_code": "A", "location_code": "MAIN",
     "books": {"1": {"book_cost": 5000, "method_code": "S", "life_years": " 5"}}}
  ]
})";

class ProjectReport : public RegisterFolderTest {
 protected:
  void SetUp() override { write_register_folder("veldar-project-report", kRegister); }

  // `veldar project FOLDER ARGS MORE --report REPORT`.
  Ran run_report(const std::string& args, std::vector<std::string> more = {}) const {
    std::vector<std::string> all = words(args, std::move(more));
    all.insert(all.end(), {"--report", (folder_ / "report.txt").string()});
    return veldar("project", all);
  }
  std::string report() const { return file_text(folder_ / "report.txt"); }

  std::vector<std::string> numbers(const std::string& args) const {
    const Ran r = veldar("project", words(args));
    EXPECT_TRUE(r.succeeded()) << args << ": " << r;
    std::vector<std::string> out;
    for (const Json& line : json_lines(r.out)) out.push_back(line["asset_number"]);
    return out;
  }
};

TEST_F(ProjectReport, JsonAmountsAreTheCentsTheReportShows) {
  // Year 5 adds 1,428.57 a fifth time: 7,142.85, which the sum in binary
  // floating point misses by a hair.
  const Ran r = veldar("project");
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<double> expected = {1428.57, 2857.14, 4285.71, 5714.28,
                                        7142.85, 8571.42, 10000};
  EXPECT_EQ(lines[0]["books"][0]["totals"].get<std::vector<double>>(), expected);
  EXPECT_EQ(lines[0]["books"][0]["basis"].get<double>(), 10000.0);
}

TEST_F(ProjectReport, SelectionsOfTheReportingMenu) {
  struct Case {
    std::string select;
    std::vector<std::string> numbers;
  };
  const Case cases[] = {
      {"--select all", {"00001", "00002"}},
      {"--select location=WHSE", {"00002"}},
      {"--select class=A", {"00001"}},
      {"--select text3=SMITH", {"00002"}},
      {"--select ten=NONE", {}},
      {"--select asset=2", {"00002"}},
      {"--select asset=00001", {"00001"}},
      // The inactive asset, even by its number (a number of another
      // diskette is refused: ProjectSelection in project_command_test.cc).
      {"--select asset=3", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers(c.select), c.numbers) << c.select;
}

TEST_F(ProjectReport, TheReportIsVllifesPrintout) {
  const Ran ran = run_report("");
  ASSERT_TRUE(ran.succeeded()) << ran;
  const std::string r = report();
  EXPECT_NE(r.find("DEPRECIATION PROJECTION REPORT"), std::string::npos);
  EXPECT_NE(r.find(std::string(50, ' ') + " FOR ALL VELDAR ASSET NUMBERS \r\n"), std::string::npos);
  EXPECT_NE(r.find("00001        A        MAIN          LATHE"), std::string::npos);
  EXPECT_NE(r.find("00002        B        WHSE          FORKLIFT"), std::string::npos);
  EXPECT_EQ(r.find("00003"), std::string::npos);
  // Year 5 of the lathe and of the forklift.
  EXPECT_NE(r.find(" 1992" + std::string(9, ' ') + "      7,142.85\r\n"), std::string::npos);
  EXPECT_NE(r.find(" 1992" + std::string(9, ' ') + "     12,000.00\r\n"), std::string::npos);
  // The report ends with the page eject, a line of its own.
  EXPECT_EQ(r.substr(r.size() - 5), "\f  \r\n");
}

TEST_F(ProjectReport, OneAssetWithTheMidQuarterAnswer) {
  const Ran ran = run_report("--select asset=2 --mid-quarter");
  ASSERT_TRUE(ran.succeeded()) << ran;
  const std::string r = report();
  EXPECT_NE(r.find(std::string(37, ' ') +
                   "FOR VELDAR ASSET NUMBER  00002 - USING MID QUARTER CONVENTION\r\n"),
            std::string::npos);
  EXPECT_EQ(r.find("00001        A"), std::string::npos);
  EXPECT_NE(r.find("00002        B"), std::string::npos);
}

TEST_F(ProjectReport, FailuresExitNonZeroWithAMessage) {
  const Answer answers[] = {
      {"--select shelf=3", kRefused,
       "veldar: --select shelf=3: KIND is ten, location, asset, class or text3 (or all)"},
      {"--select location", kRefused, "veldar: --select location: expected all or KIND=VALUE"},
      {"--select location=WAREHOUSE", kRefused,
       "veldar: --select location=WAREHOUSE: longer than 6"},
      {"--select asset=12x", kRefused,
       "veldar: --select asset=12x: an asset number of up to 5 digits"},
      {"--select ten=A\"B", kRefused,
       "veldar: --select ten=A\"B: a value cannot hold a double quote"},
  };
  for (const Answer& a : answers) EXPECT_TRUE(answered(run_report(a.args), a));
  // Tables in a file that is not there.
  const std::string none = (folder_ / "none.vld").string();
  const Answer no_tables = {"--rate-table-slots 05 --user-tables", kRefused,
                            "veldar: " + none + ": no such VLDRIVE1.VLD"};
  EXPECT_TRUE(answered(run_report(no_tables.args, {none}), no_tables));
  // The tables file named is not made by asking for it.
  EXPECT_FALSE(fs::exists(folder_ / "none.vld"));
  // A report file that cannot be written.
  const std::string unwritable = (folder_ / "no" / "such" / "r.txt").string();
  const Ran r = veldar("project", {"--report", unwritable});
  EXPECT_TRUE(answered(r, {"--report", kRefused, "veldar: " + unwritable + ": cannot be written"}));
}

TEST(ProjectReportConversion, AnUnconvertedDisketteIsRefused) {
  const fs::path folder = test_folder("veldar-project-unconverted");
  fs::remove_all(folder);
  std::string text = kRegister;
  text.replace(text.find("\"converted_flag\": \"Y\""), 21, "\"converted_flag\": \" \"");
  write_register(folder, register_from_json(Json::parse(text)), true);
  const Ran r = run_veldar({"project", folder.string(), "--report", (folder / "r.txt").string()});
  EXPECT_TRUE(answered(r, {"--report", kRefused, "the data diskette is not converted"}));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace veldar::tools
