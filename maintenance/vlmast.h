// VLMAST, the maintenance of the register: asset entry and change, the
// removal of an asset, and the company set-up of a data diskette. It is
// started from the maintenance menu (VLMAINT) with three shared variables,
// the second naming the function: "A" asset entry and change (also when it
// is blank, as `veldar run VLMAST` starts it), "R" removal, "C" company
// set-up; it returns to VLMAINT (program diskette 1) with the variables as
// it was given them.
//
// Start, as the disposal starts: in a one-drive installation the
// data-diskette prompt first (ESC there returns at once); then the company
// directory, the company record (an empty COMPANY1.VLD is deleted again and
// the data diskette asked for; the company set-up takes a data drive
// without a company record for a new data diskette instead), the
// conversion check (a diskette in the old layout is refused with message
// 152 before anything is written to it) and the master files.
//
// Writes: only what a confirmed screen changed, through register_writes.h.
// ESC leaves every file as it was.
//
// `current_step` as the error handler knows it is in vlmast_steps.h; after
// READY the failed operation is made again; ESC on the READY display, EXIT
// and ABORT close the files, leave the company directory and return to
// VLMAINT.
#pragma once

#include <memory>

#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/records/shared_variables.h"
#include "maintenance/session.h"

namespace veldar::maintenance {

inline constexpr char kVlmastName[] = "VLMAST";

class Vlmast : public platform::Program {
 public:
  Vlmast(platform::Machine& pc, records::SharedVariables shared);

  platform::HandOver run() override;

  int current_step() const { return session_.current_step; }

 private:
  platform::HandOver proceed();
  // The company record, its conversion checked, and the master files; false
  // when the program is to return to the menu instead.
  bool open_files();
  platform::HandOver closing_path();
  platform::HandOver after_error();

  records::SharedVariables shared_;
  Session session_;
};

// For the dispatcher's registry: VLMAST made afresh with its three
// variables, and the program-diskette prompt it shows while VLMAINT is missing.
std::unique_ptr<platform::Program> make_vlmast(platform::Machine& pc,
                                               records::SharedVariables shared);
void vlmast_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                            int diskette);

}  // namespace veldar::maintenance
