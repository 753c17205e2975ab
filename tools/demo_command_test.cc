// `veldar demo` where no one sits at a terminal (a script, a package's test):
// the installation is made and the command ends, instead of failing on the
// main menu that needs a terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/cli_runner.h"
#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

class DemoCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_folder("veldar-demo");
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(DemoCommandTest, WithoutTerminalCreatesTheInstallationAndEnds) {
  // Standard input and output are a file and a pipe here: no terminal.
  const Ran r = run_veldar({"demo", "--install", folder_.string()});
  ASSERT_TRUE(r.succeeded()) << r;
  EXPECT_NE(r.out.find("The main menu is not started (no terminal)"), std::string::npos) << r.out;
  for (const char* f :
       {"INSTALL.CFG", "programs/VLMENU.EXE", "programs/VLDRIVE1.VLD", "data/COMPANY1.VLD",
        "data/MASTER1.VLD", "data/MASTER2.VLD", "data-today/COMPANY1.VLD", "data-today/MASTER1.VLD",
        "data-today/MASTER2.VLD"}) {
    EXPECT_GT(fs::file_size(folder_ / f), 0u) << f;
  }
}

TEST_F(DemoCommandTest, NoMenuSaysWhyAndASecondRunKeepsTheData) {
  ASSERT_TRUE(run_veldar({"demo", "--install", folder_.string(), "--no-menu"}).succeeded());
  const std::string before = file_text(folder_ / "data" / "MASTER1.VLD");
  const Ran again = run_veldar({"demo", "--install", folder_.string(), "--no-menu"});
  ASSERT_TRUE(again.succeeded()) << again;
  EXPECT_NE(again.out.find("The main menu is not started (--no-menu)"), std::string::npos)
      << again.out;
  EXPECT_EQ(file_text(folder_ / "data" / "MASTER1.VLD"), before);
}

TEST_F(DemoCommandTest, TodayOnAnInstallationOfOnesOwnIsStillRefused) {
  fs::create_directories(folder_);
  std::ofstream(folder_ / "INSTALL.CFG") << "data_drive = B:\ndrive.B = data\n";
  const Ran r = run_veldar({"demo", "--install", folder_.string(), "--today"});
  EXPECT_EQ(r.exit_code, 1) << r;
  EXPECT_NE(r.err.find("is not a demo installation"), std::string::npos) << r;
}

}  // namespace
}  // namespace veldar::tools
