// The asset's screens: its own fields on one screen, each kept book's on a
// screen of its own (asset_layout.h), edited field by field. ENTER or TAB
// goes to the next field (past the last field of a screen, to the next
// screen; past the last screen, to the confirmation), SHIFT-TAB to the
// previous one, ESC leaves the asset with nothing written, F9 and F10 go to
// the previous or next asset.
//
// Each field is checked by the register's rules as it is left: a refused
// value sounds, shows its numbered message on row 24 and is asked again; a
// warning is shown and the entry goes on. A method and the life it computes
// are judged together when the months of the life are left; the
// acquisition date is judged against the disposal date, a book's last
// depreciation month too.
//
// The confirmation is the disposal's: "Was the information entered
// correctly (Y/N) ? ", "Y" confirms (after every rule of the register has
// been asked again: a refused value sends the entry back to its field),
// "N" goes back to the first field, SHIFT-TAB asks again, anything else is
// message 112. F9 or F10 on an asset that was changed asks it first: the
// move follows the confirmation, and "N" stays with the asset.
//
// The screens write nothing: run() gives the confirmed records, which the
// caller writes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/records/master_records.h"
#include "common/register/findings.h"
#include "maintenance/asset_layout.h"
#include "maintenance/session.h"

namespace veldar::maintenance {

enum class FormEnd {
  kConfirmed,  // the records to write are in FormResult::asset
  kCancelled,  // ESC: nothing to write
  kPrevious,   // F9 on an asset left unchanged
  kNext,       // F10 on an asset left unchanged
};

struct FormResult {
  FormEnd end = FormEnd::kCancelled;
  records::AssetRecords asset;
  // After a confirmation: the move F9 or F10 asked for, if any.
  std::optional<FormEnd> then;
};

class AssetForm {
 public:
  // `asset`: the pair as it stands (a new asset with its number and status
  // set); `added` chooses the screen's title.
  AssetForm(Session& session, records::AssetRecords asset, bool added);

  FormResult run();

 private:
  struct Place {
    std::size_t screen = 0;
    std::size_t field = 0;
  };
  enum class Confirmation { kConfirmed, kBack, kCancelled };

  void draw();
  void draw_values();
  const ScreenField& current() const { return screens_[at_.screen].fields[at_.field]; }
  // The findings to show as the current field is left.
  register_rules::Findings findings_on_leaving(const ScreenField& field) const;
  bool check_field(const ScreenField& field);
  Confirmation confirm();
  // Where the entry goes for a refused finding of the whole check.
  Place place_of(const register_rules::Finding& finding) const;
  void show_hint(Hint hint);
  // The layout after a change; the screen is drawn again when it moved.
  void relayout();

  Session& s_;
  records::AssetRecords asset_;
  const records::AssetRecords initial_;
  const bool added_;
  std::vector<FormScreen> screens_;
  Place at_;
};

}  // namespace veldar::maintenance
