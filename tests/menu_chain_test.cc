// The menus outside the suite in a chain: each choice hands over to the
// right program with the shared variables it declares, the hand-off block
// first and unchanged; a program not yet built shows its screen and returns
// to its menu.
#include <gtest/gtest.h>

#include "outside/not_built.h"
#include "tests/chain_harness.h"

namespace veldar::tests {
namespace {

// Scripted keystrokes drive the menu programs from VLMENU, and the record of which programs ran,
// which was asked for last and what variables were passed on is compared with what each choice
// should give. Every test builds its own harness from this registry, puts program files in place
// where it needs them, queues its keys and only then calls run. Checks attached to the keys with
// then take place during the run, while the screen in question is still up.
outside::ProgramRegistry menus_only() {
  outside::ProgramRegistry r;
  outside::add_menus_and_stand_ins(r);
  return r;
}

struct ChoiceCase {
  const char* name;
  std::string keys;
  std::vector<std::string> trail;  // programs run before the target
  std::string target;
  // Counts the hand-off block as variable 1, so 3 means the block and two empty variables.
  std::size_t shared_count;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChoiceCase; a failing case is then shown by its name.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class MenuChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(MenuChoiceTest, HandsOverToTheProgramWithItsSharedVariables) {
  const ChoiceCase& c = GetParam();
  ChainHarness chain(menus_only());
  // Every target of the table has its file here, which is why the run can be held to no diskette
  // prompts below.
  chain.put_program_files({"VLMENU", "VLMAINT", "VLPR1", "VLPREC", "VLDEPREC", "VLLIFE", "VLUTILY",
                           "VLDISP", "VLPRQTR"});
  chain.pc().keys(c.keys);
  // The run stops short of the target, so the target shows up in last_target and not in the trail:
  // "x31" leaves VLMENU, VLMAINT in the trail and VLDISP as the target.
  const auto result = chain.run("VLMENU", chain.shared_for("VLMENU"), {.stop_before = {c.target}});
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.trail, c.trail);
  EXPECT_EQ(result.last_target, c.target);
  // Fatal on a mismatch, because the loop below reads variables up to this count.
  ASSERT_EQ(result.shared.size(), c.shared_count);
  EXPECT_EQ(result.shared.get(1), chain.installation().hand_off_block().raw());
  for (std::size_t n = 2; n <= c.shared_count; ++n) EXPECT_EQ(result.shared.get(n), "") << n;
  EXPECT_EQ(result.diskette_prompts, 0);
}

// The names become test-name suffixes, so they must be unique and alphanumeric. In
// "4341{Esc}{Esc}1", 4 opens VLPR1, 3 goes back, 4 opens it again, 1 stays inside it, two escapes
// return to VLMENU and the last 1 picks VLPREC.
INSTANTIATE_TEST_SUITE_P(
    Choices, MenuChoiceTest,
    testing::Values(
        ChoiceCase{"DepreciationRun", "1", {"VLMENU"}, "VLPREC", 19},
        ChoiceCase{"Utilities", "2", {"VLMENU"}, "VLUTILY", 3},
        ChoiceCase{"MaintenanceMenu", "3", {"VLMENU"}, "VLMAINT", 3},
        ChoiceCase{"ReportingMenu", "4", {"VLMENU"}, "VLPR1", 3},
        ChoiceCase{"Disposal", "x31", {"VLMENU", "VLMAINT"}, "VLDISP", 3},
        ChoiceCase{"QuarterlyReport", "42", {"VLMENU", "VLPR1"}, "VLPRQTR", 3},
        ChoiceCase{"Projection", "411B", {"VLMENU", "VLPR1"}, "VLLIFE", 3},
        ChoiceCase{"MaintenanceAndBack", "3{Esc}4", {"VLMENU", "VLMAINT", "VLMENU"}, "VLPR1", 3},
        ChoiceCase{"ReportingAndBack",
                   "4341{Esc}{Esc}1",
                   {"VLMENU", "VLPR1", "VLMENU", "VLPR1", "VLMENU"},
                   "VLPREC",
                   19}),
    [](const testing::TestParamInfo<ChoiceCase>& i) { return std::string(i.param.name); });

TEST(MenuChainTest, LeavingTheMainMenuEndsTheSuite) {
  for (const char* keys : {"5", "{Esc}"}) {
    ChainHarness chain(menus_only());
    chain.pc().keys(keys);
    const auto result = chain.run("VLMENU", chain.shared_for("VLMENU"));
    EXPECT_EQ(result.trail, std::vector<std::string>{"VLMENU"}) << keys;
    EXPECT_TRUE(result.last_target.empty()) << keys;
    // Shows that the key itself ended the run, not a lack of further keys.
    EXPECT_FALSE(result.script_ran_out) << keys;
  }
}

TEST(MenuChainTest, AProgramNotBuiltSaysSoAndReturnsToItsMenu) {
  ChainHarness chain(menus_only());
  chain.put_program_files({"VLMENU", "VLMAINT", "VLDISP"});
  chain.pc().keys("31").then([&chain] {
    EXPECT_EQ(chain.pc().text_at(1, 1, 1), "\xc9");
    EXPECT_NE(chain.pc().row_text(9).find("The Disposal Of An Asset (VLDISP)"), std::string::npos);
    EXPECT_NE(chain.pc().row_text(11).find("* * *   Is Not Part Of This Build Yet   * * *"),
              std::string::npos);
    EXPECT_NE(chain.pc().row_text(16).find("Press Any Key To Return To Maintenance Menu"),
              std::string::npos);
  });
  chain.pc().keys(" ").then(
      [&chain] { EXPECT_EQ(chain.pc().text_at(3, 25, 31), "M A I N T E N A N C E   M E N U"); });
  // 4 leaves VLMAINT for VLMENU, and the escape ends the run there.
  chain.pc().keys("4{Esc}");
  const auto result = chain.run("VLMENU", chain.shared_for("VLMENU"));
  EXPECT_EQ(result.trail,
            (std::vector<std::string>{"VLMENU", "VLMAINT", "VLDISP", "VLMAINT", "VLMENU"}));
  EXPECT_FALSE(result.script_ran_out);
  EXPECT_EQ(result.shared.get(1), chain.installation().hand_off_block().raw());
}

TEST(MenuChainTest, AMissingMenuFileAsksForItsProgramDiskette) {
  ChainHarness chain(menus_only());
  chain.put_program_files({"VLMENU"});
  // VLPR1 is put in place while the prompt is showing, so the space that follows finds it; 3 then
  // returns to VLMENU.
  chain.pc().keys("4").then([&chain] {
    EXPECT_EQ(chain.pc().text_at(12, 19, 44), "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE #3");
    chain.put_program_files({"VLPR1"});
  });
  chain.pc().keys(" 3{Esc}");
  const auto result = chain.run("VLMENU", chain.shared_for("VLMENU"));
  EXPECT_EQ(result.trail, (std::vector<std::string>{"VLMENU", "VLPR1", "VLMENU"}));
  EXPECT_EQ(result.diskette_prompts, 1);
}

TEST(MenuChainTest, TheMainMenuNamesTheCompanyOfTheDataDiskette) {
  ChainHarness chain(menus_only());
  std::string company(256, ' ');
  company.replace(0, 18, "ACME MACHINE WORKS");
  // The temporary stream closes at the end of this statement, so the record is on the drive before
  // the run starts.
  std::ofstream(chain.drive('B') / "COMPANY1.VLD", std::ios::binary) << company;
  chain.pc().keys("{Esc}");
  chain.pc().record_snapshots(true);
  chain.run("VLMENU", chain.shared_for("VLMENU"));
  ASSERT_FALSE(chain.pc().snapshots().empty());
  const std::string& menu = chain.pc().snapshots().front();
  // A row takes 81 characters in the snapshot, so offset 4 * 81 + 31 is row 5, column 32 counted
  // from 1.
  EXPECT_EQ(menu.substr(4 * 81 + 31, 18), "ACME MACHINE WORKS");
  EXPECT_EQ(menu.substr(2 * 81 + 24, 31), "V E L D A R   M A I N   M E N U");
}

}  // namespace
}  // namespace veldar::tests
