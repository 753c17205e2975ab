// `veldar project --install INST` takes the user rate tables the projection
// program would load on that installation: the lengths of INSTALL.CFG and
// the rates of its program diskette's VLDRIVE1.VLD; a rate that is not
// there is 0, and the asset is listed all the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/records/fields.h"
#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// 00001: 10,000 on 1 January 1988, its IRS book on user table 1 (method "0").
const char* kRegister = R"({
  "company": {"company_name": "TEST", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YNNNN"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 10188, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "0", "life_years": " 5"}}}
  ]
})";

class ProjectInstallationTables : public RegisterFolderTest {
 protected:
  void SetUp() override {
    write_register_folder("veldar-project-tables", kRegister);
    install_ = folder_.string() + "-install";
    fs::remove_all(install_);
    fs::create_directories(install_ / "programs");
    fs::create_directories(install_ / "data");
    // Table 1 of five years.
    std::ofstream(install_ / "INSTALL.CFG")
        << "drive.A = programs\ndrive.B = data\nrate_table.1 = 5\n";
  }
  void TearDown() override {
    fs::remove_all(install_);
    RegisterFolderTest::TearDown();
  }

  // VLDRIVE1.VLD with table 1 at 20 % a year: its years in record 4 (2 x 1
  // + 2), each rate a single of 20000 (x 0.00001 = 0.2).
  void write_tables() const {
    std::string file(5 * 128, '\0');
    for (int year = 1; year <= 5; ++year) {
      std::vector<std::uint8_t> bytes(4, 0);
      records::set_single(bytes, 0, 20000);
      std::copy(bytes.begin(), bytes.end(), file.begin() + 3 * 128 + 4 * (year - 1));
    }
    std::ofstream(install_ / "programs" / "VLDRIVE1.VLD", std::ios::binary) << file;
  }

  Ran project(std::vector<std::string> more = {}) const {
    std::vector<std::string> args = {"--install", install_.string()};
    args.insert(args.end(), more.begin(), more.end());
    return veldar("project", args);
  }

  fs::path install_;
};

// 20 % of 10,000 a year: 2,000, 4,000, ... 10,000 at the end of 1992.
TEST_F(ProjectInstallationTables, TheInstallationsTablesAreLoaded) {
  write_tables();
  const Ran r = project();
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 1u) << r.out;
  EXPECT_FALSE(lines[0].contains("left_out")) << r.out;
  ASSERT_EQ(lines[0]["books"].size(), 1u) << r.out;
  const Json& totals = lines[0]["books"][0]["totals"];
  ASSERT_GE(totals.size(), 5u) << r.out;
  for (int year = 1; year <= 5; ++year) {
    EXPECT_DOUBLE_EQ(totals[year - 1].get<double>(), 2000.0 * year) << "year " << year;
  }

  const fs::path report = folder_.parent_path() / (folder_.filename().string() + "-report.txt");
  const Ran printed = project({"--report", report.string()});
  ASSERT_TRUE(printed.succeeded()) << printed;
  EXPECT_NE(file_text(report).find("00001"), std::string::npos) << file_text(report);
  fs::remove(report);
}

// No VLDRIVE1.VLD on the installation's program diskette: the table's rates
// are 0, and the asset is listed with nothing depreciated.
TEST_F(ProjectInstallationTables, MissingRatesAreZeroAndTheAssetIsListed) {
  const Ran r = project();
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 1u) << r.out;
  EXPECT_FALSE(lines[0].contains("left_out")) << r.out;
  ASSERT_EQ(lines[0]["books"].size(), 1u) << r.out;
  for (const Json& total : lines[0]["books"][0]["totals"]) EXPECT_EQ(total.get<double>(), 0);

  const fs::path report = folder_.parent_path() / (folder_.filename().string() + "-report.txt");
  const Ran printed = project({"--report", report.string()});
  ASSERT_TRUE(printed.succeeded()) << printed;
  EXPECT_NE(file_text(report).find("00001"), std::string::npos) << file_text(report);
  fs::remove(report);
  EXPECT_FALSE(fs::exists(install_ / "programs" / "VLDRIVE1.VLD"));
}

}  // namespace
}  // namespace veldar::tools
