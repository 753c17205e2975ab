// `veldar project` end to end: a register written to a folder, the command
// run on it, its JSON lines read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// A company whose fiscal year ends in June, keeping the IRS and internal
// books, with the end-of-life write-off.
//  00001 "Z" 5 years and "A" 3 years, 1 January 1988 (fiscal 88, q = 7);
//  00002 disposed "S" of 20 September 1986 (fiscal 87) with an adjustment of
//        03/88, and a "None" internal book;
//  00003 inactive, 00004 leased, 00006 property type "T": not reached;
//  00005 a letter outside the catalogue in the internal book: left out.
const char* kRegister = R"({
  "company": {"company_name": "TEST", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "06", "converted_flag": "Y", "book_kept": "YYNNN",
              "end_of_life_writeoff": "Y"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 10188, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5",
                     "total_depreciation": 5200},
               "2": {"book_cost": 10000, "method_code": "A", "life_years": " 3"}}},
    {"asset_number": "00002", "acquisition_date": 92086, "disposal_date": 30188,
     "disposal_method": "S", "sales_price": 1000, "disposal_flag": "Y", "status": "A",
     "property_type": "P",
     "books": {"1": {"book_cost": 4800, "method_code": "S", "life_years": " 4",
                     "adjustment_date": 388, "adjustment_amount": 300},
               "2": {"book_cost": 4800, "method_code": "N", "sec179_or_salvage": 800}}},
    {"asset_number": "00003", "acquisition_date": 10188, "status": "I", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5"}}},
    {"asset_number": "00004", "acquisition_date": 10188, "status": "A", "property_type": "L",
     "books": {"1": {"book_cost": 100, "method_code": "Z", "life_years": " 5"}}},
    {"asset_number": "00005", "acquisition_date": 10188, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5"},
               "2": {"book_cost": 10000, "method_code": "Q", "life_years": " 5"}}},
    {"asset_number": "00006", "acquisition_date": 10188, "status": "A", "property_type": "T",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5"}}}
  ]
})";

class ProjectCommand : public RegisterFolderTest {
 protected:
  void SetUp() override { write_register_folder("veldar-project", kRegister); }

  Ran run(const std::string& args) const { return veldar("project", words(args)); }
};

// An asset number that is no asset of the register names the reason: 0
// and 21 lie outside the range 1 to 20, 7 within it but on no record the
// register holds (it holds 1 to 6).
TEST(ProjectSelection, AnAssetNotOnTheRegisterIsRefused) {
  const fs::path folder = test_folder("veldar-project-asset");
  fs::remove_all(folder);
  write_register(folder, register_from_json(Json::parse(kRegister)), true);
  const fs::path report = folder / "report.txt";
  for (const bool printed : {false, true}) {
    const Answer answers[] = {
        {"--select asset=0", kRefused,
         "--select asset=0: asset 00000 is below the lowest asset number 00001"},
        {"--select asset=21", kRefused,
         "--select asset=21: asset 00021 is above the highest asset number 00020"},
        {"--select asset=7", kRefused, "--select asset=7: asset 00007 is not on the register"},
        // A number of another diskette.
        {"--select asset=500", kRefused,
         "--select asset=500: asset 00500 is above the highest asset number 00020"},
    };
    for (const Answer& a : answers) {
      std::vector<std::string> args = {"project", folder.string()};
      for (std::string& w : words(a.args)) args.push_back(w);
      if (printed) args.insert(args.end(), {"--report", report.string()});
      EXPECT_TRUE(answered(run_veldar(args), a)) << (printed ? "with --report" : "JSON lines");
      EXPECT_FALSE(fs::exists(report));
    }
  }
  fs::remove_all(folder);
}

