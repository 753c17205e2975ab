// VLPREC among the programs of the suite: what a stand-in VLDEPREC receives,
// the program-diskette prompt for a missing VLDEPREC.EXE, the way back to
// VLMENU, and the end of a run handing back to VLPREC.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "deprun/vlprec/vlprec_test_support.h"
#include "tests/chain_harness.h"

namespace veldar::tests {
namespace {

using platform::HandOver;

// Keeps the variables it was started with and hands over as told.
class Recorder : public platform::Program {
 public:
  Recorder(records::SharedVariables shared, std::vector<records::SharedVariables>& seen,
           std::string next, int diskette)
      : shared_(std::move(shared)), seen_(seen), next_(std::move(next)), diskette_(diskette) {}
  HandOver run() override {
    // The copy is taken before the choice between ending and handing over, so a start is recorded
    // either way.
    seen_.push_back(shared_);
    if (next_.empty()) return HandOver::end();
    return HandOver::start(next_, diskette_, shared_.values());
  }

 private:
  records::SharedVariables shared_;
  // Refers to the fixture's list, because the factory builds a new Recorder for each start and
  // what it saw must outlive it.
  std::vector<records::SharedVariables>& seen_;
  std::string next_;
  int diskette_;
};

class VlprecChain : public ::testing::Test {
 protected:
  VlprecChain() {
    chain_.put_program_files({"VLMENU", "VLPREC", "VLDEPREC"});
    write_company(deprun::vlprec::testing::make_company());
  }
  void write_company(const records::CompanyRecord& company) {
    records::testing::write_company_file(chain_.drive('B'), company);
  }
  // VLDEPREC as a recorder that hands over to `next` (empty: the suite ends).
  void stand_in_vldeprec(std::string next, int diskette) {
    // The registry entry says how VLDEPREC is built, while its program file decides whether it can
    // be started: removing the file brings the prompt even with this entry in place.
    chain_.registry().add({"VLDEPREC",
                           [this, next, diskette](platform::Machine&, records::SharedVariables s) {
                             return std::make_unique<Recorder>(std::move(s), received_, next,
                                                               diskette);
                           },
                           {},
                           19});
  }

  ChainHarness chain_;
  std::vector<records::SharedVariables> received_;
};

TEST_F(VlprecChain, VldeprecReceivesTheNineteenVariables) {
  stand_in_vldeprec("", 0);
  // F arrives in variable 6, the book choice 2 as "3" in variable 7, and 1287 in variable 8 and
  // again as "12/87" in variable 17. SALES is padded to ten characters in variable 14 and ends the
  // 25-character text in variable 10.
  chain_.pc().keys("F2yY12873SALES{Enter}BY");
  const outside::DispatchResult r = chain_.run("VLPREC", chain_.shared_for("VLPREC"));
  EXPECT_EQ(r.trail, (std::vector<std::string>{"VLPREC", "VLDEPREC"}));
  ASSERT_EQ(received_.size(), 1u);
  const records::SharedVariables& v = received_[0];
  ASSERT_EQ(v.size(), 19u);
  EXPECT_EQ(v.get(1), chain_.installation().hand_off_block().raw());
  // get() counts from 1 but the list from 0, so offset 3 is variable 4; the size assertion must
  // come first, as it keeps that offset inside the list. Variables 2 and 3 are not compared.
  const std::vector<std::string> four_to_nineteen(v.values().begin() + 3, v.values().end());
  EXPECT_EQ(four_to_nineteen,
            (std::vector<std::string>{"M", "B", "F", "3", "1287", "3", "FOR DEPARTMENT SALES     ",
                                      " ", std::string(6, ' '), std::string(5, ' '), "SALES     ",
                                      std::string(20, ' '), "", "12/87", "N", "0000"}));
  EXPECT_EQ(r.diskette_prompts, 0);
}

TEST_F(VlprecChain, MissingVldeprecAsksForProgramDisketteTwo) {
  stand_in_vldeprec("", 0);
  chain_.remove_program_file("VLDEPREC");
  chain_.pc().keys("T1NY12871{Enter}PY");
  // Runs while the prompt waits for its key. The file goes back before the x is taken, so the next
  // attempt succeeds and the prompt count stays at one.
  chain_.pc().then([&] {
    EXPECT_EQ(chain_.pc().text_at(12, 19, 46), "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE # 2 ");
    EXPECT_EQ(chain_.pc().text_at(15, 27, 25), "Press Any Key to Continue");
    chain_.put_program_files({"VLDEPREC"});
  });
  chain_.pc().keys("x");
  const outside::DispatchResult r = chain_.run("VLPREC", chain_.shared_for("VLPREC"));
  EXPECT_EQ(r.diskette_prompts, 1);
  EXPECT_EQ(r.trail, (std::vector<std::string>{"VLPREC", "VLDEPREC"}));
  EXPECT_EQ(received_.size(), 1u);
}

TEST_F(VlprecChain, EscapeReturnsToTheMainMenu) {
  chain_.pc().keys("T1{Esc}");
  // VLMENU is stopped before it starts, so it shows up as the last target but not in the trail.
  const outside::DispatchResult r =
      chain_.run("VLPREC", chain_.shared_for("VLPREC"), {.stop_before = {"VLMENU"}});
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.last_target, "VLMENU");
  EXPECT_EQ(r.trail, (std::vector<std::string>{"VLPREC"}));
}

TEST_F(VlprecChain, EndOfARunComesBackToVlprecWithTheRunTypeAndBookPreset) {
  stand_in_vldeprec("VLPREC", 2);
  // A final state-book run, then back in VLPREC: Enter takes the presets T and book 1.
  chain_.pc().keys("F2NY12871{Enter}PY");
  // The recorder hands F and "3" back unchanged, so the T and "1" of the second record must come
  // from VLPREC setting its presets anew.
  chain_.pc().keys("{Enter}{Enter}NY12871{Enter}PY");
  outside::DispatchOptions options{.stop_before = {"VLMENU"}, .max_programs = 4};
  const outside::DispatchResult r = chain_.run("VLPREC", chain_.shared_for("VLPREC"), options);
  ASSERT_EQ(received_.size(), 2u);
  EXPECT_EQ(received_[0].get(6), "F");
  EXPECT_EQ(received_[0].get(7), "3");
  EXPECT_EQ(received_[1].get(6), "T");
  EXPECT_EQ(received_[1].get(7), "1");
}

TEST_F(VlprecChain, PendingAdjustmentPassGoesStraightToVldeprec) {
  records::CompanyRecord company = deprun::vlprec::testing::make_company();
  company.set_integer(deprun::vlprec::testing::fields::adjust_first_record, 1);
  write_company(company);
  stand_in_vldeprec("", 0);
  // No keys are queued: VLPREC has to hand over without asking anything, and comparing the whole
  // set shows that only variables 6 and 7 differ from the start.
  const outside::DispatchResult r = chain_.run("VLPREC", chain_.shared_for("VLPREC"));
  EXPECT_EQ(r.trail, (std::vector<std::string>{"VLPREC", "VLDEPREC"}));
  ASSERT_EQ(received_.size(), 1u);
  records::SharedVariables expected = chain_.shared_for("VLPREC");
  expected.set(6, "T");  // VLPREC's start presets; nothing of the dialogue
  expected.set(7, "1");
  EXPECT_EQ(received_[0], expected);
}

}  // namespace
}  // namespace veldar::tests
