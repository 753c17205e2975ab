/*
 * Converts printed pages to UTF-8 page texts, each with its orientation and column count, and
 * passes them all to the writer from the render function table. A false return and a runtime_error
 * both end as one PdfError.
 */
#include "outputs/pdf_pages.h"

#include <algorithm>
#include <string>

#include "common/platform/cp437.h"
#include "outputs/render_api.h"

namespace veldar::outputs {

namespace {

constexpr std::size_t kNarrowColumns = 80;
constexpr std::size_t kWideColumns = 132;

PdfPageText text_of(const PrintedPage& page) {
  PdfPageText out;
  out.wide = page.wide();
  // Counted in code page 437 bytes, one per character: 90 gives 132 columns, 150 gives 150.
  out.columns = std::max(out.wide ? kWideColumns : kNarrowColumns, page.longest_line());
  out.lines.reserve(page.lines.size());
  for (const PrintedLine& line : page.lines)
    out.lines.push_back(platform::cp437_to_utf8(line.text));
  return out;
}

}  // namespace

void write_pdf(const std::vector<PrintedPage>& pages, const std::filesystem::path& file) {
  std::vector<PdfPageText> texts;
  texts.reserve(pages.size());
  for (const PrintedPage& page : pages) texts.push_back(text_of(page));
  std::string error;
  bool written = false;
  try {
    written = render_functions().write_pdf(texts, file.string(), error);
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  if (!written) throw PdfError(file.string() + ": cannot write the PDF: " + error);
}

}  // namespace veldar::outputs
