/*
 * Runs the depreciation program once over a single default asset with keys queued beforehand,
 * checks that it hands over to VLPREC on diskette 2, and echoes the printed lines and the screen
 * to standard output.
 */
#include "deprun/vldeprec.h"

#include <gtest/gtest.h>

#include "deprun/vldeprec_test_support.h"

namespace veldar::deprun {
namespace {

using testing_support::AssetSpec;
using testing_support::make_asset;
using testing_support::RunSpec;
using testing_support::VldeprecTest;

class VldeprecRunTest : public VldeprecTest {};

TEST_F(VldeprecRunTest, TrialRunPrintsAndHandsBackToSelection) {
  assets.push_back(make_asset(AssetSpec{}));
  pc.keys("Nxx");
  const platform::HandOver next = run(RunSpec{});
  EXPECT_EQ(next.target, "VLPREC");
  EXPECT_EQ(next.diskette, 2);
  for (const auto& l : printed()) std::cout << "[" << l << "]\n";
  std::cout << pc.screen_utf8();
}

}  // namespace
}  // namespace veldar::deprun
