// VLUTILY, the utilities program: started from the main menu with the
// hand-off block, it shows the utilities menu (F1 asset inquiry, F2
// inactivate asset, F3 global field change, F4 blank input forms, F5 zero
// depreciation amounts) in a double-line frame that stays for the whole run,
// and returns to VLMENU (program diskette 1) on ESC.
//
// The data diskette is opened when the first utility is chosen (the
// data-diskette prompt of a one-drive installation, the empty company file,
// the conversion check, then the company record and both master files stay
// open); until then the menu shows no company name. A diskette that is not
// converted leads back to the main menu.
//
// `current_step` is set before every operation that can fail (the table of
// steps is vlutily_steps.h). After the READY key of the error handler the
// failed operation is carried out again; the EXIT and ABORT endings close
// the files, leave the company directory and hand over to VLMENU.
#pragma once

#include <memory>

#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/records/shared_variables.h"
#include "utilities/data_files.h"
#include "utilities/session.h"

namespace veldar::utilities {

inline constexpr char kVlutilyName[] = "VLUTILY";

class Vlutily : public platform::Program {
 public:
  Vlutily(platform::Machine& pc, records::SharedVariables shared);

  platform::HandOver run() override;

  int current_step() const { return session_.current_step; }

 private:
  platform::HandOver menu_loop();
  Flow run_utility(int function);
  platform::HandOver finish(Flow flow);
  // ESC at the menu: the files closed, the directory left, VLMENU.
  platform::HandOver escape_path();
  platform::HandOver to_menu_program(std::string target, int diskette);
  // An EXIT or ABORT ending: the same way out, a failure of the leaving ignored.
  platform::HandOver after_error(const errors::Outcome& outcome);

  records::SharedVariables shared_;
  Session session_;
};

// For the dispatcher's registry: VLUTILY made afresh with its 3 variables,
// and the program-diskette prompt it shows while VLMENU's program file is missing.
std::unique_ptr<platform::Program> make_vlutily(platform::Machine& pc,
                                                records::SharedVariables shared);
void vlutily_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                             int diskette);

}  // namespace veldar::utilities
