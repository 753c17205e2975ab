// A printout as the suite sends it to the printer, read back as pages of
// text lines: what `veldar print` and the PDF printer route turn into pages.
//
// The programs send every printer control sequence of the installation as a
// line of its own (the page eject, condensed print on, and the two long
// forms). Reading interprets them instead of keeping them as text:
// - the page-eject sequence, and a form feed (12) wherever it stands, end the
//   page; the next printed line starts a new one;
// - the condensed-on sequences, and SI (15), switch to condensed (132-column)
//   print; the condensed-off long sequence, and DC2 (18), switch back;
// - any other control byte (below 32, and 127) is dropped, an ESC together
//   with the byte after it.
// A line that held control sequences and nothing but blanks besides is not a
// printed line. Lines end with CR LF, LF or CR; trailing blanks are dropped.
// A page holds at least one line with text; empty lines at a page's end are
// dropped. Text stays in code page 437.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veldar::outputs {

struct PrinterControls {
  std::string page_eject;
  std::string condensed_on;
  std::string condensed_on_long;
  std::string condensed_off_long;

  // The sequences of an installation that names none: form feed, SI, ESC SI
  // and DC2, what most printers of the suite's time understood.
  static PrinterControls usual();
};

struct PrintedLine {
  std::string text;  // code page 437, no control bytes
  bool condensed = false;
  friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

struct PrintedPage {
  std::vector<PrintedLine> lines;
  // Condensed print on any line, or a line longer than 80 characters.
  bool wide() const;
  std::size_t longest_line() const;
};

std::vector<PrintedPage> read_printout(std::string_view bytes, const PrinterControls& controls);

}  // namespace veldar::outputs
