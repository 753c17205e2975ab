// `veldar depreciate` end to end: a register written to a folder, the command
// run on it, the report file and the master files read back; the final run
// compared with the same run of the program driven by keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/platform/permission_test_support.h"
#include "common/platform/scripted_machine.h"
#include "deprun/vldeprec/vldeprec.h"
#include "outside/dispatcher.h"
#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// Straight line over 5 years on 12000 from 01/01/88: 2400 a year; a second
// asset of another class, and a third already depreciated through 12/89.
const char* kRegister = R"({
  "company": {"company_name": "TEST", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "cents_flag": "N",
              "book_kept": "YNNNN"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 10188, "status": "A", "property_type": "P",
     "class_code": "A",
     "books": {"1": {"book_cost": 12000, "method_code": "S", "life_years": " 5",
                     "life_months": "00"}}},
    {"asset_number": "00002", "acquisition_date": 10188, "status": "A", "property_type": "P",
     "class_code": "B",
     "books": {"1": {"book_cost": 6000, "method_code": "S", "life_years": " 5",
                     "life_months": "00"}}},
    {"asset_number": "00003", "acquisition_date": 10188, "status": "A", "property_type": "P",
     "class_code": "A",
     "books": {"1": {"book_cost": 6000, "method_code": "S", "life_years": " 5",
                     "life_months": "00", "last_dep_date": 1289}}}
  ]
})";

class DepreciateCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_folder("veldar-depreciate");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    write_register(folder_ / "data", register_from_json(Json::parse(kRegister)), true);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // `veldar depreciate DATA ARGS MORE --report REPORT`.
  Ran run(const std::string& args, std::vector<std::string> more = {}) const {
    std::vector<std::string> all = words("depreciate", {(folder_ / "data").string()});
    for (std::string& w : words(args, std::move(more))) all.push_back(std::move(w));
    all.insert(all.end(), {"--report", (folder_ / "report.txt").string()});
    return run_veldar(all);
  }
  std::string report() const { return file_text(folder_ / "report.txt"); }

  fs::path folder_;
};

TEST_F(DepreciateCommand, TrialRunPrintsTheReportAndWritesNothing) {
  const std::string m1 = file_text(folder_ / "data" / "MASTER1.VLD");
  const std::string m2 = file_text(folder_ / "data" / "MASTER2.VLD");
  const Ran ran = run("--book 1 --as-of 12/89");
  EXPECT_TRUE(ran.succeeded()) << ran;
  EXPECT_EQ(file_text(folder_ / "data" / "MASTER1.VLD"), m1);
  EXPECT_EQ(file_text(folder_ / "data" / "MASTER2.VLD"), m2);
  const std::string r = report();
  EXPECT_NE(r.find("TRIAL DEPRECIATION EXPENSE REPORT"), std::string::npos);
  EXPECT_NE(r.find("00001           01/01/88     12000.00 S-SLn"), std::string::npos);
  EXPECT_EQ(r.find("00003 "), std::string::npos);
  // 4800 + 2400 run depreciation (the second asset is half the first).
  EXPECT_NE(r.find("GRAND TOTALS:       2     18000.00"), std::string::npos);
}

TEST_F(DepreciateCommand, SelectionNarrowsTheRun) {
  const Ran ran = run("--book 1 --as-of 12/89 --select class=B");
  EXPECT_TRUE(ran.succeeded()) << ran;
  const std::string r = report();
  EXPECT_EQ(r.find("00001 "), std::string::npos);
  EXPECT_NE(r.find("00002 "), std::string::npos);
  EXPECT_NE(r.find("FOR "), std::string::npos);
}

