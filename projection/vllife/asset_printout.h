// The lines of one asset's printed listing that do not depend on where the
// asset falls on the page: its block (the asset line, the lines of its book
// slots, the "YEAR ... TOTAL" line) and its yearly rows. Made from the
// listing alone, so any thread can make it ahead of the printing; the
// printed report (printed_report.h) places it under its headings, repeating
// the block under a new page heading where a row would pass the page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "projection/vllife/printer_lines.h"
#include "projection/vllife/report_layout.h"

namespace veldar::projection::vllife {

class AssetPrintout {
 public:
  // Lines the block adds to the printer's line counter (the two empty lines
  // of a disposed asset are not counted).
  static constexpr int kBlockLines = 13;

  // Makes the lines of `asset` again, keeping the buffers' capacity.
  void make(const AssetListing& asset);

  // The block: its lines ended (CR LF) but the last, the "YEAR ... TOTAL"
  // line, which the first row's line end closes.
  const PrinterLines& block() const { return block_; }
  // The rows that are printed (a year with at least one cell shown), each
  // without its line end.
  std::size_t rows() const { return row_ends_.size(); }
  std::string_view row(std::size_t n) const {
    const std::size_t begin = n == 0 ? 0 : row_ends_[n - 1];
    return std::string_view(rows_).substr(begin, row_ends_[n] - begin);
  }

 private:
  void make_block(const AssetListing& a);
  void make_rows(const AssetListing& a);

  PrinterLines block_;
  std::string rows_;  // the rows back to back
  std::vector<std::size_t> row_ends_;
};

}  // namespace veldar::projection::vllife
