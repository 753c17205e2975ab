// VLPRQTR among the programs of the suite: the reporting menu starts it, "D"
// on its result screen goes on to VLPREC's first screen, ESC back to the
// reporting menu, and a missing VLPREC.EXE brings its own program-diskette prompt.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "quarterly/vlprqtr_test_support.h"
#include "tests/chain_harness.h"

namespace veldar::tests {
namespace {

class VlprqtrChain : public ::testing::Test {
 protected:
  VlprqtrChain() {
    chain_.put_program_files({"VLMENU", "VLPR1", "VLPRQTR", "VLPREC", "VLDEPREC"});
    quarterly::testing::VlprqtrRig::write_company(chain_.drive('B'),
                                                  quarterly::testing::acme_tool_company().build());
    // One asset of 1,000 acquired on 05/01/87, the date held as the number 50187. Being the only
    // one, it must account for 100.0 percent of the 1987 acquisitions on the result screen.
    quarterly::testing::VlprqtrRig::write_assets(chain_.drive('B'), {{50187, 1000}});
  }
  ChainHarness chain_;
};

TEST_F(VlprqtrChain, FromTheReportingMenuThroughTheResultScreenIntoTheSelection) {
  chain_.pc().keys("42").then(
      [&] { EXPECT_EQ(chain_.pc().text_at(3, 29, 22), "QUARTERLY ACQUISITIONS"); });
  // The amounts are checked between the keys, because the D that follows brings up VLPREC and its
  // screen replaces this one.
  chain_.pc().keys("87Y").then([&] {
    EXPECT_EQ(chain_.pc().text_at(12, 34, 15), "       1,000.00");
    EXPECT_EQ(chain_.pc().text_at(12, 64, 5), "100.0");
  });
  chain_.pc().keys("D");
  const auto result = chain_.run("VLMENU", chain_.shared_for("VLMENU"));
  // The script ends with D and no stop is set, so running out of keys is the expected end here and
  // leaves VLPREC's first screen up for the check below.
  EXPECT_TRUE(result.script_ran_out) << "VLPREC waits at its first screen";
  EXPECT_EQ(result.trail, (std::vector<std::string>{"VLMENU", "VLPR1", "VLPRQTR", "VLPREC"}));
  EXPECT_EQ(chain_.pc().text_at(4, 10, 5), "V E L");
  EXPECT_EQ(result.shared.size(), 19u);
  EXPECT_EQ(result.shared.get(1), chain_.installation().hand_off_block().raw());
}

TEST_F(VlprqtrChain, EscapeOnTheResultScreenReturnsToTheReportingMenu) {
  chain_.pc().keys("4287Y{Esc}3{Esc}");
  const auto result = chain_.run("VLMENU", chain_.shared_for("VLMENU"));
  // The keys lead all the way out through the main menu, so the run ends by itself and not for
  // want of input.
  EXPECT_FALSE(result.script_ran_out);
  EXPECT_EQ(result.trail,
            (std::vector<std::string>{"VLMENU", "VLPR1", "VLPRQTR", "VLPR1", "VLMENU"}));
}

TEST_F(VlprqtrChain, AMissingVlprecAsksForProgramDiskette2) {
  chain_.remove_program_file("VLPREC");
  chain_.pc().keys("4287YD").then([&] {
    // The spacing before the 2 and the column of the second line differ from VLPREC's own prompt,
    // so the two tests cannot share their expected texts.
    EXPECT_EQ(chain_.pc().text_at(12, 19, 44), "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE  2");
    EXPECT_EQ(chain_.pc().text_at(15, 29, 25), "Press Any Key to Continue");
    chain_.put_program_files({"VLPREC"});
  });
  chain_.pc().keys("x");
  const auto result = chain_.run("VLMENU", chain_.shared_for("VLMENU"));
  EXPECT_EQ(result.diskette_prompts, 1);
  EXPECT_EQ(result.trail.back(), "VLPREC");
}

}  // namespace
}  // namespace veldar::tests