TEST_F(DepreciateCommand, FinalRunWritesWhatTheInteractiveRunWrites) {
  // The same run driven by keys on a copy of the register.
  const fs::path copy = folder_ / "copy";
  fs::copy(folder_ / "data", copy);
  {
    platform::ScriptedMachine pc;
    pc.map_drive('A', copy);
    pc.map_drive('B', copy);
    records::SharedVariables shared(records::SharedVariables::kRunCount, records::HandOffBlock([] {
                                      std::string b(200, ' ');
                                      b.replace(1, 2, "B:");
                                      b.replace(6, 1, "\f");
                                      b.replace(13, 16, "0700151200140607");
                                      b.replace(29, 1, "Y");
                                      b.replace(58, 72, std::string(72, '0'));
                                      b.replace(182, 5, "LPT1:");
                                      return b;
                                    }()));
    using S = records::SharedVariables;
    shared.set(S::kMidQuarterCode, "N");
    shared.set(S::kOutputCode, "P");
    shared.set(S::kRunType, "F");
    shared.set(S::kBookCode, "1");
    shared.set(S::kSelectionMethod, "1");
    shared.set(S::kSelectionTitle, "FOR ALL CLASSIFICATIONS");
    shared.set(S::kSelectClass, " ");
    shared.set(S::kEndingDateText, "12/89");
    pc.keys("Nxx");
    deprun::vldeprec::Vldeprec program(pc, shared);
    ASSERT_EQ(program.run().target, "VLPREC");
  }
  const Ran r = run("--book 1 --as-of 12/89 --final");
  EXPECT_TRUE(r.succeeded()) << r;
  EXPECT_EQ(file_text(folder_ / "data" / "MASTER1.VLD"), file_text(copy / "MASTER1.VLD"));
  EXPECT_EQ(file_text(folder_ / "data" / "MASTER2.VLD"), file_text(copy / "MASTER2.VLD"));
  EXPECT_NE(file_text(folder_ / "data" / "MASTER1.VLD"),
            file_text(folder_ / "data" / "COMPANY1.VLD"));
  EXPECT_NE(report().find("FINAL DEPRECIATION EXPENSE REPORT"), std::string::npos);
}

TEST_F(DepreciateCommand, TheSuiteRunsVldeprecAndHandsBackToTheSelection) {
  // VLDEPREC from the suite's registry; the program diskette in drive A
  // holds VLPREC.EXE for the hand-over test.
  const fs::path programs = folder_ / "programs";
  fs::create_directories(programs);
  std::ofstream(programs / "VLPREC.EXE") << "M";
  platform::ScriptedMachine pc;
  pc.map_drive('A', programs);
  pc.map_drive('B', folder_ / "data");
  std::string b(200, ' ');
  b.replace(1, 2, "B:");
  b.replace(6, 1, "\f");
  b.replace(13, 16, "0700151200140607");
  b.replace(29, 1, "Y");
  b.replace(58, 72, std::string(72, '0'));
  b.replace(182, 5, "LPT1:");
  using S = records::SharedVariables;
  S shared(S::kRunCount, records::HandOffBlock(b));
  shared.set(S::kOutputCode, "P");
  shared.set(S::kRunType, "T");
  shared.set(S::kBookCode, "1");
  shared.set(S::kSelectionMethod, "1");
  shared.set(S::kSelectClass, " ");
  shared.set(S::kEndingDateText, "12/89");
  pc.keys("Nxx");
  const outside::ProgramRegistry registry = outside::suite_programs();
  // Stopping before VLPREC keeps the dispatcher from starting the selection program, for which the
  // script has no keys.
  outside::Dispatcher dispatcher(pc, registry, {.stop_before = {"VLPREC"}});
  const outside::DispatchResult result = dispatcher.run("VLDEPREC", shared);
  // The trail names the programs that ran, so VLPREC is missing from it and appears as last_target
  // instead.
  EXPECT_EQ(result.trail, std::vector<std::string>{"VLDEPREC"});
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.last_target, "VLPREC");
  EXPECT_EQ(result.shared, shared);  // handed back as received
  EXPECT_NE(pc.printer_output().find("GRAND TOTALS:       2"), std::string::npos);
}

TEST_F(DepreciateCommand, FourDigitYearsAndTheWindow) {
  // 12/1989 is the run of 12/89, headed as VLPREC hands it over.
  Ran r = run("--book 1 --as-of 12/1989");
  EXPECT_TRUE(r.succeeded()) << r;
  EXPECT_NE(report().find("AS OF 12/89  FY=12"), std::string::npos);
  EXPECT_NE(report().find("     2400.00      4800.00      2400.00     4800.00"), std::string::npos);
  // A year the window does not read is refused with its range.
  const Answer outside = {"--book 1 --as-of 12/2075", kRefused,
                          "veldar: --as-of 12/2075: the year 2075 is outside 1950-2049"};
  EXPECT_TRUE(answered(run(outside.args), outside));
  // An installation with century_pivot 89 reads the acquisitions of 88 as
  // 2088, after the run of 12/89: nothing is in service, no amount printed.
  fs::create_directories(folder_ / "install");
  std::ofstream(folder_ / "install" / "INSTALL.CFG") << "century_pivot = 89\n";
  r = run("--book 1 --as-of 12/89 --install", {(folder_ / "install").string()});
  EXPECT_TRUE(r.succeeded()) << r;
  EXPECT_EQ(report().find("2400.00"), std::string::npos);
}

