// Global Field Change (F3): one identification field (classification,
// location, or the user fields 1, 2 and 3) chosen from a menu, a "from"
// value and a "to" value as wide as the field, then every asset number of
// the diskette's range read: each active asset (`status` exactly "A") whose
// field equals the from value over its full width gets the to value, and its
// first record is written back with only that field changed. The second
// records are neither read nor written; records missing from the range are
// read as empty and never written. The count is shown for five seconds (or
// until ENTER) and the choice menu comes back.
//
// A failed read or write is made again after the READY key, so the walk
// goes on with the same asset: none is skipped and none changed twice.
#pragma once

#include <string>

#include "common/records/layout.h"
#include "utilities/session.h"

namespace veldar::utilities {

// The field of a choice 1-5, its entry column and its menu text.
struct ChangeField {
  records::FieldDef field;
  int entry_column;
};
const ChangeField& change_field(int choice);

class GlobalChange {
 public:
  explicit GlobalChange(Session& session) : s_(session) {}

  // Runs until ESC.
  void run();

 private:
  void draw_title_screen();
  // The choice menu: 1-5, or 0 for ESC.
  int choose();
  void draw_field_screen();
  // The from and to values; false on ESC.
  bool ask_values();
  void draw_walk_screen();
  long walk();
  void pause();

  Session& s_;
  int choice_ = 1;
  std::string from_;
  std::string to_;
};

}  // namespace veldar::utilities
