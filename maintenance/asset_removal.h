// Removing an asset: its number typed (101 and 102 outside the diskette's
// range, 118 for a number that holds no asset), the asset shown, and the
// question that names it: "Remove Asset 00104 PUNCH PRESS (Y/N) ? ". An
// asset with depreciation stored in any book is removed only after a second
// question under message 342. Both answers start from "N". The removal
// writes the asset's pair back to blank, as a never-used number reads
// (records::AssetRecords::blank()), so the number can be entered again.
// ESC at a question goes back to the entry, ESC at the entry ends the removal.
#pragma once

#include <cstdint>
#include <string>

#include "maintenance/session.h"

namespace veldar::maintenance {

class AssetRemoval {
 public:
  explicit AssetRemoval(Session& session) : s_(session) {}

  void run();

 private:
  enum class Answer { kYes, kNo, kEscape };

  void draw();
  // The asset chosen, or 0 after ESC.
  std::uint32_t choose();
  void show(const records::AssetRecords& asset);
  // A Y/N question whose answer is edited at (row, column), starting from "N".
  Answer ask(int row, int column);

  Session& s_;
};

}  // namespace veldar::maintenance
