// The PDF side of the render module: printed pages drawn with cairo.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string>

#include "outputs/render/render.h"

namespace veldar::outputs::render {

namespace {

constexpr double kLetterShort = 612;  // 8.5 inches, in points
constexpr double kLetterLong = 792;   // 11 inches
constexpr double kMargin = 30;
constexpr std::size_t kLinesAtLeast = 60;
constexpr char kFontFamily[] = "DejaVu Sans Mono";

struct PageGeometry {
  double width, height, font_size, leading;
};

// `advance`: the width of one character at a font size of 1.
PageGeometry geometry_of(const PdfPageText& page, double advance) {
  PageGeometry g{};
  g.width = page.wide ? kLetterLong : kLetterShort;
  g.height = page.wide ? kLetterShort : kLetterLong;
  // Up to 60 lines share one spacing; on a portrait page that is (792 - 60) / 60 = 12.2 points,
  // while 80 lines get 9.15.
  const std::size_t rows = std::max(kLinesAtLeast, page.lines.size());
  g.leading = (g.height - 2 * kMargin) / static_cast<double>(rows);
  const double fits_width = (g.width - 2 * kMargin) /
                            (static_cast<double>(std::max<std::size_t>(page.columns, 1)) * advance);
  // The tighter limit wins. With an advance of 0.6, 80 portrait columns allow 552 / 48 = 11.5
  // points and the spacing 12.2 / 1.05 = 11.6, so width decides; 132 landscape columns allow 9.24
  // against 8.76, so height does.
  g.font_size = std::min(fits_width, g.leading / 1.05);
  return g;
}

struct SurfaceCloser {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextCloser {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

bool failed(cairo_status_t status, std::string& error) {
  if (status == CAIRO_STATUS_SUCCESS) return false;
  error = cairo_status_to_string(status);
  return true;
}

}  // namespace

bool write_pdf(const std::vector<PdfPageText>& pages, const std::string& path, std::string& error) {
  // A PDF cannot have no page: an empty printout is one empty page.
  const std::vector<PdfPageText> one_empty(1);
  const std::vector<PdfPageText>& out = pages.empty() ? one_empty : pages;

  std::unique_ptr<cairo_surface_t, SurfaceCloser> surface(
      cairo_pdf_surface_create(path.c_str(), kLetterShort, kLetterLong));
  // cairo returns a surface even on failure, so an unwritable path shows in the status and not as
  // a null pointer.
  if (failed(cairo_surface_status(surface.get()), error)) return false;
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "VELDAR");
  std::unique_ptr<cairo_t, ContextCloser> cr(cairo_create(surface.get()));
  cairo_select_font_face(cr.get(), kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // Measured at size 1, so the advance scales with any font size; in a monospaced font M stands
  // for every character.
  cairo_set_font_size(cr.get(), 1);
  cairo_text_extents_t m{};
  cairo_text_extents(cr.get(), "M", &m);
  const double advance = m.x_advance > 0 ? m.x_advance : 0.6;

  for (const PdfPageText& page : out) {
    const PageGeometry g = geometry_of(page, advance);
    // The size applies to the current page, so it must be set before anything is drawn on it.
    cairo_pdf_surface_set_size(surface.get(), g.width, g.height);
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_set_font_size(cr.get(), g.font_size);
    double baseline = kMargin + g.leading * 0.8;
    for (const std::string& line : page.lines) {
      if (!line.empty()) {
        cairo_move_to(cr.get(), kMargin, baseline);
        cairo_show_text(cr.get(), line.c_str());
      }
      baseline += g.leading;
    }
    cairo_show_page(cr.get());
  }
  // A cairo context keeps its error and ignores later drawing, so one check covers the whole loop.
  if (failed(cairo_status(cr.get()), error)) return false;
  cr.reset();
  // Finishing writes out the rest of the file, so a write error may show only in the status read
  // after it.
  cairo_surface_finish(surface.get());
  return !failed(cairo_surface_status(surface.get()), error);
}

}  // namespace veldar::outputs::render
