/*
 * Writes PDFs into a per-process temporary folder and reads them back with the command-line tools
 * pdftotext and pdfinfo, so text, glyphs and page sizes are checked as another program sees them.
 * Both tools must be on the path. The failure case needs neither, as it expects an exception
 * instead of a PDF.
 */
#include "outputs/pdf_pages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace veldar::outputs {
namespace {

namespace fs = std::filesystem;

// What a PDF reader (pdftotext of poppler) finds in the file: one string per
// page, blanks run together.
std::vector<std::string> pdf_text_pages(const fs::path& pdf) {
  const fs::path txt = pdf.string() + ".txt";
  const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'";
  // The marker is a single string, so a test expecting two pages stops at its count.
  if (std::system(command.c_str()) != 0) return {"pdftotext failed"};
  std::ifstream in(txt, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::vector<std::string> pages;
  std::string page;
  for (char c : s.str()) {
    // pdftotext ends each page, the last included, with a form feed, so nothing is left to add
    // after the loop.
    if (c == '\f') {
      pages.push_back(page);
      page.clear();
    } else if (c == ' ' || c == '\n') {
      if (!page.empty() && page.back() != ' ') page.push_back(' ');
    } else {
      page.push_back(c);
    }
  }
  for (auto& p : pages) {
    while (!p.empty() && p.back() == ' ') p.pop_back();
  }
  return pages;
}

std::string page_size(const fs::path& pdf, int page) {
  const std::string command = "pdfinfo -f " + std::to_string(page) + " -l " + std::to_string(page) +
                              " '" + pdf.string() + "'";
  FILE* p = popen(command.c_str(), "r");
  std::string out;
  char buffer[256];
  while (p != nullptr && std::fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
  if (p != nullptr) pclose(p);
  const auto at = out.find("size:");
  if (at == std::string::npos) return out;
  // For "Page 1 size: 612 x 792 pts (letter)" this takes what lies between "size:" (5 characters)
  // and " pts"; the leading blanks go next, leaving "612 x 792".
  std::string size = out.substr(at + 5, out.find(" pts", at) - at - 5);
  return size.substr(size.find_first_not_of(' '));
}

class PdfPagesTest : public ::testing::Test {
 protected:
  fs::path folder_ = fs::temp_directory_path() / ("veldar_pdf_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder_); }
  void TearDown() override { fs::remove_all(folder_); }
};

TEST_F(PdfPagesTest, EveryPrintedPageIsAPageWithItsLines) {
  std::vector<PrintedPage> pages(2);
  // The last line is 131 blanks and an X, 132 characters, so the page is wide by length as well as
  // by its condensed flags.
  pages[0].lines = {
      {"VELDAR DEMONSTRATION COMPANY", true}, {""}, {std::string(131, ' ') + "X", true}};
  pages[1].lines = {{"GRAND TOTALS   1,234.56"}, {"\xc9\xcd\xbb caf\x82"}};
  const fs::path pdf = folder_ / "report.pdf";
  write_pdf(pages, pdf);
  const auto text = pdf_text_pages(pdf);
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0], "VELDAR DEMONSTRATION COMPANY X");
  // Code page 437 shown as its glyphs: the frame corner and line, e acute.
  EXPECT_EQ(text[1], "GRAND TOTALS 1,234.56 \u2554\u2550\u2557 caf\u00e9");
  // A condensed page is landscape, an 80-column one portrait.
  EXPECT_EQ(page_size(pdf, 1), "792 x 612");
  EXPECT_EQ(page_size(pdf, 2), "612 x 792");
}

TEST_F(PdfPagesTest, AnUnwritableFileIsAnErrorNamingIt) {
  // The parent folder is never created, so the file cannot be opened.
  const fs::path pdf = folder_ / "no such folder" / "report.pdf";
  try {
    write_pdf({}, pdf);
    FAIL() << "no error";
  } catch (const PdfError& e) {
    EXPECT_NE(std::string(e.what()).find(pdf.string()), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace veldar::outputs
