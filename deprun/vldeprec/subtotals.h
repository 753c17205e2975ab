// The subtotal table of a depreciation run: up to 200 categories (the field
// the run was selected by), each with nine sums, and the flag that a
// category could not be added because the table was full. The table lives
// for the whole run, across data diskettes; the end of the run sorts it by
// category text and prints it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "deprun/vldeprec/totals.h"

namespace veldar::deprun::vldeprec {

struct SubtotalEntry {
  std::string category;
  TotalsRow sums;
};

class SubtotalTable {
 public:
  static constexpr std::size_t kCapacity = 200;

  // Adds the asset to the entry of its category (there is one at most), or
  // appends a new entry; with the table full the asset is left out and the
  // overflow flag is set.
  void add(const std::string& category, const AssetAmounts& asset);
  // Ascending by category text, byte by byte, by the exchange sort of the
  // report (for j, for i > j: exchange when entry i is less than entry j).
  void sort();

  const std::vector<SubtotalEntry>& entries() const { return entries_; }
  bool overflow() const { return overflow_; }
  void clear();

 private:
  std::vector<SubtotalEntry> entries_;
  std::size_t last_match_ = 0;
  bool overflow_ = false;
};

}  // namespace veldar::deprun::vldeprec
