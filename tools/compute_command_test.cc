// `veldar compute` end to end: a register written to a folder, the command
// run on it, its JSON lines read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// Five-year cost recovery of 15 March 1984 on 10000 (1500, 2200, 2100, 2100,
// 2100); the other assets each meet one of the run's skips.
const char* kRegister = R"({
  "company": {"company_name": "TEST", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YYNNN"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 31584, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "A", "life_years": " 5",
                     "total_depreciation": 3700, "last_dep_date": 1285},
               "2": {"book_cost": 10000, "method_code": "D", "life_years": " 5"}}},
    {"asset_number": "00002", "acquisition_date": 31584, "disposal_date": 50186, "status": "A",
     "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "A", "life_years": " 5",
                     "total_depreciation": 3700}}},
    {"asset_number": "00003", "acquisition_date": 31584, "status": "I", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "A", "life_years": " 5"}}},
    {"asset_number": "00004", "acquisition_date": 31584, "status": "A", "property_type": "L",
     "books": {"1": {"book_cost": 100, "method_code": "A", "life_years": " 5"}}},
    {"asset_number": "00005", "acquisition_date": 31584, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "N", "life_years": " 5"}}},
    {"asset_number": "00006", "acquisition_date": 10187, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "A", "life_years": " 5"}}},
    {"asset_number": "00007", "acquisition_date": 31584, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "A", "life_years": " 5",
                     "last_dep_date": 1286}}}
  ]
})";

// SetUp writes kRegister to a folder before each test body, so no test depends on what another
// did. Tests pass run() only the options; the required DIR is left to the base fixture.
class ComputeCommand : public RegisterFolderTest {
 protected:
  void SetUp() override { write_register_folder("veldar-compute", kRegister); }

  Ran run(const std::string& args) const { return veldar("compute", words(args)); }
};

// Skipped assets get a line too, so index i is asset i + 1 and seven assets must give seven lines.
// The size is asserted, not merely expected, because the indexing below would otherwise run past
// the end.
TEST_F(ComputeCommand, OneLinePerAssetInRegisterOrder) {
  const Ran r = run("--book 1 --as-of 12/86");
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 7u);

  const Json& first = lines[0];
  EXPECT_EQ(first["asset_number"], "00001");
  EXPECT_EQ(first["skipped"], false);
  EXPECT_EQ(first["basis"], 10000.0);
  // A marker that is not set is a blank of its full width, never an empty string: one space here,
  // two for switch_marker.
  EXPECT_EQ(first["basis_marker"], " ");
  EXPECT_EQ(first["ytd"], 2100.0);
  // The stored 3,700 is 1,500 for 1984 plus 2,200 for 1985, as last_dep_date 1285 says. The run
  // adds the third year's 2,100, giving 5,800, and run equals ytd because no earlier year is left
  // to catch up.
  EXPECT_EQ(first["total"], 5800.0);
  EXPECT_EQ(first["prior_total"], 3700.0);
  EXPECT_EQ(first["run"], 2100.0);
  EXPECT_EQ(first["section179"], 0.0);
  EXPECT_EQ(first["disposal_marker"], " ");
  EXPECT_EQ(first["switch_marker"], "  ");
  EXPECT_EQ(first["end_of_recovery_marker"], " ");
  EXPECT_EQ(first["under_depreciation_marker"], " ");
  EXPECT_EQ(first["disposal_state"], 0);
  // Dates of this kind are numbers in MMYY form: the register's 1285 moves on to the month of
  // --as-of, December 1986.
  EXPECT_EQ(first["last_dep_date_new"], 1286);

  // Disposed 1 May 1986 in its third year: no year-to-date.
  EXPECT_EQ(lines[1]["ytd"], 0.0);
  // The total stays at the stored 3,700, since the year of disposal adds nothing.
  EXPECT_EQ(lines[1]["total"], 3700.0);
  EXPECT_EQ(lines[1]["disposal_marker"], "*");
  EXPECT_EQ(lines[1]["disposal_state"], 2);

  EXPECT_EQ(lines[2]["skipped"], "inactive");
  EXPECT_EQ(lines[3]["skipped"], "property type not depreciated");
  EXPECT_EQ(lines[4]["skipped"], "no depreciation");
  // The last two skips depend on --as-of, not on a code in the record. Asset 6 is acquired on 1
  // January 1987, one day after the run's end, and asset 7 already carries 1286, the run's own
  // month.
  EXPECT_EQ(lines[5]["skipped"], "not in service");
  EXPECT_EQ(lines[6]["skipped"], "already depreciated");
}

