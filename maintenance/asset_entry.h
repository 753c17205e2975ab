// Asset entry and change: the number of an asset typed, or the assets
// stepped through with F9 (previous) and F10 (next) as in the utilities'
// inquiry, each then shown on the asset's screens (asset_form.h). A number
// of the company's range that holds no asset yet is added; any other is
// changed. Only a confirmed asset is written, both records of its pair
// (register_writes.h), and only when the screens changed it.
//
// A typed number outside the diskette's range gives message 101 or 102 and
// a new entry. Stepping goes from the last asset shown (from the start of
// the range before any) over the numbers that hold no asset, and ends at
// either end of what the diskette holds, back at an empty entry. ESC at the
// entry ends the asset entry.
#pragma once

#include <cstdint>

#include "maintenance/session.h"

namespace veldar::maintenance {

class AssetEntry {
 public:
  explicit AssetEntry(Session& session) : s_(session) {}

  void run();

 private:
  enum class Next { kEntry, kStepBack, kStepForward, kLeave };

  void draw();
  Next entry();
  // The record `record` on the asset's screens, then what follows them.
  Next edit(std::uint32_t record);
  // The next record that holds an asset in the direction, or 0 past the end.
  std::uint32_t step(int direction);

  Session& s_;
  std::uint32_t record_ = 0;
};

}  // namespace veldar::maintenance
