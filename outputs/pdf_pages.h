// Printed pages as a PDF a person can read: one PDF page per printed page,
// in a monospaced font (DejaVu Sans Mono), the characters of code page 437
// shown as their glyphs.
//
// A page of 80-column text is a portrait US Letter page; a page with
// condensed print or a line past column 80 is a landscape one scaled for 132
// columns (or for its longest line, if longer). Every page holds 60
// lines at least; a longer page gets closer lines. Written with cairo.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "outputs/printout.h"

namespace veldar::outputs {

class PdfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `pages` to `file` (replaced). An empty printout gives one empty
// page, as a PDF cannot have none. Raises PdfError naming the file when it
// cannot be written.
void write_pdf(const std::vector<PrintedPage>& pages, const std::filesystem::path& file);

}  // namespace veldar::outputs
