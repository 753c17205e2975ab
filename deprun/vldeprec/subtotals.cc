#include "deprun/vldeprec/subtotals.h"

#include <algorithm>
#include <utility>

namespace veldar::deprun::vldeprec {

namespace {

void add_sums(TotalsRow& sums, const AssetAmounts& a) {
  sums.count += 1;
  sums.cost += a.cost;
  sums.section179 += a.section179;
  sums.basis += a.basis;
  sums.prior += a.prior;
  sums.run += a.run;
  sums.ytd += a.ytd;
  sums.total += a.total;
  if (a.current_year) sums.current_179 += a.section179;
}

// Byte by byte, as unsigned character codes.
bool byte_less(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

}  // namespace

void SubtotalTable::add(const std::string& category, const AssetAmounts& asset) {
  // A category has one entry (a new one is made only when none matched), so
  // the first match is the only one; the search starts where the last ended.
  const std::size_t n = entries_.size();
  std::size_t i = last_match_;
  for (std::size_t k = 0; k < n; ++k, ++i) {
    if (i == n) i = 0;
    const std::string& c = entries_[i].category;
    // Most entries differ in their first character: no call to compare them.
    if (c.size() == category.size() && (c.empty() || c[0] == category[0]) && c == category) {
      add_sums(entries_[i].sums, asset);
      last_match_ = i;
      return;
    }
  }
  if (entries_.size() >= kCapacity) {
    overflow_ = true;
    return;
  }
  SubtotalEntry entry{category, {}};
  add_sums(entry.sums, asset);
  entries_.push_back(std::move(entry));
}

void SubtotalTable::sort() {
  const std::size_t n = entries_.size();
  for (std::size_t j = 0; j + 1 < n; ++j) {
    for (std::size_t i = j + 1; i < n; ++i) {
      if (byte_less(entries_[i].category, entries_[j].category)) {
        std::swap(entries_[i], entries_[j]);
      }
    }
  }
}

void SubtotalTable::clear() {
  entries_.clear();
  last_match_ = 0;
  overflow_ = false;
}

}  // namespace veldar::deprun::vldeprec
