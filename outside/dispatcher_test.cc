/*
 * Checks the dispatch loop with stub programs on a scripted machine whose drive A: is a temporary
 * folder. A test registers stubs under program names, each with a function that decides its
 * hand-over, then runs a Dispatcher and compares its result with what the stubs wrote into the
 * Log. Whether a prompt appears depends on the diskette number of the hand-over and on the program
 * files in the folder; keys queued beforehand answer the prompts.
 */
#include "outside/dispatcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/platform/scripted_machine.h"

namespace veldar::outside {
namespace {

namespace fs = std::filesystem;
using platform::HandOver;

// What the stub programs saw, kept outside them so the test can read it.
struct Log {
  std::vector<std::string> started;
  // One list for each started program, in the order of the names above: received[1] is what the
  // second program was handed.
  std::vector<std::vector<std::string>> received;
  // Raised by the stub's constructor and lowered by its destructor. run() expects exactly 1, which
  // fails if a program is built before the previous one is destroyed.
  int alive = 0;
};

// A program that records its start and hands over as told. `runs_` would
// show more than 1 if an object were ever reused for a second run.
class StubProgram : public platform::Program {
 public:
  StubProgram(std::string name, Log& log, records::SharedVariables shared,
              std::function<HandOver(records::SharedVariables&)> next)
      : name_(std::move(name)), log_(log), shared_(std::move(shared)), next_(std::move(next)) {
    ++log_.alive;
  }
  ~StubProgram() override { --log_.alive; }
  HandOver run() override {
    ++runs_;
    EXPECT_EQ(runs_, 1);
    EXPECT_EQ(log_.alive, 1) << "the program before " << name_ << " still exists";
    log_.started.push_back(name_);
    log_.received.push_back(shared_.values());
    // The function gets the stub's own list by reference, so it can change a variable before it
    // passes the values on.
    return next_(shared_);
  }

