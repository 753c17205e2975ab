// The asset selection screen of the disposal: the asset number typed, checked
// against the diskette's range (101, also for Enter before any digit; 102)
// and against the records MASTER1.VLD holds (118 for a number of the range
// not yet entered), the asset's two records read, an inactive asset refused (103) and an asset
// already disposed announced (182, then DEPRUTIL's five-second pause) before
// its recorded disposal is offered for correction. Looking writes nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "common/records/master_records.h"
#include "disposal/vldisp_session.h"

namespace veldar::disposal {

struct ChosenAsset {
  std::uint32_t record_number = 0;
  records::AssetRecords records;
  bool already_disposed = false;
};

class AssetSelection {
 public:
  explicit AssetSelection(VldispSession& session) : s_(session) {}

  // Draws the screen and asks until an asset is chosen; nothing after ESC.
  std::optional<ChosenAsset> run();

 private:
  void draw();
  VldispSession& s_;
};

}  // namespace veldar::disposal