// Assets 103 and 116 in the range 101 to 120: the records between hold
// never-used numbers, no assets. Neither the lines nor the report list
// them (no "METHOD None" block dated 2000, no empty asset number).
TEST(ProjectNeverUsedNumbers, AreNoAssets) {
  const fs::path folder = test_folder("veldar-project-unused");
  fs::remove_all(folder);
  write_register(folder, register_from_json(Json::parse(R"({
    "company": {"company_name": "TEST", "low_asset_number": 101, "high_asset_number": 120,
                "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YNNNN"},
    "assets": [
      {"asset_number": "00103", "acquisition_date": 10188, "status": "A", "property_type": "P",
       "books": {"1": {"book_cost": 1000, "method_code": "S", "life_years": " 5"}}},
      {"asset_number": "00116", "acquisition_date": 10189, "status": "A", "property_type": "P",
       "books": {"1": {"book_cost": 2000, "method_code": "S", "life_years": " 5"}}}
    ]
  })")),
                 true);
  const Ran r = run_veldar({"project", folder.string()});
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 2u) << r.out;
  EXPECT_EQ(lines[0]["asset_number"], "00103");
  EXPECT_EQ(lines[1]["asset_number"], "00116");

  const fs::path report = folder / "report.txt";
  const Ran printed = run_veldar({"project", folder.string(), "--report", report.string()});
  ASSERT_TRUE(printed.succeeded()) << printed;
  const std::string text = file_text(report);
  EXPECT_EQ(text.find("None"), std::string::npos) << text;
  EXPECT_NE(text.find("00103"), std::string::npos) << text;
  EXPECT_NE(text.find("00116"), std::string::npos) << text;
  fs::remove_all(folder);
}

void expect_totals(const Json& book, const std::vector<double>& expected) {
  ASSERT_TRUE(book["totals"].is_array());
  ASSERT_EQ(book["totals"].size(), expected.size()) << book.dump();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(book["totals"][i].get<double>(), expected[i], 1e-6) << "year " << i + 1;
  }
}

TEST_F(ProjectCommand, OneLinePerAssetTheWalkReaches) {
  const Ran r = run("");
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 3u);

  // The depreciation already taken is not read. "Z": 6/12 of 4000, then the
  // declining balance, the switch in year 4 (1152 both ways) and the basis in
  // year 6 = L + 1. "A": 25, 38 and 37 per cent, the basis reached in year 3.
  const Json& first = lines[0];
  EXPECT_EQ(first["asset_number"], "00001");
  // 1 January 1988 with a June year-end: the fiscal year to June 1988.
  EXPECT_EQ(first["first_year"], 1988);
  EXPECT_FALSE(first.contains("left_out"));
  ASSERT_EQ(first["books"].size(), 2u);
  EXPECT_EQ(first["books"][0]["book"], 1);
  EXPECT_EQ(first["books"][0]["abbreviation"], "mACRS");
  EXPECT_EQ(first["books"][0]["basis"].get<double>(), 10000.0);
  expect_totals(first["books"][0], {2000, 5200, 7120, 8272, 9424, 10000});
  EXPECT_EQ(first["books"][1]["book"], 2);
  EXPECT_EQ(first["books"][1]["abbreviation"], "ACRS ");
  expect_totals(first["books"][1], {2500, 6300, 10000});

  // Disposed, but projected to the end of its life. September with a June
  // year end: fiscal 87, FM = 10, one less from the 16th: 9/12 of 1200. The
  // adjustment of 03/88 falls in fiscal 88 (June 88 closes it): 2100 + 300,
  // then 3600 and the basis in year 4. The "None" book shows cost - S and
  // year 1 alone.
  const Json& second = lines[1];
  EXPECT_EQ(second["asset_number"], "00002");
  ASSERT_EQ(second["books"].size(), 2u);
  EXPECT_EQ(second["books"][0]["abbreviation"], "S-Sln");
  EXPECT_EQ(second["books"][0]["basis"].get<double>(), 4800.0);
  expect_totals(second["books"][0], {900, 2400, 3600, 4800});
  EXPECT_EQ(second["books"][1]["abbreviation"], "None ");
  EXPECT_EQ(second["books"][1]["basis"].get<double>(), 4000.0);
  expect_totals(second["books"][1], {0});

  EXPECT_EQ(lines[2]["asset_number"], "00005");
  EXPECT_EQ(lines[2]["left_out"], true);
  EXPECT_FALSE(lines[2].contains("books"));
}

