#include "tools/terminal_suite.h"

#include <iostream>

#include "common/journal/journaling_machine.h"
#include "common/platform/cp437.h"
#include "common/platform/terminal_machine.h"

namespace veldar::tools {

namespace {

// The screen's rows as text, trailing blanks and blank rows at the end dropped.
std::string screen_text(const platform::Screen& screen) {
  std::string text;
  std::size_t kept = 0;
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    std::string line;
    for (int column = 1; column <= platform::kScreenColumns; ++column) {
      line.push_back(static_cast<char>(screen.cell(row, column).code));
    }
    // For an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += platform::cp437_to_utf8(line) + "\n";
    // Blank rows between filled ones stay, because a later filled row moves the mark past them.
    if (!line.empty()) kept = text.size();
  }
  text.resize(kept);
  return text;
}

}  // namespace

SuiteRun run_suite_on_terminal(const outside::Installation& installation,
                               const outside::ProgramRegistry& registry, std::string_view first,
                               records::SharedVariables shared) {
  SuiteRun run;
  // The terminal is given back when the machine goes, on every way out.
  auto pc = platform::TerminalMachine::open(installation.terminal_options());
  // Every write of a register is journaled; a register another program
  // holds is waited for, with a message on the screen.
  journal::RegisterLocks locks;
  journal::JournalingMachine journaled(*pc, locks, {});
  outside::Dispatcher dispatcher(journaled, registry);
  run.result = dispatcher.run(first, std::move(shared));
  if (run.result.ended_after_failure) run.last_screen = screen_text(pc->screen());
  return run;
}

int report_suite_end(const SuiteRun& run) {
  const outside::DispatchResult& r = run.result;
  // Tested first, so a missing program gives 3 even if the failure flag is set too.
  if (r.missing_program) {
    std::cerr << "veldar: " << r.trail.back() << " handed over to " << *r.missing_program
              << ", which this build does not hold\n";
    return 3;
  }
  if (r.ended_after_failure) {
    std::cerr << run.last_screen << "veldar: " << (r.trail.empty() ? "the suite" : r.trail.back())
              << " stopped after the failure shown above\n";
    return 1;
  }
  return 0;
}

}  // namespace veldar::tools
