/*
 * Wires a batch run's printer and files to one report writer, and at the end turns either sign of
 * a failed report into one runtime_error.
 */
#include "common/batch/batch_machine.h"

#include <stdexcept>

#include "common/platform/dos_error.h"

namespace veldar::batch {

// The header declares behind_ before files_, so it is already built when files_ takes it.
BatchMachine::BatchMachine(platform::Machine& inner, const std::string& report_file)
    : ForwardingMachine(inner),
      report_file_(report_file),
      writer_(report_file),
      files_(inner.files(), behind_) {}

void BatchMachine::finish() {
  const auto incomplete = [&] {
    return std::runtime_error(report_file_ + ": not written completely");
  };
  try {
    printer_.hand_over();
  } catch (const platform::DosError&) {
    throw incomplete();
  }
  // With no text gathered, hand_over returns without asking the writer, so an earlier failure
  // shows only here.
  if (!writer_.good()) throw incomplete();
}

}  // namespace veldar::batch
