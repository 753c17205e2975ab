// VLMAST among the programs of the suite: from the main menu a company is
// set up on a new data diskette (an empty drive B) and an asset added to
// it, both through the maintenance menu; then a trial depreciation run
// (VLPREC, VLDEPREC) reports the asset as the depreciation rules compute it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/chain_harness.h"

namespace veldar::tests {
namespace {

std::string enters(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "{Enter}";
  return out;
}

const std::string* line_of(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& l : lines) {
    if (l.compare(0, prefix.size(), prefix) == 0) return &l;
  }
  return nullptr;
}

TEST(VlmastChain, ACompanySetUpAndAnAssetAddedAreRunByTheDepreciationRun) {
  ChainHarness chain;
  chain.put_program_files({"VLMENU", "VLMAINT", "VLMAST", "VLPREC", "VLDEPREC"});
  // Main menu 3, maintenance menu C: Harbor Light, assets 1 to 50, the year
  // ending in December, the IRS book only; every other field as offered;
  // confirmed; any key after the message.
  chain.pc().keys("3C").keys("HARBOR LIGHT SUPPLY CO.{Enter}{Enter}50{Enter}" + enters(25) + "Yx");
  // Maintenance menu A: asset 7, a computer of class C acquired 1 July 1989,
  // personal property; the IRS book 10,000 under "Z" over 5 years;
  // confirmed; ESC at the entry; 4 back to the main menu.
  chain.pc()
      .keys("A7{Enter}CCOMPUTER{Enter}" + enters(3) + "070189P" + enters(9))
      .keys("10000{Enter}Z{Enter}5{Enter}" + enters(9) + "Y{Esc}4");
  auto result =
      chain.run("VLMENU", chain.shared_for("VLMENU"), {.stop_before = {}, .max_programs = 6});
  EXPECT_EQ(result.trail, (std::vector<std::string>{"VLMENU", "VLMAINT", "VLMAST", "VLMAINT",
                                                    "VLMAST", "VLMAINT"}));
  EXPECT_EQ(result.last_target, "VLMENU");
  EXPECT_EQ(chain.pc().keys_left(), 0u);

  // A trial run on the IRS books as of 12/89, printed.
  chain.pc().keys("T1NY12891{Enter}PY").keys("N");
  for (int i = 0; i < 8; ++i) chain.pc().idle(6).keys("x");
  result = chain.run("VLPREC", chain.shared_for("VLPREC"),
                     {.stop_before = {"VLMENU"}, .max_programs = 2});
  EXPECT_EQ(result.trail, (std::vector<std::string>{"VLPREC", "VLDEPREC"}));
  const std::vector<std::string> lines = chain.pc().printer_lines();
  const std::string* asset = line_of(lines, "00007 ");
  ASSERT_NE(asset, nullptr) << chain.pc().printer_output();
  // Five-year property at 200 % of the straight-line rate, half a year in
  // 1989: 10,000 x 2 / 5 x 1 / 2 = 2,000.00 this run, this year and in all.
  EXPECT_EQ(*asset,
            "00007 COMPUTER  07/01/89     10000.00 mACRS 05 00        0.00     10000.00 00/00"
            "         0.00      2000.00      2000.00     2000.00");
}

}  // namespace
}  // namespace veldar::tests
