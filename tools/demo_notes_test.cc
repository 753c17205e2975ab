/*
 * Checks the wording of both demo notes to the letter. The end note is called directly for each
 * outcome, while the help note is read from the output of the real program, which also covers how
 * the default folder is found.
 */
#include "tools/demo_notes.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/cli_runner.h"

namespace veldar::tools {
namespace {

// Spelled out instead of built from the constants, so a changed month or folder name fails here.
constexpr char kContents[] =
    "(settings in INSTALL.CFG, printed reports in printer.txt; today's company, booked through "
    "12/25, in data-today: veldar demo --today).\n";

TEST(DemoNotes, TheEndNoteNamesTheFolderAndWhatTheStartDidToIt) {
  const struct Case {
    DemoFolder what;
    std::string note;
  } cases[] = {
      {DemoFolder::kFound, std::string("The demo installation is in /d/demo\n") + kContents},
      {DemoFolder::kCreated,
       std::string("The demo installation is in /d/demo, created now\n") + kContents},
      {DemoFolder::kReset,
       std::string("The demo installation is in /d/demo, its data diskettes put back\n") +
           kContents},
      {DemoFolder::kNotTheDemo, "VELDAR installation (not the demo's, left as it is): /d/demo\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(demo_end_note("/d/demo", c.what), c.note);
}

TEST(DemoNotes, TheHelpNamesTheDefaultFolder) {
  // XDG_DATA_HOME is set for the child process, so the expected folder does not depend on the home
  // of whoever runs the test.
  const Ran r = run_program(VELDAR_BINARY, {"demo", "--help"},
                            {.environment = {{"XDG_DATA_HOME", "/somewhere/data"}}});
  ASSERT_TRUE(r.succeeded()) << r;
  EXPECT_NE(r.out.find("The demo installation is in /somewhere/data/veldar/demo unless --install "
                       "names another folder\n" +
                       std::string(kContents) +
                       "The main menu covers the terminal; the folder is named again when the "
                       "menus end."),
            std::string::npos)
      << r.out;
}

}  // namespace
}  // namespace veldar::tools
