// What every screen of the maintenance program (VLMAST) works on: the
// machine, the colours and cursor of the hand-off block, the century window,
// the field editor, the error handler, the company directory, the company
// record and the master files once they are open, and `current_step`.
//
// Error recovery, as in the utilities: every operation that can fail (a
// directory change, an open, a read, a write) runs through perform() under
// its step number. A DosError goes to the error handler; after the READY
// key the operation is carried out again from its beginning. The handler's
// other endings (EXIT, ABORT, ESC on the READY display) leave the program:
// they come out of the screen as an ErrorEnding, which VLMAST turns into its
// way back to the maintenance menu.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/diskette/company_directory.h"
#include "common/errors/error_handler.h"
#include "common/platform/dos_error.h"
#include "common/platform/machine.h"
#include "common/platform/record_file.h"
#include "common/records/company_record.h"
#include "common/records/hand_off_block.h"
#include "common/records/master_files.h"
#include "common/records/master_records.h"
#include "common/records/years.h"
#include "common/ui/colours.h"
#include "common/ui/field_editor.h"
#include "common/ui/prompts.h"
#include "common/ui/tone.h"

namespace veldar::maintenance {

using Role = ui::Role;

// An error ending that leaves the program, on its way out of the screen.
struct ErrorEnding {
  errors::Outcome outcome;
};

class Session {
 public:
  Session(platform::Machine& machine, const records::HandOffBlock& hand_off);

  // ------------------------------------------------------------ screen
  void put(int row, int column, std::string_view text, Role role = Role::kNormal);
  void put(const ui::PlacedText& text, Role role = Role::kNormal) {
    put(text.row, text.column, text.text, role);
  }
  void blank(int row, int column, int count);
  // Rows 23, 24 and 25 blanked.
  void blank_lines_below_frame();
  platform::Attribute attribute(Role role) const;
  void sound(ui::Tone tone) { ui::sound(pc.speaker(), tone); }
  // A numbered message on row 24, centred clear of the lock-key indicators:
  // refused in the warning colour with the refusal tone, a warning in the
  // highlight colour without a tone.
  void show_message(const std::string& framed, bool refused);

  // ---------------------------------------------------------- keyboard
  void arm_browse_keys();
  void disarm_browse_keys();

  // ------------------------------------------------------------- files
  bool data_open() const { return masters.has_value(); }
  // The asset numbers the company's range holds: high - low + 1.
  long range_size() const;
  // The pair under `record_number`; a record past the end of MASTER1 is a
  // never-used number and reads as AssetRecords::blank().
  records::AssetRecords read_asset(std::uint32_t record_number);

  // --------------------------------------------------- error recovery
  // Runs `operation` as step `step`; READY after a failure runs it again.
  template <typename Operation>
  auto perform(int step, Operation&& operation) -> decltype(operation()) {
    for (;;) {
      std::optional<int> error;
      current_step = step;
      try {
        return operation();
      } catch (const platform::DosError& failure) {
        error = failure.number();
      }
      resume_or_leave(*error);
    }
  }

  platform::Machine& pc;
  records::HandOffBlock block;
  ui::ColourRoles colours;
  ui::CursorShape cursor_shape;
  records::CenturyWindow years;
  ui::FieldEditor editor;
  errors::ErrorHandler handler;
  diskette::CompanyDirectory directory;
  records::CompanyRecord company;
  std::unique_ptr<platform::RecordFile> company_file;
  std::optional<records::MasterFiles> masters;
  int current_step = 0;

 private:
  // Shows the failure; returns on READY, raises ErrorEnding otherwise.
  void resume_or_leave(int error_number);
};

// A number as BASIC's PRINT shows it: a blank in the sign position of a
// positive number, the digits and one blank after them.
std::string printed_number(long n);

// "00120", the asset number as the records hold it.
std::string five_digits(long n);

// A numbered message in its framing: "* * *   324 - INVALID DEPRECIATION METHOD   * * *".
std::string framed(int number, std::string_view text);

}  // namespace veldar::maintenance
