// The projection on the screen: the heading of an asset (identification,
// one column per kept book with its values, the key line) and its yearly
// rows, seven to a screen (rows 17-23), with "Another Screen..." and
// "(Continued)" between screens and a key at the end of each asset.
//
// The screen row counter starts at 99 (and again for every further data
// diskette), so the first asset opens with a heading; the heading sets it
// to 16; the end of an asset sets it to 50, so every asset has its own
// heading. F10 pressed while a screen waits for its key ends the listing
// (abort); F1 pauses it.
#pragma once

#include "common/platform/machine.h"
#include "common/ui/colours.h"
#include "projection/vllife/report_layout.h"

namespace veldar::projection::vllife {

class ScreenListing {
 public:
  static constexpr int kNewScreen = 99;
  static constexpr int kAfterHeading = 16;
  static constexpr int kAfterAsset = 50;

  ScreenListing(platform::Machine& pc, const ui::ColourRoles& colours)
      : pc_(pc), colours_(colours) {}

  void force_heading() { row_ = kNewScreen; }
  bool heading_due() const { return row_ > kLastRow; }
  int row() const { return row_; }

  // Whole screen cleared, no frame: the heading of `asset`.
  void show_heading(const AssetListing& asset, const Headings& headings);

  enum class Outcome { kDone, kAbort };
  // The rows, the screens between them and the end of the asset.
  Outcome list(const AssetListing& asset, const Headings& headings);

 private:
  static constexpr int kLastRow = 23;

  void print(int row, int column, std::string_view text, bool highlight);
  // "Press Any Key to Continue" and a key; false on F10.
  bool press_any_key();

  platform::Machine& pc_;
  ui::ColourRoles colours_;
  int row_ = kNewScreen;
};

}  // namespace veldar::projection::vllife
