// What every utility of VLUTILY works on: the machine, the colours and
// cursor of the hand-off block, the field editor, the error handler, the
// company directory, the company record and the master files once the data
// diskette is open, and `current_step`.
//
// Error recovery. Every operation that can fail (a directory change, an
// open, a read, a write, a printed line) runs through perform() or
// attempt() under its step number. A DosError goes to the error handler;
// after the READY key the operation is carried out again from its
// beginning, so a walk over the register continues with the asset whose
// read or write failed, neither skipping nor repeating one. attempt() hands
// the READY decision back to its caller instead, for the two steps that
// resume elsewhere: a failed read in the inactivation continues as an
// inquiry of that asset, and a failed blank form goes on with its page eject
// and the next form. The handler's other endings (EXIT, ABORT) leave the
// program: they come out of the utility as an ErrorEnding, which VLUTILY
// turns into its way back to the main menu.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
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
#include "common/ui/colours.h"
#include "common/ui/field_editor.h"
#include "common/ui/prompts.h"
#include "common/ui/tone.h"
#include "utilities/vlutily_texts.h"

namespace veldar::utilities {

using Role = ui::Role;

// An error ending that leaves the program, on its way out of the utility.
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
  // The work area cleared before every screen: rows 2-21 inside the frame
  // and rows 23-25. The frame's sides come back where the asset display's
  // box lines met them.
  void clear_work_area();
  platform::Attribute attribute(Role role) const;
  // Row 2, column 24: the company name, once the data diskette is open.
  void show_company_name();
  // "Press ESC to Return to Utilities Menu".
  void show_esc_line(texts::EscLine line);
  // The cursor in the hand-off block's shape, shown or hidden.
  void cursor(bool visible);
  void sound(ui::Tone tone) { ui::sound(pc.speaker(), tone); }
  // An operation on the register for its journal (Machine::register_log):
  // begun before its first write, ended after its last.
  void begin_operation(std::string_view name, const nlohmann::json& parameters) {
    pc.register_log().begin_operation(
        name, parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  void end_operation() { pc.register_log().end_operation(); }

  // ---------------------------------------------------------- keyboard
  // Function keys 1 to 10 switched off, as before every screen.
  void reset_soft_keys();
  void arm(std::initializer_list<platform::Key> keys);
  // The next key, a trapped function key included.
  platform::Key next_key();

  // ------------------------------------------------------------- files
  bool data_open() const { return masters.has_value(); }
  // The number of asset numbers the diskette's range holds: high - low + 1.
  long range_size() const;
  // Whether MASTER1 holds record `record_number`.
  bool record_present(std::uint32_t record_number) const;
  // The record pair; a record past the end of MASTER1 reads as zero bytes,
  // as a GET past the end of a random file did.
  records::AssetRecords read_asset(std::uint32_t record_number);
  records::MasterRecord1 read_first(std::uint32_t record_number);

  // --------------------------------------------------- error recovery
  // Runs `operation` as step `step`; READY after a failure runs `redraw`
  // (when given) and the operation again. Returns what the operation returns.
  template <typename Operation>
  auto perform(int step, Operation&& operation, const std::function<void()>& redraw = {})
      -> decltype(operation()) {
    for (;;) {
      std::optional<int> error;
      current_step = step;
      try {
        reopen_if_pending();
        return operation();
      } catch (const platform::DosError& failure) {
        error = failure.number();
      }
      resume_or_leave(*error);
      if (redraw) redraw();
    }
  }
  // Runs `operation` as step `step`: true when it completed, false when it
  // failed and the user answered READY.
  template <typename Operation>
  bool attempt(int step, Operation&& operation) {
    current_step = step;
    std::optional<int> error;
    try {
      reopen_if_pending();
      operation();
      return true;
    } catch (const platform::DosError& failure) {
      error = failure.number();
    }
    resume_or_leave(*error);
    return false;
  }

  platform::Machine& pc;
  records::HandOffBlock block;
  ui::ColourRoles colours;
  ui::CursorShape cursor_shape;
  ui::FieldEditor editor;
  errors::ErrorHandler handler;
  diskette::CompanyDirectory directory;
  records::CompanyRecord company;
  std::unique_ptr<platform::RecordFile> company_file;
  std::optional<records::MasterFiles> masters;
  // 0 until the first utility has been chosen, then the number of the last one.
  int current_function = 0;
  int current_step = 0;

 private:
  // Shows the failure; returns on READY, raises ErrorEnding otherwise.
  void resume_or_leave(int error_number);
  // After READY on a write-protected diskette the master files are opened
  // again, as the step resumes: opened while the diskette was protected,
  // they were opened for reading only and would refuse every write even
  // once the diskette is writable. A failure of the opening is the step's;
  // the files in use stay until both are open again.
  void reopen_if_pending();

  bool reopen_pending_ = false;
};

// A number as BASIC's PRINT shows it: a blank in the sign position of a
// positive number, the digits and one blank after them.
std::string printed_number(long n);

}  // namespace veldar::utilities