TEST_F(DepreciateCommand, ShortYearRunProratesAndSaysSo) {
  // 07/89 to 12/89: asset 1's 1989 amount 2,400 x 6/12 after the 2,400 of
  // 1988: prior 2400, run 3600, year-to-date 1200, total 3600.
  const Ran r = run("--book 1 --as-of 12/89 --short-year-begin 0789");
  EXPECT_TRUE(r.succeeded()) << r;
  EXPECT_NE(report().find("AS OF 12/89  FY=12  SHORT YEAR 07/89 TO 12/89"), std::string::npos);
  EXPECT_NE(report().find("     2400.00      3600.00      1200.00     3600.00"), std::string::npos)
      << report();
}

TEST_F(DepreciateCommand, FailuresExitNonZeroWithAMessage) {
  const Answer answers[] = {
      {"--book 1 --as-of 13/89", kRefused, "veldar: --as-of 13/89: not a month MM/YY or MM/YYYY"},
      {"--book 1 --as-of 12/89 --select colour=red", kRefused,
       "veldar: --select colour=red: KIND is class, location, ten, asset or twenty"},
  };
  for (const Answer& a : answers) EXPECT_TRUE(answered(run(a.args), a));
}

class DepreciateCommandPermissionTest : public DepreciateCommand {};

TEST_F(DepreciateCommandPermissionTest, AFinalRunOnAWriteProtectedRegisterIsRefused) {
  VELDAR_SKIP_WHERE_PERMISSIONS_DO_NOT_HOLD();
  fs::permissions(folder_ / "data" / "MASTER1.VLD", fs::perms::owner_read | fs::perms::group_read);
  // DOS error 70: the write-protected diskette.
  const Answer protected_register = {"--book 1 --as-of 12/89 --final", kRefused,
                                     "VLDEPREC stopped with error 70"};
  EXPECT_TRUE(answered(run(protected_register.args), protected_register));
}

// An asset number that is no asset of the register names the reason and
// writes no report: 0 and 21 lie outside the range 1 to 20, 7 within it
// but on no record the register holds (it holds 1 to 3).
TEST_F(DepreciateCommand, AnAssetNotOnTheRegisterIsRefused) {
  const Answer answers[] = {
      {"--book 1 --as-of 12/89 --select asset=0", kRefused,
       "--select asset=0: asset 00000 is below the lowest asset number 00001"},
      {"--book 1 --as-of 12/89 --select asset=21", kRefused,
       "--select asset=21: asset 00021 is above the highest asset number 00020"},
      {"--book 1 --as-of 12/89 --select asset=7", kRefused,
       "--select asset=7: asset 00007 is not on the register"},
  };
  for (const Answer& a : answers) {
    EXPECT_TRUE(answered(run(a.args), a));
    EXPECT_FALSE(fs::exists(folder_ / "report.txt")) << a.args;
  }
}

// A master file the user may not write refuses the final run with the
// system's reason: a refusal of permission, not a read-only file system.
TEST_F(DepreciateCommand, AFinalRunOnAFileNotWritableSaysWhy) {
  fs::permissions(folder_ / "data" / "MASTER1.VLD", fs::perms::owner_read | fs::perms::group_read);
  std::vector<std::string> all = words("depreciate", {(folder_ / "data").string()});
  for (std::string& w : words("--book 1 --as-of 12/89 --final")) all.push_back(std::move(w));
  all.insert(all.end(), {"--report", (folder_ / "report.txt").string()});
  const Ran r = run_veldar_bound_by_permissions(all);
  EXPECT_EQ(r.exit_code, kRefused) << r;
  EXPECT_NE(r.err.find("MASTER1.VLD: record 1 not written: Permission denied"), std::string::npos)
      << r;
}

}  // namespace
}  // namespace veldar::tools
