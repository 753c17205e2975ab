// The hand-over dispatcher: runs the suite's programs one after another in
// one process, as DOS ran one program file after another.
//
// Each program is made afresh from its registry entry with the machine and
// the shared variables it is handed, run once and destroyed, so nothing but
// the shared variables and the files on the drives passes from one program to
// the next. Before a target starts, its program file must be on the current
// drive (HandOver::diskette names the program diskette; 0 skips the test):
// while it is missing the program handing over shows its program-diskette
// prompt and the test is made again after the key.
//
// The registry is filled by whoever links the programs in (the `veldar`
// command, tests); a hand-over to a program it does not hold ends the run
// with that name in DispatchResult::missing_program.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/records/shared_variables.h"
#include "outside/hand_over.h"

namespace veldar::outside {

using ProgramFactory = std::function<std::unique_ptr<platform::Program>(
    platform::Machine& pc, records::SharedVariables shared)>;

struct ProgramEntry {
  std::string name;  // DOS name without extension: "VLDEPREC"
  ProgramFactory make;
  // The program's own program-diskette prompt; empty: the standard one.
  DiskettePrompt diskette_prompt;
  // How many shared variables the program declares (3 or 19); 0 takes the list as handed.
  std::size_t shared_count = 0;
};

class ProgramRegistry {
 public:
  // Replaces an entry of the same name.
  void add(ProgramEntry entry);
  const ProgramEntry* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, ProgramEntry, std::less<>> entries_;
};

struct DispatchResult {
  // Every program started, in order.
  std::vector<std::string> trail;
  // The shared variables of the last hand-over (or those handed to the first
  // program); when the suite ends, those the last program passed on, or were
  // handed if it passed on none.
  records::SharedVariables shared;
  // The hand-over that ended the run: empty target when the suite ended.
  std::string last_target;
  // Set when the suite ended because the last program stopped after a failure.
  bool ended_after_failure = false;
  // Set when a hand-over named a program the registry does not hold.
  std::optional<std::string> missing_program;
  // Set when the run stopped before a program named in DispatchOptions::stop_before.
  bool stopped = false;
  // How often a program-diskette prompt was shown.
  int diskette_prompts = 0;
  // Set when a ScriptedMachine's keys ran out while a program waited for one:
  // the run stopped there, inside the last program of the trail.
  bool script_ran_out = false;
};

struct DispatchOptions {
  // Stop before starting any of these (after the program-file test): tests
  // end a chain at its menu.
  std::set<std::string, std::less<>> stop_before;
  // Stop after this many programs have run (0 = no limit).
  int max_programs = 0;
};

// Every program of the suite (and the stand-ins for the menus outside it)
// that this build holds. Each program adds its entry here as it is built.
ProgramRegistry suite_programs();

// How many shared variables `program` declares: 19 for VLPREC and VLDEPREC, 3 otherwise.
std::size_t shared_count_of(std::string_view program);

class Dispatcher {
 public:
  Dispatcher(platform::Machine& pc, const ProgramRegistry& registry, DispatchOptions options = {});

  // Starts `first` with `shared` without a program-file test, then every
  // program handed over to, until a program ends the suite.
  DispatchResult run(std::string_view first, records::SharedVariables shared);

 private:
  platform::Machine& pc_;
  const ProgramRegistry& registry_;
  DispatchOptions options_;
};

}  // namespace veldar::outside
