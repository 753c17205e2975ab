// VLPREC, the depreciation run selection: the dialogue before every
// depreciation run, and the program that starts VLDEPREC.
//
// It enters the company directory, reads the company record and, when a
// depreciation adjustment pass is pending (`adjust_first_record` of 1 or
// more), starts VLDEPREC at once: no dialogue, the shared variables as it
// received them but for the run type "T" and book "1" of its start. A data
// diskette that is not converted sends the user back to VLMENU.
// Otherwise the two screens ask for the run's choices, which go to VLDEPREC
// (program diskette 2) in shared variables 4 to 19. ESC at any prompt or in
// any field closes the company file and returns to VLMENU (program diskette
// 1), in a one-drive installation after the data-diskette prompt and with
// the keys typed ahead discarded.
//
// The program keeps `current_step` as its error handler knows it: 6 before
// the company directory is entered, 7 from the opening of the company record
// through the dialogue, 8 once the not-converted message was acknowledged,
// 13 and 14 on the way back to the menu after ESC, 15 and 16 while a
// data-diskette prompt is shown. A failure reaching the handler resumes at
// the current step (READY), repeats the pending hand-over (EXIT) or leaves
// for the menu (ABORT, ESC on the READY display).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/diskette/company_directory.h"
#include "common/errors/error_handler.h"
#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/platform/record_file.h"
#include "common/records/shared_variables.h"
#include "deprun/vlprec/vlprec_session.h"

namespace veldar::deprun::vlprec {

inline constexpr char kVlprecName[] = "VLPREC";

class Vlprec : public platform::Program {
 public:
  Vlprec(platform::Machine& pc, records::SharedVariables shared);

  platform::HandOver run() override;

  int current_step() const { return current_step_; }

 private:
  struct Target {
    std::string name;
    int diskette = 0;
  };

  platform::HandOver proceed();
  platform::HandOver dialogue();
  // Start steps 3 to 5: the company record opened and read, the adjustment
  // short-cut and the conversion check. A hand-over when the dialogue is not to follow.
  std::optional<platform::HandOver> read_company();
  platform::HandOver not_converted_to_menu();
  platform::HandOver escape_path();
  platform::HandOver hand_over_to(const Target& target);
  std::optional<platform::HandOver> act_on(const errors::Outcome& outcome);

  platform::Machine& pc_;
  records::SharedVariables shared_;
  VlprecSession session_;
  errors::ErrorHandler handler_;
  diskette::CompanyDirectory directory_;
  std::unique_ptr<platform::RecordFile> company_file_;
  int current_step_ = 0;
  int error_line_ = 0;
  std::optional<Target> pending_;
};

// For the dispatcher's registry: VLPREC made afresh with its 19 variables,
// and the program-diskette prompt it shows while a target's program file is missing.
std::unique_ptr<platform::Program> make_vlprec(platform::Machine& pc,
                                               records::SharedVariables shared);
void vlprec_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                            int diskette);

}  // namespace veldar::deprun::vlprec
