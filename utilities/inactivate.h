// Inactivate Asset (F2): one asset, typed or stepped to with F9 and F10, is
// shown with the asset display and, on "Y", marked inactive (`status` "I"):
// only its first record is written. An asset that is already inactive gives
// message 103 and the offer of F7, which reactivates it (`status` "A") and
// writes both records. Every other byte of the records is written back as
// read. The next prompt screen says what was done.
//
// Stepping does not pass over inactive neighbours: each gives message 103
// and the F7 offer. A failed read continues, after the READY key, as an
// inquiry of that asset; a failed write is made again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/records/master_records.h"
#include "utilities/asset_display.h"
#include "utilities/session.h"

namespace veldar::utilities {

class Inactivation {
 public:
  explicit Inactivation(Session& session)
      : s_(session), display_(session, AssetDisplay::Use::kInactivation) {}

  // Runs until ESC (nothing returned), or until a failed read asks to go on
  // as an inquiry: then the record number the inquiry starts from.
  std::optional<long> run();

 private:
  enum class At { kPromptScreen, kEntry, kRead, kDisplay, kMenu, kInquiry };

  void draw_prompt_screen();
  At entry();
  At read();
  At on_display();
  At step(int by);
  At reactivate();
  void disarm_reactivation();

  Session& s_;
  AssetDisplay display_;
  long record_ = 0;
  records::AssetRecords asset_;
  std::string result_line_ = std::string(texts::kResultBlanks, ' ');
};

}  // namespace veldar::utilities