 private:
  std::string name_;
  Log& log_;
  records::SharedVariables shared_;
  std::function<HandOver(records::SharedVariables&)> next_;
  int runs_ = 0;
};

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture running side by side do not
    // share a folder.
    dir_ = fs::temp_directory_path() /
           ("dispatch_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A program file left by an aborted run would suppress a prompt that a test expects.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "a");
    pc_.map_drive('A', dir_ / "a");
    // The standard-prompt test reads the screen as it stood at each key from these snapshots.
    pc_.record_snapshots(true);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Leaves shared_count at 0, so the dispatcher hands lists on without resizing them. Without a
  // prompt argument the entry holds an empty function, which selects the standard prompt.
  void add(const std::string& name, std::function<HandOver(records::SharedVariables&)> next,
           DiskettePrompt prompt = {}) {
    registry_.add(
        ProgramEntry{name,
                     [this, name, next](platform::Machine&, records::SharedVariables shared) {
                       return std::make_unique<StubProgram>(name, log_, std::move(shared), next);
                     },
                     std::move(prompt)});
  }
  // The file has to exist but is not executed, so a single byte will do.
  void program_file(const std::string& name) { std::ofstream(dir_ / "a" / name).put('M'); }

  fs::path dir_;
  platform::ScriptedMachine pc_;
  ProgramRegistry registry_;
  Log log_;
};

// The third start ends the suite, so the chain covers a program that is started twice. Both files
// are present because a hand-over naming diskette 2 is tested, and a missing file would raise
// diskette_prompts above 0. Starting with a lower-case name checks that the trail still shows the
// registered one.
TEST_F(DispatcherTest, ProgramsRunOneAfterAnotherUntilTheSuiteEnds) {
  program_file("VLDEPREC.EXE");
  program_file("VLPREC.EXE");
  int runs_of_vlprec = 0;
  add("VLPREC", [&](records::SharedVariables& s) {
    ++runs_of_vlprec;
    if (runs_of_vlprec == 2) return HandOver::end();
    // set() counts variables from 1, so number 6 is index 5 in the received lists.
    s.set(6, "F");
    return HandOver::start("VLDEPREC", 2, s.values());
  });
  add("VLDEPREC",
      [](records::SharedVariables& s) { return HandOver::start("VLPREC", 2, s.values()); });
  Dispatcher d(pc_, registry_);
  const DispatchResult r = d.run("vlprec", records::SharedVariables(std::vector<std::string>(19)));
  EXPECT_EQ(r.trail, (std::vector<std::string>{"VLPREC", "VLDEPREC", "VLPREC"}));
  EXPECT_EQ(log_.started, r.trail);
  EXPECT_EQ(log_.alive, 0);
  EXPECT_EQ(r.last_target, "");
  EXPECT_EQ(r.diskette_prompts, 0);
  // What VLPREC set reached VLDEPREC and came back.
  EXPECT_EQ(log_.received[1][5], "F");
  EXPECT_EQ(log_.received[2][5], "F");
}

TEST_F(DispatcherTest, SharedVariablesArriveUnchangedControlBytesIncluded) {
  program_file("VLDEPREC.EXE");
  std::string block(200, ' ');
  // The explicit length of 3 keeps the NUL, at which a plain C string would end. The replaced
  // stretch is as long as the new one, so the block stays at 200 characters.
  block.replace(6, 3, std::string("\x1b\x0c\0", 3));  // page eject with a NUL
  block.replace(10, 3, "\x1b\x0f\xff");
  // Ten bytes with a NUL in the middle, again given with their length. Line ends, control codes
  // and a byte above 127 would show up any text conversion on the way.
  block.replace(152, 10, std::string("\x12\r\n\x1a\x7f\x80\x00\x01\x02\x03", 10));
  // Nineteen values, among them empty ones and ones of blanks alone, which must arrive distinct
  // from each other and untrimmed.
  const std::vector<std::string> sent = {block,
                                         "",
                                         " ",
                                         "M",
                                         "P",
                                         "T",
                                         "1",
                                         "1289",
                                         "4",
                                         "FOR ALL ASSETS",
                                         " ",
                                         "      ",
                                         "00042",
                                         std::string(10, ' '),
                                         std::string(20, ' '),
                                         "",
                                         "12/89",
                                         "N",
                                         "0000"};
  add("VLPREC", [&](records::SharedVariables&) { return HandOver::start("VLDEPREC", 2, sent); });
  add("VLDEPREC", [](records::SharedVariables&) { return HandOver::end(); });
  Dispatcher(pc_, registry_).run("VLPREC", records::SharedVariables(std::vector<std::string>(19)));
  ASSERT_EQ(log_.received.size(), 2u);
  EXPECT_EQ(log_.received[1], sent);
}

// The file is tested three times: missing, so prompt one takes "x"; still missing, so prompt two
// takes "y", by which time the file has been created; then found. That makes two prompts and no
// keys left over.
TEST_F(DispatcherTest, MissingProgramFilePromptsUntilTheDisketteIsBack) {
  add("VLPREC",
      [](records::SharedVariables& s) { return HandOver::start("VLDEPREC", 2, s.values()); });
  add("VLDEPREC", [](records::SharedVariables&) { return HandOver::end(); });
  // First key: still the wrong diskette. Then the diskette goes in and a key is pressed.
  pc_.keys("x").then([&] { program_file("VLDEPREC.EXE"); }).keys("y");
  const DispatchResult r =
      Dispatcher(pc_, registry_)
          .run("VLPREC", records::SharedVariables(std::vector<std::string>(3)));
  EXPECT_EQ(r.diskette_prompts, 2);
  EXPECT_EQ(r.trail, (std::vector<std::string>{"VLPREC", "VLDEPREC"}));
  EXPECT_EQ(pc_.keys_left(), 0u);
  // The standard prompt: 75 Hz for 6 ticks, the text at row 12, column 19.
  ASSERT_EQ(pc_.snapshots().size(), 2u);
  // A snapshot row takes 81 characters, 80 columns and one separator, so row 12 starts at 11 * 81
  // = 891. Column 19 is then offset 18 in the row, and the 44 characters are the 43 of the text
  // and one digit.
  const std::string row12 = pc_.snapshots()[0].substr(11 * 81, 80);
  EXPECT_EQ(row12.substr(18, 44), "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE #2");
  EXPECT_EQ(pc_.snapshots()[0].substr(14 * 81 + 26, 25), "Press Any Key to Continue");
  EXPECT_EQ(pc_.tones(), (std::vector<platform::ToneRecord>{{75, 6}, {75, 6}}));
}

TEST_F(DispatcherTest, ThePromptIsThatOfTheProgramHandingOver) {
  std::vector<int> asked;
  add(
      "VLUTILY",
      [](records::SharedVariables& s) { return HandOver::start("VLMENU", 1, s.values()); },
      [&](platform::Machine& pc, const records::SharedVariables&, int diskette) {
        asked.push_back(diskette);
        // Creating the file inside the prompt makes the next test succeed, so the prompt is asked
        // exactly once.
        program_file("VLMENU.EXE");
        pc.keyboard().wait_key();
      });
  pc_.keys("k");
  DispatchOptions options;
  // VLMENU has no registry entry. The run ends at the stop name before the lookup, and after the
  // file test that this test is about.
  options.stop_before = {"VLMENU"};
  const DispatchResult r =
      Dispatcher(pc_, registry_, options)
          .run("VLUTILY", records::SharedVariables(std::vector<std::string>(3)));
  EXPECT_EQ(asked, std::vector<int>{1});
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.last_target, "VLMENU");
}

// The hand-over tells the printer that the program which printed has ended,
// so that a printer routed to PDF files ends its printout there.
TEST_F(DispatcherTest, APrintingProgramsEndEndsItsPrintout) {
  add("VLLIFE", [this](records::SharedVariables& s) {
    // Opened and deliberately not closed by the stub, so the closing has to come from the
    // dispatcher.
    pc_.printer().open("LPT1:");
    pc_.printer().write("REPORT\r\n");
    return HandOver::start("VLPR1", 0, s.values());
  });
  add("VLPR1", [this](records::SharedVariables&) {
    // Checked inside the second program, which shows that the printout ended before that program
    // ran and not merely at the end of the suite.
    EXPECT_FALSE(pc_.printer().is_open());
    return HandOver::end();
  });
  Dispatcher(pc_, registry_).run("VLLIFE", records::SharedVariables(std::vector<std::string>(3)));
  EXPECT_FALSE(pc_.printer().is_open());
}

TEST_F(DispatcherTest, ASuiteEndedAfterAFailureSaysSo) {
  add("VLDISP", [](records::SharedVariables&) { return HandOver::end_after_failure(); });
  add("VLMENU", [](records::SharedVariables&) { return HandOver::end(); });
  // Both runs start from the same list, so the difference in the flag comes from the hand-over
  // alone.
  const auto shared = records::SharedVariables(std::vector<std::string>(3));
  EXPECT_TRUE(Dispatcher(pc_, registry_).run("VLDISP", shared).ended_after_failure);
  EXPECT_FALSE(Dispatcher(pc_, registry_).run("VLMENU", shared).ended_after_failure);
}

// No program file exists and no key is queued. If the test were made, the prompt would find the
// script empty and the trail would stop at VLLIFE.
TEST_F(DispatcherTest, DisketteZeroStartsWithoutTheTest) {
  add("VLLIFE",
      [](records::SharedVariables& s) { return HandOver::start("VLMENU", 0, s.values()); });
  add("VLMENU", [](records::SharedVariables&) { return HandOver::end(); });
  const DispatchResult r =
      Dispatcher(pc_, registry_)
          .run("VLLIFE", records::SharedVariables(std::vector<std::string>(3)));
  EXPECT_EQ(r.trail, (std::vector<std::string>{"VLLIFE", "VLMENU"}));
  EXPECT_EQ(r.diskette_prompts, 0);
}

TEST_F(DispatcherTest, DriveNotReadyDuringTheTestPromptsInsteadOfFailing) {
  program_file("VLPR1.EXE");
  add("VLPRQTR",
      [](records::SharedVariables& s) { return HandOver::start("VLPR1", 3, s.values()); });
  add("VLPR1", [](records::SharedVariables&) { return HandOver::end(); });
  // The program file is on the drive, so the one prompt counted below comes from this fault. After
  // the key the test is made again and succeeds.
  pc_.fail(platform::Fault{"VLPR1.EXE", platform::FileOperation::kOpen, 1, 71});
  pc_.keys("k");
  const DispatchResult r =
      Dispatcher(pc_, registry_)
          .run("VLPRQTR", records::SharedVariables(std::vector<std::string>(3)));
  EXPECT_EQ(r.diskette_prompts, 1);
  EXPECT_EQ(r.trail.back(), "VLPR1");
}

TEST_F(DispatcherTest, UnknownTargetEndsTheRunNamingIt) {
  // The file test comes before the registry lookup. Without this file the run would wait at a
  // prompt with no keys queued and never reach the missing entry.
  program_file("VLMAINT.EXE");
  add("VLDISP",
      [](records::SharedVariables& s) { return HandOver::start("VLMAINT", 1, s.values()); });
  const DispatchResult r =
      Dispatcher(pc_, registry_)
          .run("VLDISP", records::SharedVariables(std::vector<std::string>(3)));
  EXPECT_EQ(r.missing_program, "VLMAINT");
}

TEST_F(DispatcherTest, SharedCountShapesTheListAProgramReceives) {
  // Registered directly because the fixture's add() does not set a shared count; the last member
  // asks for 3, and the single value handed in is filled up with two empty ones.
  registry_.add(ProgramEntry{"VLLIFE",
                             [this](platform::Machine&, records::SharedVariables shared) {
                               return std::make_unique<StubProgram>(
                                   "VLLIFE", log_, std::move(shared),
                                   [](records::SharedVariables&) { return HandOver::end(); });
                             },
                             {},
                             3});
  Dispatcher(pc_, registry_).run("VLLIFE", records::SharedVariables(std::vector<std::string>{"B"}));
  EXPECT_EQ(log_.received[0], (std::vector<std::string>{"B", "", ""}));
}

}  // namespace
}  // namespace veldar::outside