TEST_F(ComputeCommand, DecliningBalanceBookIsComputed) {
  // Book 2 of asset 1 is "D" with no per cent given: nothing declines, so
  // from year 2 straight line is more: 10,000 over the 50 months left after
  // the 10 of 1984, 2,400 a year.
  const Ran r = run("--book 2 --as-of 12/86");
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]["skipped"], false);
  EXPECT_EQ(lines[0]["basis"], 10000.0);
  EXPECT_EQ(lines[0]["ytd"], 2400.0);
  // Book 2 stores no earlier depreciation, so the total shows the years worked from the start:
  // nothing for 1984, then 2,400 each for 1985 and 1986.
  EXPECT_EQ(lines[0]["total"], 4800.0);
  EXPECT_EQ(lines[0]["switch_marker"], "*R");
}

// Compares the company file and both master files byte for byte around a run. The mid-quarter and
// short-year options are given as well, so that a run using them is held to the same rule.
TEST_F(ComputeCommand, WritesNothing) {
  std::vector<std::vector<char>> before;
  for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
    before.push_back(file_bytes(folder_ / name));
  }
  const Ran r = run("--book 1 --as-of 12/86 --mid-quarter --short-year-begin 0786");
  ASSERT_TRUE(r.succeeded()) << r;
  int i = 0;
  for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
    // The index advances with the names, so both loops must list the files in the same order.
    EXPECT_EQ(file_bytes(folder_ / name), before[static_cast<std::size_t>(i++)]) << name;
  }
}

// The refusals come from two places. Book 6 fails the option's range check while the arguments are
// parsed, before the command body starts, hence its different status. The months are refused by
// the command itself, when it builds the run's input and before it opens the folder.
TEST_F(ComputeCommand, BadArgumentsFail) {
  const Answer answers[] = {
      {"--book 1 --as-of 13/86", kRefused, "veldar: --as-of 13/86: not a month MM/YY or MM/YYYY"},
      {"--book 6 --as-of 12/86", kValueRefused, "--book: Value 6 not in range 1 to 5"},
      {"--book 1 --as-of 12/86 --short-year-begin 1386", kRefused,
       "veldar: --short-year-begin 1386: not a month MMYY or MMYYYY"},
  };
  for (const Answer& a : answers) EXPECT_TRUE(answered(run(a.args), a));
}

// 5-year modified cost recovery of 10,000 placed in service 15 January 2005
// and 15 January 1999.
const char* kCenturyRegister = R"({
  "company": {"company_name": "TEST", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YNNNN"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 11505, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5"}}},
    {"asset_number": "00002", "acquisition_date": 11599, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5"}}}
  ]
})";

// Neither asset stores any depreciation or last-run date, so every total below is worked out from
// the acquisition date, and a year read into the wrong century shows at once in the amounts or the
// skip.
class ComputeAcrossTheCentury : public RegisterFolderTest {
 protected:
  void SetUp() override { write_register_folder("veldar-compute-years", kCenturyRegister); }
};

TEST_F(ComputeAcrossTheCentury, YearsReadThroughTheWindow) {
  // 12/05: the first year of the 2005 asset (Table A-1, 20 per cent); the
  // 1999 asset is past its six years.
  Ran r = veldar("compute", words("--book 1 --as-of 12/05"));
  ASSERT_TRUE(r.succeeded()) << r;
  std::vector<Json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["ytd"], 2000.0);
  EXPECT_EQ(lines[0]["total"], 2000.0);
  EXPECT_EQ(lines[0]["last_dep_date_new"], 1205);
  // Five-year property spreads over six calendar years because the first counts as a half: 1999 to
  // 2004. By 2005 the whole cost is written off.
  EXPECT_EQ(lines[1]["total"], 10000.0);
  // A four-digit year is 2026, not 2020: both in service, both written off.
  r = veldar("compute", words("--book 1 --as-of 12/2026"));
  ASSERT_TRUE(r.succeeded()) << r;
  lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["skipped"], false);
  EXPECT_EQ(lines[1]["total"], 10000.0);
  // Only two digits of the year are kept in the new date, so 12/2026 becomes 1226. Taking the
  // first two digits of 2026 instead would give 1220.
  EXPECT_EQ(lines[1]["last_dep_date_new"], 1226);
  // Outside the window: refused.
  const Answer outside = {"--book 1 --as-of 12/2075", kRefused,
                          "veldar: --as-of 12/2075: the year 2075 is outside 1950-2049"};
  EXPECT_TRUE(answered(veldar("compute", words(outside.args)), outside));
}

