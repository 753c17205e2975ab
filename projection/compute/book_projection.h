// The result of projecting an asset: one BookProjection per kept book, or the
// verdict that the whole asset is left out of the report.
//
// A BookProjection holds the cumulative depreciation at the end of each
// projection year, year 1 being the fiscal year of acquisition. A total of 0
// means "no value"; the last value written is the basis or the running total
// at which the book's projection stopped.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace veldar::projection::compute {

inline constexpr int kMaxYears = 99;

struct BookProjection {
  int book = 0;                      // 1..5
  std::string abbreviation = "     ";  // five characters, shown under METHOD
  double basis = 0;                  // shown as "C/B"
  std::array<double, 101> totals{};  // totals[i] = t[i] for year i = 1..100; [0] unused
  // The book's flag asks for the special allowance ("B", "C", "F", a rate).
  bool allowance_asked = false;
  // The special allowance taken in year 1 (and counted in its total); 0 when none.
  double special_allowance = 0;
  // Why a book that asks for the allowance gets none: the tax law's own text
  // (static, so it outlives every projection); empty otherwise.
  std::string_view special_allowance_reason;

  double total(int year) const {
    return year >= 1 && year < static_cast<int>(totals.size()) ? totals[year] : 0.0;
  }
  // The last year holding a nonzero total; 0 when every total is 0.
  int last_year() const;
};

struct AssetProjection {
  // True when a kept book cannot be projected: nothing of the asset is listed.
  bool left_out = false;
  // The kept books in book order; empty when the asset is left out.
  std::vector<BookProjection> books;
  // The fiscal year of projection year 1 (the fiscal year of acquisition),
  // a full year; year i is first_year + i - 1.
  int first_year = 0;
};

}  // namespace veldar::projection::compute
