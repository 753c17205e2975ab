// `veldar compute` on a register of today's assets: the special allowance
// on its own, and why a book that asks for it takes none; books of the old
// codes keep their lines as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

// A calendar-year company of 2024: a laptop (5-year "Z", "B": 60 %), a
// rental building that asks for the allowance (27.5 years, none), a
// workstation at an elected 30 %, furniture with no flag, and a warehouse
// of 39 years.
const char* kRegister = R"({
  "company": {"company_name": "TODAY", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YNNNN"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 31524, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 3000, "method_code": "Z", "life_years": " 5",
                     "listed_or_bonus": "B"}}},
    {"asset_number": "00002", "acquisition_date": 70124, "status": "A", "property_type": "R",
     "books": {"1": {"book_cost": 275000, "method_code": "Z", "life_years": "27",
                     "life_months": " 6", "listed_or_bonus": "B"}}},
    {"asset_number": "00003", "acquisition_date": 60124, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 7",
                     "listed_or_bonus": "3"}}},
    {"asset_number": "00004", "acquisition_date": 60124, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 7000, "method_code": "Z", "life_years": " 7"}}},
    {"asset_number": "00005", "acquisition_date": 11524, "status": "A", "property_type": "R",
     "books": {"1": {"book_cost": 390000, "method_code": "Z", "life_years": "39"}}}
  ]
})";

class ComputeTaxLaw : public RegisterFolderTest {
 protected:
  void SetUp() override { write_register_folder("veldar-compute-law", kRegister); }
};

TEST_F(ComputeTaxLaw, TheSpecialAllowanceOnItsOwnAndWhyNot) {
  const Ran r = veldar("compute", words("--book 1 --as-of 12/24"));
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 5u);
  // 60 % of 3,000 is 1,800; 20 % of the 1,200 left for the half year, 240.
  EXPECT_EQ(lines[0]["special_allowance"], 1800.0);
  EXPECT_EQ(lines[0]["ytd"], 2040.0);
  EXPECT_FALSE(lines[0].contains("special_allowance_reason"));
  // The building asked and takes none: 10,000 a year (275,000 / 27.5), of
  // which July to December less half a month, 5.5 / 12: 4,583.33.
  EXPECT_EQ(lines[1]["special_allowance"], 0.0);
  EXPECT_NE(lines[1]["special_allowance_reason"].get<std::string>().find("over 20 years"),
            std::string::npos);
  EXPECT_EQ(lines[1]["ytd"], 4583.33);
  // 30 % of 10,000 is 3,000; 7,000 at 2/7 for the half year: 1,000.
  EXPECT_EQ(lines[2]["special_allowance"], 3000.0);
  EXPECT_EQ(lines[2]["ytd"], 4000.0);
  // No flag: no field, the line as it always was (7,000 at 1/7: 1,000).
  EXPECT_FALSE(lines[3].contains("special_allowance"));
  EXPECT_EQ(lines[3]["ytd"], 1000.0);
  // The warehouse: 10,000 a year, January counting half: 9,583.33.
  EXPECT_EQ(lines[4]["skipped"], false);
  EXPECT_EQ(lines[4]["ytd"], 9583.33);
  EXPECT_FALSE(lines[4].contains("special_allowance"));
}

}  // namespace
}  // namespace veldar::tools
