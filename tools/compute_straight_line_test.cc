// `veldar compute` end to end on straight-line and sum-of-the-years'-digits
// books: a register written to a folder, the command run on it in a
// mid-quarter run at December 1988, its JSON lines read back. Amounts worked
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
  "company": {"company_name": "SL TEST", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YNNNN"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 12087, "status": "A", "property_type": "R",
     "books": {"1": {"book_cost": 100000, "method_code": "Z", "life_years": "27", "life_months": " 6",
                     "total_depreciation": 3484.84, "last_dep_date": 1287}}},
    {"asset_number": "00002", "acquisition_date": 71088, "status": "A", "property_type": "R",
     "books": {"1": {"book_cost": 100000, "method_code": "Z", "life_years": "31", "life_months": " 6"}}},
    {"asset_number": "00003", "acquisition_date": 60188, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "H", "life_years": " 5"}}},
    {"asset_number": "00004", "acquisition_date": 31688, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 12000, "method_code": "S", "life_years": "10"}}},
    {"asset_number": "00005", "acquisition_date": 40187, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 15000, "method_code": "Y", "life_years": " 5",
                     "total_depreciation": 3750, "last_dep_date": 1287}}},
    {"asset_number": "00006", "acquisition_date": 40186, "disposal_date": 51088, "status": "A",
     "property_type": "P",
     "books": {"1": {"book_cost": 15000, "method_code": "X", "life_years": " 5",
                     "total_depreciation": 7000, "last_dep_date": 1287}}},
    {"asset_number": "00007", "acquisition_date": 30186, "disposal_date": 61588, "status": "A",
     "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "M", "life_years": " 5",
                     "total_depreciation": 3000, "last_dep_date": 1287}}},
    {"asset_number": "00008", "acquisition_date": 111088, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "V", "life_years": "10"}}}
  ]
})";

class ComputeStraightLine : public RegisterFolderTest {
 protected:
  void SetUp() override { write_register_folder("veldar-compute-sl", kRegister); }

  std::vector<Json> run(const std::string& args) const {
    const Ran r = veldar("compute", words(args));
    EXPECT_TRUE(r.succeeded()) << r;
    return json_lines(r.out);
  }
};

struct Expected {
  double ytd, total, run;
  const char* disposal_marker;
  int last_run;
};

TEST_F(ComputeStraightLine, EveryAssetOfTheRegister) {
  const std::vector<Json> lines = run("--book 1 --as-of 12/88 --mid-quarter");
  const Expected expected[] = {
      // 27.5 years from January 1987: 3484.84 stored for 1987 (3.485 %),
      // a = 100000 / 27.5 = 3636.36 in 1988.
      {3636.36, 7121.20, 3636.36, " ", 1288},
      // 31.5 years from July 1988: 5.5 months of 3174.60 = 1455.025, the
      // exact half cent down (Table A-7: 1.455 %).
      {1455.02, 1455.02, 1455.02, " ", 1288},
      // "H" over 5 years: half of 2000 whatever the month.
      {1000, 1000, 1000, " ", 1288},
      // "S" from 16 March: 9 months of 1200.
      {900, 900, 900, " ", 1288},
      // "Y" from April 1987: 3 months of 5000 and 9 of 4000.
      {4250, 8000, 4250, " ", 1288},
      // "X" disposed in May 1988: 6 months, within recovery year 2 (4000).
      {2000, 9000, 2000, "*", 588},
      // "M" disposed in June 1988: nothing in the year of disposal.
      {0, 3000, 0, "*", 688},
      // ADS 10 years, November 1988 under the mid-quarter convention: 1.5
      // months of 1000.
      {125, 125, 125, " ", 1288},
  };
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Json& line = lines[i];
    const Expected& e = expected[i];
    SCOPED_TRACE(line["asset_number"].get<std::string>());
    EXPECT_EQ(line["skipped"], false);
    EXPECT_DOUBLE_EQ(line["ytd"].get<double>(), e.ytd);
    EXPECT_DOUBLE_EQ(line["total"].get<double>(), e.total);
    EXPECT_DOUBLE_EQ(line["run"].get<double>(), e.run);
    EXPECT_EQ(line["disposal_marker"], e.disposal_marker);
    EXPECT_EQ(line["last_dep_date_new"], e.last_run);
  }
  // The run marks its own acquisitions for the mid-quarter convention.
  EXPECT_EQ(lines[7]["mid_quarter_flag_new"], "M");
  EXPECT_FALSE(lines[0].contains("mid_quarter_flag_new"));
}

}  // namespace
}  // namespace veldar::tools
