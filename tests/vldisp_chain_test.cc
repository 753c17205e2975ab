// VLDISP among the programs of the suite, on the sample company: the main
// menu, the maintenance menu, the disposal of the punch press (asset 104)
// and back; then a trial depreciation run marks the asset as disposed in
// the current period.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outside/sample_register.h"
#include "tests/chain_harness.h"
#include "tools/register_files.h"
#include "tools/register_json.h"

namespace veldar::tests {
namespace {

bool starts_any(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& l : lines) {
    if (l.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

TEST(VldispChain, TheMaintenanceMenuDisposesOfAnAssetThatTheNextRunShowsAsDisposed) {
  ChainHarness chain;
  chain.put_program_files({"VLMENU", "VLMAINT", "VLDISP", "VLPREC", "VLDEPREC"});
  tools::write_register(
      chain.drive('B').string(),
      tools::register_from_json(tools::Json::parse(outside::sample_register_json())), true);
  // Main menu 3, maintenance menu 1; asset 104 disposed on 30 June 89 by
  // sale ("S") for 9,500; no credit to recapture; confirmed; ESC.
  chain.pc().keys("31");
  chain.pc().keys("104{Enter}063089S9500.{Enter}{Enter}Y").then([&chain] {
    EXPECT_EQ(chain.pc().text_at(6, 28, 25), "D I S P O S E   A S S E T");
  });
  chain.pc().keys("{Esc}");
  auto result =
      chain.run("VLMENU", chain.shared_for("VLMENU"), {.stop_before = {}, .max_programs = 3});
  EXPECT_EQ(result.trail, (std::vector<std::string>{"VLMENU", "VLMAINT", "VLDISP"}));
  EXPECT_EQ(result.last_target, "VLMAINT");
  EXPECT_EQ(result.shared.get(3), "4");
  // The maintenance menu again, and its way back to the main menu.
  chain.pc().keys("4");
  result = chain.run("VLMAINT", result.shared, {.stop_before = {"VLMENU"}});
  EXPECT_EQ(result.trail, std::vector<std::string>{"VLMAINT"});
  EXPECT_TRUE(result.stopped);

  const tools::Register reg = tools::read_register(chain.drive('B').string());
  bool found = false;
  for (const auto& [record_number, asset] : reg.assets) {
    if (asset.first.asset_number() != "00104") continue;
    found = true;
    EXPECT_EQ(asset.first.disposal_date(), 63089);
    EXPECT_EQ(asset.first.sales_price(), 9500);
    EXPECT_EQ(asset.second.disposal_flag(), "Y");
  }
  EXPECT_TRUE(found);

  // A trial run on the IRS books as of 12/89, printed, then back to VLPREC.
  chain.pc().keys("T1NY12891{Enter}PY").keys("N");
  for (int i = 0; i < 8; ++i) chain.pc().idle(6).keys("x");
  result = chain.run("VLPREC", chain.shared_for("VLPREC"),
                     {.stop_before = {"VLMENU"}, .max_programs = 2});
  EXPECT_EQ(result.trail, (std::vector<std::string>{"VLPREC", "VLDEPREC"}));
  const std::vector<std::string> lines = chain.pc().printer_lines();
  EXPECT_TRUE(starts_any(lines, "00104*")) << chain.pc().printer_output();
  EXPECT_FALSE(starts_any(lines, "00105*"));
}

// Back to VLMAINT with its program file missing: VLDISP's own program-diskette
// prompt, then a new attempt after the key.
TEST(VldispChain, AMissingMaintenanceMenuAsksForProgramDiskette1) {
  ChainHarness chain;
  chain.put_program_files({"VLDISP"});
  tools::write_register(
      chain.drive('B').string(),
      tools::register_from_json(tools::Json::parse(outside::sample_register_json())), true);
  chain.pc().keys("{Esc}").then([&chain] {
    EXPECT_EQ(chain.pc().text_at(12, 19, 43), "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE 1");
    EXPECT_EQ(chain.pc().text_at(15, 27, 25), "Press Any Key to Continue");
    chain.put_program_files({"VLMAINT"});
  });
  chain.pc().keys("x");
  const auto result = chain.run("VLDISP", chain.shared_for("VLDISP"), {.stop_before = {"VLMAINT"}});
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.diskette_prompts, 1);
  EXPECT_EQ(result.shared.get(3), "4");
}

}  // namespace
}  // namespace veldar::tests
