// The register's table and back on a generated register of every kind of
// book, leased and disposed assets among them, after a year of final runs:
// the dump's CSV and workbook read back leave the files byte for byte.
#include <gtest/gtest.h>

#include "tests/fault_sweep.h"
#include "tools/cli_runner.h"

namespace veldar::sweep {
namespace {

using tools::run_veldar;

TEST(RegisterRoundTrip, TheTableOfAGeneratedRegisterReadBackLeavesItByteForByte) {
  SweepFolders folders("RegisterRoundTrip");
  const DisketteFiles start = after_last_year(folders, GeneratedRegister(300).files());
  for (const char* kind : {"--csv", "--xlsx"}) {
    start.write(folders.data());
    const fs::path table = folders.programs() / (std::string("register.") + (kind + 2));
    const tools::Ran dumped = run_veldar({"data", "dump", folders.data().string(), kind, table.string()});
    ASSERT_TRUE(dumped.succeeded()) << dumped;
    const tools::Ran imported =
        run_veldar({"data", "import", folders.data().string(), kind, table.string()});
    ASSERT_TRUE(imported.succeeded()) << kind << ": " << imported;
    EXPECT_EQ(imported.out, "") << kind;
    EXPECT_TRUE(DisketteFiles::read(folders.data()) == start)
        << kind << ": " << differing_records(DisketteFiles::read(folders.data()), start);
  }
}

}  // namespace
}  // namespace veldar::sweep