// Under the mid-quarter answer January is in the third quarter of a fiscal
// year ending in June (q = 7): R(4000 x .375) = 1500 and FM = 4.5. Year 2:
// 3400 (REM 55.5); year 3: 2040; year 4: 1224 against SL = R(3060 / 31.5 x
// 12) = 1165.71; year 5: SL = R(1836 / 19.5 x 12) = 1129.85 beats 734.40;
// year 6 = L + 1 takes the basis. IRS Publication 946 Table A-4 (third
// quarter, 5 years) has 15.00, 34.00, 20.40, 12.24, 11.30, 7.06 per cent.
// The "A" book has no quarter rule.
TEST_F(ProjectCommand, MidQuarterAnswer) {
  const Ran r = run("--mid-quarter");
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 3u);
  expect_totals(lines[0]["books"][0], {1500, 4900, 6940, 8164, 9293.85, 10000});
  expect_totals(lines[0]["books"][1], {2500, 6300, 10000});
}

TEST_F(ProjectCommand, WritesNothing) {
  std::vector<std::vector<char>> before;
  for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
    before.push_back(file_bytes(folder_ / name));
  }
  const Ran r = run("--mid-quarter");
  ASSERT_TRUE(r.succeeded()) << r;
  std::size_t i = 0;
  for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
    EXPECT_EQ(file_bytes(folder_ / name), before[i++]) << name;
  }
}

TEST_F(ProjectCommand, StandardOutputThatCannotTakeTheLinesFailsTheCommand) {
  const Ran r = veldar("project", {}, {.stdout_to = "/dev/full"});
  ASSERT_FALSE(r.killed()) << r;
  EXPECT_NE(r.exit_code, 0);
  EXPECT_NE(r.err.find("veldar: standard output: not written completely"), std::string::npos) << r;
}

// The law after 1990 in a register with a December year-end, keeping the IRS
// book:
//  00001 a "Z" car of 1 March 1987 under "A": the caps of 1987, and the line
//        as it always was (no allowance key);
//  00002 "Z" of 1 July 2023 with "B" (80 %), cost 10,000 less Section 179
//        2,000: b = 8000, A = 6400, regular on 1600: 320, 512, 307.20, 184.32,
//        184.32, 92.16;
//  00003 "D" at 200 % of 1 January 2024 with "B": no allowance, and why;
//  00004 a 39-year building of 2 January 2020, 500,000, no flag;
//  00005 a "C" car of 2 March 2026, 30,000 at 100 %.
const char* kTaxLawRegister = R"({
  "company": {"company_name": "LAW", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YNNNN",
              "end_of_life_writeoff": "N"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 30187, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 20000, "method_code": "Z", "life_years": " 5",
                     "listed_or_bonus": "A"}}},
    {"asset_number": "00002", "acquisition_date": 70123, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5",
                     "sec179_or_salvage": 2000, "listed_or_bonus": "B"}}},
    {"asset_number": "00003", "acquisition_date": 10124, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "D", "db_percent": 200,
                     "life_years": " 5", "listed_or_bonus": "B"}}},
    {"asset_number": "00004", "acquisition_date": 10220, "status": "A", "property_type": "R",
     "books": {"1": {"book_cost": 500000, "method_code": "Z", "life_years": "39",
                     "life_months": " 0"}}},
    {"asset_number": "00005", "acquisition_date": 30226, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 30000, "method_code": "Z", "life_years": " 5",
                     "listed_or_bonus": "C"}}}
  ]
})";

class ProjectTaxLaw : public RegisterFolderTest {
 protected:
  void SetUp() override { write_register_folder("veldar-project-law", kTaxLawRegister); }
};

