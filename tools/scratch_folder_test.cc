#include "tools/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// Each scratch folder is a new one, this user's alone, and goes with what
// it holds.
TEST(ScratchFolder, IsNewPrivateAndRemovedWithItsFiles) {
  fs::path kept;
  {
    const ScratchFolder a("veldar-scratch-test");
    const ScratchFolder b("veldar-scratch-test");
    EXPECT_NE(a.path(), b.path());
    ASSERT_TRUE(fs::is_directory(a.path()));
    EXPECT_EQ(fs::status(a.path()).permissions() & fs::perms::all, fs::perms::owner_all);
    std::ofstream(a.path() / "input.csv") << "asset_number\n";
    kept = a.path();
  }
  EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
}  // namespace veldar::tools
