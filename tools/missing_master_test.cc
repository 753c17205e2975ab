// Every batch command on a data diskette whose company record has no master
// file beside it: a clear refusal, and the missing file is not created.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// The smallest register that serves every command below: one active asset with one book, so that a
// refusal comes from the missing file and not from an empty register.
const char* kRegister = R"({
  "company": {"company_name": "TEST", "low_asset_number": 1, "high_asset_number": 20,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "book_kept": "YNNNN"},
  "assets": [
    {"asset_number": "00001", "acquisition_date": 10188, "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 12000, "method_code": "S", "life_years": " 5",
                     "life_months": "00"}}}
  ]
})";

class MissingMasterFile : public RegisterFolderTest {
 protected:
  // The folder is written once for the whole test, so each case has to leave it complete for the
  // next.
  void SetUp() override { write_register_folder("veldar-missing-master", kRegister); }
};

TEST_F(MissingMasterFile, EveryCommandRefusesAndCreatesNothing) {
  struct Case {
    std::string subcommand;
    std::string args;
    const char* missing;
  } const cases[] = {
      {"project", "", "MASTER2.VLD"},
      {"project", "", "MASTER1.VLD"},
      {"project", "--report", "MASTER2.VLD"},
      {"depreciate", "--book 1 --as-of 12/89 --report", "MASTER1.VLD"},
      {"depreciate", "--book 1 --as-of 12/89 --final --report", "MASTER2.VLD"},
      {"compute", "--book 1 --as-of 12/89", "MASTER2.VLD"},
      {"dispose", "--asset 1 --date 063089", "MASTER1.VLD"},
      {"quarterly", "--year 88", "MASTER1.VLD"},
      {"data", "", "MASTER2.VLD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subcommand + " " + c.args + " without " + c.missing);
    // The file is set aside next to the folder under a name of its own, and not deleted, so that
    // it can be put back after the case.
    const fs::path kept = folder_.string() + "-" + c.missing;
    fs::rename(folder_ / c.missing, kept);
    std::vector<std::string> args = {c.subcommand};
    // data needs a second word before the folder, giving data dump DIR; the other commands take
    // the folder straight after their name.
    if (c.subcommand == "data") args.push_back("dump");
    args.push_back(folder_.string());
    for (std::string& w : words(c.args)) args.push_back(w);
    // A trailing --report still lacks its value. The report goes outside the register folder, so
    // it adds nothing to the files there.
    if (args.back() == "--report") args.push_back((folder_.parent_path() / "report.txt").string());
    const Ran r = run_veldar(args);
    // EXPECT is used here and not ASSERT, so a failing case still reaches the rename that restores
    // the file, and the later cases are tested with only their own file missing.
    EXPECT_EQ(r.exit_code, kRefused) << r;
    EXPECT_NE(r.err.find("no " + std::string(c.missing)), std::string::npos) << r;
    EXPECT_FALSE(fs::exists(folder_ / c.missing));
    fs::rename(kept, folder_ / c.missing);
  }
}

}  // namespace
}  // namespace veldar::tools
