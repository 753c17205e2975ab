// VLLIFE among the programs of the suite: the reporting menu starts it with
// its selection in SEQUENCE.VLD, it hands back to the reporting menu, and
// while VLPR1.EXE is missing it asks for program diskette 3 in its own words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "projection/vllife/vllife_test_support.h"
#include "tests/chain_harness.h"

namespace veldar::tests {
namespace {

using projection::vllife::testing_support::office_desk;

class VllifeChain : public ::testing::Test {
 protected:
  VllifeChain() {
    chain_.put_program_files({"VLMENU", "VLPR1", "VLLIFE"});
    std::vector<records::AssetRecords> assets;
    for (const char* number : {"00001", "00002"}) {
      assets.push_back(office_desk().number(number).build());
    }
    records::testing::write_data_files(chain_.drive('B'), records::testing::acme_corp().build(),
                                       assets);
  }

  ChainHarness chain_;
};

TEST_F(VllifeChain, TheReportingMenuStartsTheProjectionWhichHandsBack) {
  // Projection, one asset number (2), printer; then the mid-quarter answer
  // and no further diskette; back at the reporting menu, its ESC.
  chain_.pc().keys("142{Enter}P").keys("NN").keys("{Esc}");
  const auto result = chain_.run("VLPR1", chain_.shared_for("VLPR1"), {.stop_before = {"VLMENU"}});
  EXPECT_EQ(result.trail, (std::vector<std::string>{"VLPR1", "VLLIFE", "VLPR1"}));
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.diskette_prompts, 0);
  const std::string printed = chain_.pc().printer_output();
  EXPECT_NE(printed.find("FOR VELDAR ASSET NUMBER  00002"), std::string::npos);
  EXPECT_NE(printed.find("00002        A"), std::string::npos);
  EXPECT_EQ(printed.find("00001        A"), std::string::npos);
}

TEST_F(VllifeChain, AMissingReportingMenuFileAsksForProgramDiskette3) {
  chain_.remove_program_file("VLPR1");
  chain_.pc().keys("NN").then([this] {
    EXPECT_EQ(chain_.pc().text_at(12, 19, 45), "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE   3");
    EXPECT_EQ(chain_.pc().text_at(15, 29, 25), "Press Any Key to Continue");
    chain_.put_program_files({"VLPR1"});
  });
  chain_.pc().keys("x");
  std::ofstream(chain_.drive('A') / "SEQUENCE.VLD") << "1,1,\"\",\"P\"\r\n";
  const auto result = chain_.run("VLLIFE", chain_.shared_for("VLLIFE"), {.stop_before = {"VLPR1"}});
  EXPECT_EQ(result.trail, std::vector<std::string>{"VLLIFE"});
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.diskette_prompts, 1);
  EXPECT_EQ(result.shared.get(3), " ");
}

}  // namespace
}  // namespace veldar::tests
