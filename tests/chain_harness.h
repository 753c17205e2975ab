// Driving a chain of programs on a ScriptedMachine, as a test sees it: an
// installation in a temporary folder (drive A the program diskette, drive B
// the data diskette), the keys the user types, and the dispatcher running
// the programs one after another until the suite ends, the keys run out or
// the chain reaches a program the test stops before.
//
//   ChainHarness chain;
//   chain.put_program_files({"VLPREC", "VLDEPREC"});
//   chain.pc().keys("T1{Enter}...");
//   auto result = chain.run("VLPREC", chain.shared_for("VLPREC"), {.stop_before = {"VLMENU"}});
//   EXPECT_EQ(result.trail, ...);  EXPECT_EQ(chain.pc().row_text(12), ...);
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/platform/scripted_machine.h"
#include "outside/dispatcher.h"
#include "outside/hand_over.h"
#include "outside/installation.h"

namespace veldar::tests {

class ChainHarness {
 public:
  // Drives A (programs) and B (data) in a fresh temporary folder; current drive A.
  explicit ChainHarness(outside::ProgramRegistry registry = outside::suite_programs(),
                        platform::ScriptedMachine::Options options = {})
      : pc_(options), registry_(std::move(registry)) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("chain_" + std::string(test ? test->test_suite_name() : "x") + "_" +
               std::string(test ? test->name() : "x"));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "programs");
    std::filesystem::create_directories(folder_ / "data");
    pc_.map_drive('A', folder_ / "programs");
    pc_.map_drive('B', folder_ / "data");
    installation_.folder = folder_;
    installation_.drives = {{0, folder_ / "programs"}, {1, folder_ / "data"}};
  }
  ~ChainHarness() { std::filesystem::remove_all(folder_); }
  ChainHarness(const ChainHarness&) = delete;
  ChainHarness& operator=(const ChainHarness&) = delete;

  platform::ScriptedMachine& pc() { return pc_; }
  outside::ProgramRegistry& registry() { return registry_; }
  outside::Installation& installation() { return installation_; }
  // The host folder of drive `letter` ('A' programs, 'B' data).
  std::filesystem::path drive(char letter) const {
    return letter == 'A' || letter == 'a' ? folder_ / "programs" : folder_ / "data";
  }

  // Program files ("VLDEPREC" -> A:VLDEPREC.EXE) on the program diskette.
  void put_program_files(std::initializer_list<const char*> programs) {
    for (const char* p : programs) {
      std::ofstream(drive('A') / outside::program_file_name(p)).put('M');
    }
  }
  void remove_program_file(const char* program) {
    std::filesystem::remove(drive('A') / outside::program_file_name(program));
  }

  // The shared variables a menu would hand `program`: the installation's
  // hand-off block first, the rest empty.
  records::SharedVariables shared_for(std::string_view program) const {
    return records::SharedVariables(outside::shared_count_of(program),
                                    installation_.hand_off_block());
  }

  outside::DispatchResult run(std::string_view first, records::SharedVariables shared,
                              outside::DispatchOptions options = {}) {
    outside::Dispatcher dispatcher(pc_, registry_, std::move(options));
    return dispatcher.run(first, std::move(shared));
  }

 private:
  platform::ScriptedMachine pc_;
  outside::ProgramRegistry registry_;
  outside::Installation installation_;
  std::filesystem::path folder_;
};

}  // namespace veldar::tests