TEST_F(ProjectTaxLaw, AllowanceCapsAndTheThirtyNineYearBuilding) {
  const Ran r = veldar("project");
  ASSERT_TRUE(r.succeeded()) << r;
  // The 1987 car: 6/12 of 8000 held to 2560; R(.4 x 17440) = 6976 held to
  // 4100; 5336 to 2450; from the switch in year 4 (4356) 1475 a year until
  // the basis in year 11. Byte for byte the line it always was.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "{\"asset_number\":\"00001\",\"first_year\":1987,\"books\":[{\"book\":1,"
            "\"abbreviation\":\"mACRS\",\"basis\":20000.0,\"totals\":[2560.0,6660.0,9110.0,"
            "10585.0,12060.0,13535.0,15010.0,16485.0,17960.0,19435.0,20000.0]}]}");
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 5u);

  const Json& allowance = lines[1]["books"][0];
  EXPECT_EQ(allowance["basis"].get<double>(), 8000.0);
  expect_totals(allowance, {6720, 7232, 7539.20, 7723.52, 7907.84, 8000});
  EXPECT_EQ(allowance["special_allowance"].get<double>(), 6400.0);
  EXPECT_FALSE(allowance.contains("special_allowance_reason"));

  const Json& refused = lines[2]["books"][0];
  // 4000; R(.4 x 6000) = 2400; 1440; the switch to 1080 in year 4; 10000.
  expect_totals(refused, {4000, 6400, 7840, 8920, 10000});
  EXPECT_EQ(refused["special_allowance"].get<double>(), 0.0);
  EXPECT_NE(refused["special_allowance_reason"].get<std::string>().find("takes no special"),
            std::string::npos);

  // R(500000 / 39) = 12820.51; January: 11.5 / 12 of it, 12286.32; year 39
  // 12286.32 + 38 x 12820.51 = 499465.70; year 40 the basis.
  const Json& building = lines[3]["books"][0];
  ASSERT_EQ(building["totals"].size(), 40u);
  EXPECT_NEAR(building["totals"][0].get<double>(), 12286.32, 1e-6);
  EXPECT_NEAR(building["totals"][38].get<double>(), 499465.70, 1e-6);
  EXPECT_EQ(building["totals"][39].get<double>(), 500000.0);
  EXPECT_FALSE(building.contains("special_allowance"));

  // The car of 2026: 20,300 in year 1, nothing regular left for years 2-6,
  // then 7,160 and the last 2,540.
  const Json& car = lines[4]["books"][0];
  expect_totals(car, {20300, 20300, 20300, 20300, 20300, 20300, 27460, 30000});
  // What of its 30,000 the year-1 cap lets through.
  EXPECT_EQ(car["special_allowance"].get<double>(), 20300.0);
}

// More assets than the command projects at a time (1024): the lines still
// come in the order of the walk, the passed-over assets left out.
class ProjectManyAssets : public RegisterFolderTest {
 protected:
  static constexpr int kAssets = 1250;
  void SetUp() override {
    std::string json = R"({"company": {"company_name": "MANY", "low_asset_number": 1,
        "high_asset_number": 9999, "fiscal_year_end_month": "12", "converted_flag": "Y",
        "book_kept": "YNNNN"}, "assets": [)";
    for (int n = 1; n <= kAssets; ++n) {
      char number[8];
      std::snprintf(number, sizeof number, "%05d", n);
      json += std::string(n > 1 ? "," : "") + R"({"asset_number": ")" + number +
              R"(", "acquisition_date": 10188, "property_type": "P", "status": ")" +
              (n % 7 == 0 ? "I" : "A") +
              R"(", "books": {"1": {"book_cost": 1000, "method_code": "S", "life_years": " 4"}}})";
    }
    json += "]}";
    write_register_folder("veldar-project-many", json.c_str());
  }
};

TEST_F(ProjectManyAssets, LinesInTheOrderOfTheWalk) {
  const Ran r = veldar("project");
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  std::vector<std::string> expected;
  for (int n = 1; n <= kAssets; ++n) {
    if (n % 7 == 0) continue;
    char number[8];
    std::snprintf(number, sizeof number, "%05d", n);
    expected.push_back(number);
  }
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i]["asset_number"], expected[i]) << i;
  }
  // 1000 over four years from January 1988 with a December year-end: 250 a year.
  expect_totals(lines.back()["books"][0], {250, 500, 750, 1000});
}

}  // namespace
}  // namespace veldar::tools
