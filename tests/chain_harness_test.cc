// The chain harness with stand-in programs: a menu that starts a function
// program, which asks a question and hands back; the diskette prompt on the way.
#include "tests/chain_harness.h"

#include <gtest/gtest.h>

namespace veldar::tests {
namespace {

using platform::HandOver;

// Loops until ESC or "1"; a refused key sounds a tone and leaves the screen as it is. The shared
// variables go on to the worker unchanged.
class Menu : public platform::Program {
 public:
  Menu(platform::Machine& pc, records::SharedVariables shared)
      : pc_(pc), shared_(std::move(shared)) {}
  HandOver run() override {
    pc_.screen().clear(0x17);
    pc_.screen().print(10, 30, "MENU: 1 = RUN  ESC = LEAVE", 0x1F);
    for (;;) {
      const platform::Key k = pc_.keyboard().wait_key();
      if (k == platform::keys::kEscape) return HandOver::end();
      if (k.is('1')) return HandOver::start("WORKER", 2, shared_.values());
      pc_.speaker().tone(600, 5);
    }
  }

 private:
  platform::Machine& pc_;
  records::SharedVariables shared_;
};

class Worker : public platform::Program {
 public:
  Worker(platform::Machine& pc, records::SharedVariables shared)
      : pc_(pc), shared_(std::move(shared)) {}
  HandOver run() override {
    pc_.screen().clear(0x17);
    // Characters 2 and 3 of shared variable 1, the hand-off block, name the data drive, "B:" in
    // these tests. An empty variable would make substr throw.
    pc_.screen().print(12, 20, "WORKING FOR " + shared_.get(1).substr(1, 2), 0x1E);
    // The key's code, cut to one character, travels back to the menu in variable 3, where the
    // tests read it from the result.
    shared_.set(3, std::string(1, static_cast<char>(pc_.keyboard().wait_key().code())));
    return HandOver::start("MENU", 1, shared_.values());
  }

 private:
  platform::Machine& pc_;
  records::SharedVariables shared_;
};

// Each factory call builds a new object, so one program passes state to the next only through the
// shared variables.
outside::ProgramRegistry stand_ins() {
  outside::ProgramRegistry r;
  r.add({"MENU",
         [](platform::Machine& pc, records::SharedVariables s) {
           return std::make_unique<Menu>(pc, std::move(s));
         },
         {}});
  r.add({"WORKER",
         [](platform::Machine& pc, records::SharedVariables s) {
           return std::make_unique<Worker>(pc, std::move(s));
         },
         {}});
  return r;
}

TEST(ChainHarnessTest, MenuToWorkerAndBackUntilTheUserLeaves) {
  ChainHarness chain(stand_ins());
  chain.put_program_files({"MENU", "WORKER"});
  chain.pc().record_snapshots(true);
  // The menu refuses "x" and takes "1", the worker takes "Q", and ESC ends the second menu.
  chain.pc().keys("x1Q{Esc}");
  const auto result = chain.run("MENU", chain.shared_for("MENU"));
  EXPECT_EQ(result.trail, (std::vector<std::string>{"MENU", "WORKER", "MENU"}));
  EXPECT_FALSE(result.script_ran_out);
  EXPECT_EQ(result.shared.get(3), "Q");
  EXPECT_EQ(result.shared.get(1), chain.installation().hand_off_block().raw());
  // "x" is refused by the menu with a tone; the worker showed the data drive.
  EXPECT_EQ(chain.pc().tones(), (std::vector<platform::ToneRecord>{{600, 5}}));
  // One snapshot for each of the four keys; index 2 is the worker's screen before "Q".
  ASSERT_EQ(chain.pc().snapshots().size(), 4u);
  // Row 12, column 20, counted from zero in rows of 80 characters plus a separator: 11 * 81 + 19 =
  // 910. The fifteenth character is the blank after "B:".
  EXPECT_EQ(chain.pc().snapshots()[2].substr(11 * 81 + 19, 15), "WORKING FOR B: ");
}

TEST(ChainHarnessTest, StopsWhereTheKeysRunOutOrBeforeANamedProgram) {
  ChainHarness chain(stand_ins());
  chain.put_program_files({"MENU", "WORKER"});
  // The menu uses up the only key, so the worker is the program left waiting.
  chain.pc().keys("1");
  const auto ran_out = chain.run("MENU", chain.shared_for("MENU"));
  EXPECT_TRUE(ran_out.script_ran_out);
  EXPECT_EQ(ran_out.trail.back(), "WORKER");

  chain.pc().keys("1Z");
  outside::DispatchOptions options;
  options.stop_before = {"MENU"};
  const auto stopped = chain.run("MENU", chain.shared_for("MENU"), options);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.trail, (std::vector<std::string>{}));  // stops before the first, too

  // The stopped run read no key, so the worker gets the "1" still queued, not "Z", and the chain
  // stops before the menu it hands over to.
  const auto from_worker = chain.run("WORKER", chain.shared_for("WORKER"), options);
  EXPECT_EQ(from_worker.trail, (std::vector<std::string>{"WORKER"}));
  EXPECT_EQ(from_worker.shared.get(3), "1");
}

TEST(ChainHarnessTest, ProgramDiskettePromptOnTheWay) {
  ChainHarness chain(stand_ins());
  chain.put_program_files({"MENU"});
  // WORKER.EXE is missing: the prompt, then the diskette goes in.
  chain.pc().keys("1").then([&] { chain.put_program_files({"WORKER"}); }).keys(" W{Esc}");
  // After "1" the callback supplies the missing file, the blank answers the prompt, "W" goes to
  // the worker and ESC leaves the menu.
  const auto result = chain.run("MENU", chain.shared_for("MENU"));
  EXPECT_EQ(result.diskette_prompts, 1);
  EXPECT_EQ(result.trail, (std::vector<std::string>{"MENU", "WORKER", "MENU"}));
}

}  // namespace
}  // namespace veldar::tests
