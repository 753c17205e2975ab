// `veldar compute` end to end on declining-balance and modified cost recovery
// books: a register written to a folder, the command run on it in a
// mid-quarter run at December 1993, its JSON lines read back. Amounts worked
// by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

const char* kRegister = R"({
  "company": {"company_name": "DB TEST", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YNNNN",
              "end_of_life_writeoff": "N"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 11090, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5",
                     "total_depreciation": 7120, "last_dep_date": 1292}}},
    {"asset_number": "00002", "acquisition_date": 21090, "status": "A", "property_type": "P",
     "mid_quarter_flag": "M",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5",
                     "total_depreciation": 7660, "last_dep_date": 1292}}},
    {"asset_number": "00003", "acquisition_date": 11090, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 30000, "method_code": "Z", "life_years": " 5",
                     "listed_or_bonus": "A", "total_depreciation": 9110,
                     "last_dep_date": 1292}}},
    {"asset_number": "00004", "acquisition_date": 40193, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "C", "db_percent": 200,
                     "life_years": " 5", "sec179_or_salvage": 1000, "listed_or_bonus": "Y"}}},
    {"asset_number": "00005", "acquisition_date": 31693, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 12000, "method_code": "D", "db_percent": 200,
                     "life_years": " 5"}}},
    {"asset_number": "00006", "acquisition_date": 11090, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "U", "life_years": " 5",
                     "sec179_or_salvage": 1000, "total_depreciation": 1350,
                     "last_dep_date": 1290}}},
    {"asset_number": "00007", "acquisition_date": 21093, "disposal_date": 112093,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5"}}}
  ]
})";

class ComputeDecliningBalance : public RegisterFolderTest {
 protected:
  void SetUp() override { write_register_folder("veldar-compute-db", kRegister); }

  std::vector<Json> run(const std::string& args) const {
    const Ran r = veldar("compute", words(args));
    EXPECT_TRUE(r.succeeded()) << r;
    return json_lines(r.out);
  }
};

TEST_F(ComputeDecliningBalance, MidQuarterRunAtDecember1993) {
  const std::vector<Json> lines = run("--book 1 --as-of 12/93 --mid-quarter");
  ASSERT_EQ(lines.size(), 7u);
  for (const Json& line : lines) EXPECT_EQ(line["skipped"], false) << line["asset_number"];

  // Year 4 of 5-year property from January: 11.52 %, the switch year.
  EXPECT_EQ(lines[0]["ytd"], 1152.0);
  EXPECT_EQ(lines[0]["total"], 8272.0);
  EXPECT_EQ(lines[0]["run"], 1152.0);
  EXPECT_EQ(lines[0]["switch_marker"], "*R");

  // Year 4 from the first quarter: 23.40 % left over the 25.5 months left
  // (36 less the 10.5 of year 1): 2,340 / 25.5 x 12 = 1,101.18.
  EXPECT_EQ(lines[1]["ytd"], 1101.18);
  EXPECT_EQ(lines[1]["total"], 8761.18);

  // The automobile's fourth year, under the caps of 1990, its year:
  // 2,660 + 4,200 + 2,550, then 1,475.
  EXPECT_EQ(lines[2]["ytd"], 1475.0);
  EXPECT_EQ(lines[2]["total"], 10885.0);

  // "C" bought in April 1993 with the 2,000 bonus: 40 % of 8,000 for half
  // a year on top. The run marks the year's acquisitions "M".
  EXPECT_EQ(lines[3]["basis"], 9000.0);
  EXPECT_EQ(lines[3]["basis_marker"], "#");
  EXPECT_EQ(lines[3]["ytd"], 3600.0);
  EXPECT_EQ(lines[3]["mid_quarter_flag_new"], "M");

  // "D" bought on 16 March 1993: April to December, 9/12 of 40 %.
  EXPECT_EQ(lines[4]["ytd"], 3600.0);

  // "U" at 150 % on 9,000: 1,350.00, 2,295.00, 1,606.50, then straight line
  // over 30 months, 3,748.50 / 30 x 12 = 1,499.40 (declining 1,124.55).
  EXPECT_EQ(lines[5]["section179"], 1000.0);
  EXPECT_EQ(lines[5]["ytd"], 1499.4);
  EXPECT_EQ(lines[5]["total"], 6750.9);
  EXPECT_EQ(lines[5]["run"], 5400.9);

  // Bought in quarter 1, sold in quarter 4: 3 x 0.25 x 40 %.
  EXPECT_EQ(lines[6]["disposal_marker"], "*");
  EXPECT_EQ(lines[6]["ytd"], 3000.0);
  EXPECT_EQ(lines[6]["last_dep_date_new"], 1193);
}

TEST_F(ComputeDecliningBalance, WithoutTheConventionTheSaleGetsHalfAYear) {
  const std::vector<Json> lines = run("--book 1 --as-of 12/93");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[6]["ytd"], 2000.0);
  EXPECT_FALSE(lines[6].contains("mid_quarter_flag_new"));
}

}  // namespace
}  // namespace veldar::tools
