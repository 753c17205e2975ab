// The asset inquiry (F1): the number of an asset typed, or the assets
// stepped through with F9 (previous) and F10 (next), each shown with the
// asset display; nothing is written.
//
// A typed number outside the diskette's range gives message 101 or 102 and
// a new entry; a typed inactive asset gives message 103. Stepping passes
// over inactive assets in the direction of travel and stops at either end
// of the range, back at the prompt with an empty entry. F8 returns to the
// prompt, ESC to the utilities menu.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "utilities/asset_display.h"
#include "utilities/session.h"

namespace veldar::utilities {

class AssetInquiry {
 public:
  explicit AssetInquiry(Session& session)
      : s_(session), display_(session, AssetDisplay::Use::kInquiry) {}

  // Runs until ESC. With `record`, starts at the read of that record (how a
  // failed read in the inactivation continues) instead of the prompt.
  void run(std::optional<long> record = std::nullopt);

 private:
  enum class At { kPromptScreen, kClearEntry, kEntry, kRead, kDisplay, kMenu };
  enum class Direction { kTyped = 1, kBack = 2, kForward = 3 };

  void draw_prompt_screen();
  At clear_entry();
  At entry();
  At read();
  At on_display();
  // F9 and F10: the record stepped by one, back at the prompt past either end.
  At step(Direction direction);

  Session& s_;
  AssetDisplay display_;
  long record_ = 0;
  std::string entry_text_;
  Direction direction_ = Direction::kTyped;
};

// Messages 101 and 102 of an asset-number entry: the text after the lead-in.
std::string too_low_message(std::string_view lead, long lowest);
std::string too_high_message(std::string_view lead, const records::CompanyRecord& company);

}  // namespace veldar::utilities
