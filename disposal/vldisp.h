// VLDISP, the disposal of an asset: started from the maintenance menu
// (VLMAINT) with three shared variables, it records an asset's disposal
// date, disposal method, sales price and investment tax credit recapture on
// one data diskette and returns to VLMAINT.
//
// Start: in a one-drive installation the data-diskette prompt comes first
// (ESC there returns at once); then the company directory, the company
// record (an empty COMPANY1.VLD is deleted again and the data diskette asked
// for), the conversion check (a diskette still in the old layout, blank
// `converted_flag`, is refused with message 152 before anything is written
// to it) and the master files. Then the asset selection screen and the
// disposal screen alternate; only a confirmed disposal that changes the
// asset writes its two records, with the five disposal fields changed and
// every other byte as read.
//
// ESC in any field sets `menu_return_code` to "4", closes the files and
// takes the closing path: leave the company directory, then VLMAINT from
// program diskette 1 (the program-diskette prompt while it is missing). ESC
// at a data-diskette prompt takes the closing path with the code unchanged.
//
// `current_step` as the error handler knows it: 3 opening the company record
// (READY opens it again: the record numbers depend on its lowest asset
// number), 4 reading it, 6 and 8 opening MASTER1.VLD and MASTER2.VLD, 26
// deleting an empty company file, 28 reading or writing an asset, 5 leaving
// after ESC in a field; READY at any step but 3 ends in the ABORT display
// and the program stops. EXIT takes the closing path (after out of memory,
// the program starts again from its beginning).
#pragma once

#include <memory>
#include <optional>

#include "common/diskette/company_directory.h"
#include "common/errors/error_handler.h"
#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/platform/record_file.h"
#include "common/records/shared_variables.h"
#include "disposal/vldisp_session.h"

namespace veldar::disposal {

inline constexpr char kVldispName[] = "VLDISP";

class Vldisp : public platform::Program {
 public:
  Vldisp(platform::Machine& pc, records::SharedVariables shared);

  platform::HandOver run() override;

  int current_step() const { return session_.current_step; }

 private:
  enum class Stage { kStart, kEnterDirectory, kOpenCompany };

  platform::HandOver proceed();
  // Start steps 3 to 6: the company record opened and read, its conversion
  // checked, the master files opened. A hand-over when the dialogue is not to follow.
  std::optional<platform::HandOver> open_files();
  platform::HandOver dialogue();
  platform::HandOver escape_in_field();
  platform::HandOver closing_path();
  void close_files();
  std::optional<platform::HandOver> act_on(const errors::Outcome& outcome);

  platform::Machine& pc_;
  records::SharedVariables shared_;
  VldispSession session_;
  errors::ErrorHandler handler_;
  diskette::CompanyDirectory directory_;
  std::unique_ptr<platform::RecordFile> company_file_;
  Stage stage_ = Stage::kStart;
  int error_line_ = 0;
};

// For the dispatcher's registry: VLDISP made afresh with its three variables,
// and the program-diskette prompt it shows while VLMAINT is missing.
std::unique_ptr<platform::Program> make_vldisp(platform::Machine& pc,
                                               records::SharedVariables shared);
void vldisp_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                            int diskette);

}  // namespace veldar::disposal
