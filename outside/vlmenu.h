// VLMENU, the suite's main menu: the depreciation run (VLPREC), the
// utilities (VLUTILY), the maintenance menu (VLMAINT), the reporting menu
// (VLPR1), or leaving the suite (5 or ESC).
//
// It shows the company of the data diskette under its title when the
// diskette is there (without asking for it) and hands each program the
// hand-off block it received, the other shared variables empty: 19 for
// VLPREC, 3 for the others.
#pragma once

#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/records/shared_variables.h"

namespace veldar::outside {

inline constexpr char kVlmenuName[] = "VLMENU";

class Vlmenu : public platform::Program {
 public:
  Vlmenu(platform::Machine& pc, records::SharedVariables shared)
      : pc_(pc), shared_(std::move(shared)) {}
  platform::HandOver run() override;

 private:
  platform::Machine& pc_;
  records::SharedVariables shared_;
};

}  // namespace veldar::outside
