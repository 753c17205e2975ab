// The suite on the terminal, as `veldar`, `veldar demo` and `veldar run`
// start it: the dispatcher follows the hand-overs from a first program until
// the suite ends, then the terminal is given back.
//
// When the suite ends because a program stopped after a failure (VLDISP's
// ABORT display), the last screen is what the user must still read: on the
// PC it stayed on the display under the DOS prompt. Here the terminal's
// screen goes with the terminal, so its text is written to standard error
// once the terminal is back, and the exit status says the suite failed.
#pragma once

#include <string>
#include <string_view>

#include "common/records/shared_variables.h"
#include "outside/dispatcher.h"
#include "outside/installation.h"

namespace veldar::tools {

struct SuiteRun {
  outside::DispatchResult result;
  std::string last_screen;  // the screen's text, when the suite ended after a failure
};

SuiteRun run_suite_on_terminal(const outside::Installation& installation,
                               const outside::ProgramRegistry& registry, std::string_view first,
                               records::SharedVariables shared);

// Tells standard error how the suite ended when it did not end well; the
// exit status: 0, 1 after a failure, 3 for a program this build lacks.
int report_suite_end(const SuiteRun& run);

}  // namespace veldar::tools
