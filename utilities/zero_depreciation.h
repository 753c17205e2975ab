// Zero (Clear) Depreciation Amounts (F5): the books to clear answered Y or
// N one by one and confirmed, then a selection of the assets (by
// classification, location, the ten-position user field, or one asset
// number; blank for all) confirmed, then the register walked: every record
// that matches, whatever its status, property type or disposal, has the
// chosen books' depreciation history set to 0 and its mid-quarter mark set
// to "N", and both its records are written back with nothing else changed.
// The number of assets processed is shown, and the dialogue starts again.
//
// A failed read or write is made again after the READY key, so the walk
// goes on with the same asset. One asset by number is processed once: the
// record counter's mark 999999 ends the walk after it.
#pragma once

#include <array>
#include <string>

#include "utilities/session.h"
#include "utilities/zero_amounts.h"

namespace veldar::utilities {

class ZeroDepreciation {
 public:
  explicit ZeroDepreciation(Session& session) : s_(session) {}

  // Runs until ESC.
  void run();

 private:
  enum class End { kAgain, kMenu };
  enum class Answer { kYes, kNo, kEscape };

  End once();
  void draw_books_screen();
  bool book_offered(int index) const;
  // The five answers; false on ESC.
  bool ask_books();
  void draw_selection_screen();
  // The criterion 1-4, or 0 for ESC.
  int ask_criterion();
  // The selection value of the criterion; false on ESC.
  bool ask_selection();
  // "Was the information entered correctly ?"
  Answer confirm();
  long walk();
  bool matches(const records::AssetRecords& asset) const;
  void show_count(long processed);

  Session& s_;
  std::array<std::string, 5> answers_;
  int criterion_ = 1;
  std::string selection_;
  long single_record_ = 0;
};

}  // namespace veldar::utilities
