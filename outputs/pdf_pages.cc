#include "outputs/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/platform/cp437.h"

namespace veldar::outputs {

namespace {

constexpr double kPoint = 1;
constexpr double kLetterShort = 612 * kPoint;  // 8.5 inches
constexpr double kLetterLong = 792 * kPoint;   // 11 inches
constexpr double kMargin = 30 * kPoint;
constexpr std::size_t kNarrowColumns = 80;
constexpr std::size_t kWideColumns = 132;
constexpr std::size_t kLinesAtLeast = 60;
constexpr char kFontFamily[] = "DejaVu Sans Mono";

struct PageGeometry {
  double width, height, font_size, leading;
};

// `advance`: the width of one character at a font size of 1.
PageGeometry geometry_of(const PrintedPage& page, double advance) {
  const bool wide = page.wide();
  PageGeometry g{};
  g.width = wide ? kLetterLong : kLetterShort;
  g.height = wide ? kLetterShort : kLetterLong;
  const std::size_t columns = std::max(wide ? kWideColumns : kNarrowColumns, page.longest_line());
  const std::size_t rows = std::max(kLinesAtLeast, page.lines.size());
  g.leading = (g.height - 2 * kMargin) / static_cast<double>(rows);
  const double fits_width = (g.width - 2 * kMargin) / (static_cast<double>(columns) * advance);
  g.font_size = std::min(fits_width, g.leading / 1.05);
  return g;
}

struct SurfaceCloser {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextCloser {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

void check(cairo_status_t status, const std::filesystem::path& file) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw PdfError(file.string() + ": cannot write the PDF: " + cairo_status_to_string(status));
  }
}

}  // namespace

void write_pdf(const std::vector<PrintedPage>& pages, const std::filesystem::path& file) {
  const std::vector<PrintedPage> one_empty(1);
  const std::vector<PrintedPage>& out = pages.empty() ? one_empty : pages;

  std::unique_ptr<cairo_surface_t, SurfaceCloser> surface(
      cairo_pdf_surface_create(file.c_str(), kLetterShort, kLetterLong));
  check(cairo_surface_status(surface.get()), file);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "VELDAR");
  std::unique_ptr<cairo_t, ContextCloser> cr(cairo_create(surface.get()));
  cairo_select_font_face(cr.get(), kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr.get(), 1);
  cairo_text_extents_t m{};
  cairo_text_extents(cr.get(), "M", &m);
  const double advance = m.x_advance > 0 ? m.x_advance : 0.6;

  for (const PrintedPage& page : out) {
    const PageGeometry g = geometry_of(page, advance);
    cairo_pdf_surface_set_size(surface.get(), g.width, g.height);
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_set_font_size(cr.get(), g.font_size);
    double baseline = kMargin + g.leading * 0.8;
    for (const PrintedLine& line : page.lines) {
      if (!line.text.empty()) {
        const std::string utf8 = platform::cp437_to_utf8(line.text);
        cairo_move_to(cr.get(), kMargin, baseline);
        cairo_show_text(cr.get(), utf8.c_str());
      }
      baseline += g.leading;
    }
    cairo_show_page(cr.get());
  }
  check(cairo_status(cr.get()), file);
  cr.reset();
  cairo_surface_finish(surface.get());
  check(cairo_surface_status(surface.get()), file);
}

}  // namespace veldar::outputs
