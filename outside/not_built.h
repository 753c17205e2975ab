// The stand-in for a program of the suite that this build does not hold
// yet: one framed screen saying so, any key, and back to the menu the
// program returns to (without the program-file test, since the menu's
// program is what the user left from).
#pragma once

#include <string>

#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/records/shared_variables.h"
#include "outside/dispatcher.h"

namespace veldar::outside {

class NotBuilt : public platform::Program {
 public:
  NotBuilt(platform::Machine& pc, records::SharedVariables shared, std::string name)
      : pc_(pc), shared_(std::move(shared)), name_(std::move(name)) {}
  platform::HandOver run() override;

 private:
  platform::Machine& pc_;
  records::SharedVariables shared_;
  std::string name_;
};

// Adds the three menus, and a NotBuilt stand-in for each of the six
// programs the registry does not hold.
void add_menus_and_stand_ins(ProgramRegistry& registry);

}  // namespace veldar::outside