TEST_F(ComputeAcrossTheCentury, ShortYearProratesTheYear) {
  // 07/05 to 12/05, six months: the first year's 2,000.00 x 6/12; written
  // with a four-digit year as well.
  for (const char* begin : {"0705", "072005"}) {
    // The month goes in as a separate last word, which makes it the value of --short-year-begin.
    // Both spellings must lead to the same amounts.
    const Ran r = veldar("compute", words("--book 1 --as-of 12/05 --short-year-begin", {begin}));
    ASSERT_TRUE(r.succeeded()) << begin << ": " << r;
    const std::vector<Json> lines = json_lines(r.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["ytd"], 1000.0) << begin;
    // 2005 is the asset's first year, so there is nothing earlier to add and the total equals the
    // year's amount.
    EXPECT_EQ(lines[0]["total"], 1000.0) << begin;
  }
  // A short year VLPREC would refuse (211: not before the ending month).
  const Answer refused = {
      "--book 1 --as-of 12/05 --short-year-begin 0106", kRefused,
      "veldar: --short-year-begin 0106: the ending month 12/05 is not after it"};
  // 0106 is a valid month, January 2006, so it passes the month check and is refused only on
  // comparison with the ending month.
  EXPECT_TRUE(answered(veldar("compute", words(refused.args)), refused));
}

TEST_F(ComputeAcrossTheCentury, PivotOfTheInstallation) {
  // An installation with century_pivot 20 reads 26 as 1926: nothing in
  // service yet.
  const fs::path install = folder_ / "install";
  // Opening an output stream does not create missing folders, so the folder has to exist before
  // INSTALL.CFG is written.
  fs::create_directories(install);
  // The stream is a temporary, closed at the end of this statement, so the text is on file before
  // the command reads it.
  std::ofstream(install / "INSTALL.CFG") << "century_pivot = 20\n";
  const Ran r = veldar("compute", words("--book 1 --as-of 12/26 --install", {install.string()}));
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 2u);
  // The assets still read as 2005 and 1999 under this pivot, both later than 1926. With the
  // default window the same 12/26 would be 2026 and neither would be skipped.
  EXPECT_EQ(lines[0]["skipped"], "not in service");
  EXPECT_EQ(lines[1]["skipped"], "not in service");
}

// A book the company does not keep names the reason, rather than a line
// "method not in catalogue" for every asset.
TEST(ComputeBooks, ABookTheCompanyDoesNotKeepIsRefused) {
  // A plain TEST has no fixture, so this one makes, fills and removes its own folder.
  const fs::path folder = test_folder("veldar-compute-book");
  // Clears whatever an interrupted earlier run may have left, so that the register starts from an
  // empty place.
  fs::remove_all(folder);
  // Position n of book_kept stands for book n: YNYNN keeps books 1 and 3 only.
  write_register(folder, register_from_json(Json::parse(R"({
    "company": {"company_name": "TEST", "low_asset_number": 1, "high_asset_number": 20,
                "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YNYNN"},
    "assets": [{"asset_number": "00001", "acquisition_date": 10188, "status": "A",
                "property_type": "P",
                "books": {"1": {"book_cost": 1000, "method_code": "S", "life_years": " 5"}}}]
  })")),
                 true);
  // Books 2 and 4 lie within 1 to 5, so the option check lets them through. The refusal comes once
  // the company record has been read, before any asset line is written.
  const Answer answers[] = {
      {"--book 2 --as-of 12/89", kRefused,
       "--book 2: the company does not keep book 2 (book_kept YNYNN)"},
      {"--book 4 --as-of 12/89", kRefused,
       "--book 4: the company does not keep book 4 (book_kept YNYNN)"},
  };
  for (const Answer& a : answers) {
    std::vector<std::string> args = {"compute", folder.string()};
    for (std::string& w : words(a.args)) args.push_back(w);
    EXPECT_TRUE(answered(run_veldar(args), a));
  }
  // Book 3 is kept, though the asset has no entry for it. Only success is checked here, not the
  // line's content.
  const Ran kept = run_veldar({"compute", folder.string(), "--book", "3", "--as-of", "12/89"});
  EXPECT_TRUE(kept.succeeded()) << kept;
  // The checks above are EXPECTs, which do not return on failure, so a failed one still reaches
  // this removal.
  fs::remove_all(folder);
}

}  // namespace
}  // namespace veldar::tools
