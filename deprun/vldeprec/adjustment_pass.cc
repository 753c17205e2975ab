/*
 * Turns an asset's two stored adjustment flags into the list of books to recompute, and paints the
 * screen on which those books are shown. draw_adjustment_screen lays down the frame and labels;
 * show_adjustment then fills three values on row 10 and clear_adjustment blanks them, so both have
 * to use the same columns. Nothing here computes depreciation or changes a record.
 */
#include "deprun/vldeprec/adjustment_pass.h"

#include "common/records/fields.h"
#include "common/ui/frame.h"
#include "common/ui/picture_mask.h"
#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

namespace {

constexpr std::string_view kAmountMask = "#########.##";

bool kept(const records::CompanyRecord& company, int book) {
  return company.book_kept(static_cast<records::BookNumber>(book));
}

}  // namespace

std::vector<int> adjustment_books(const records::AssetRecords& asset,
                                  const records::CompanyRecord& company) {
  // Each flag is a sum of book values: 1, 2 and 4 for books 1, 2 and 3 in the first, 1 and 2 for
  // books 4 and 5 in the second. Flags 5 and 2 give books 1, 3 and 5 when the company keeps them.
  // A sum outside the listed ones, such as 9, selects no book.
  const int first = static_cast<int>(records::basic_val(asset.first.adjustment_flags_123()));
  const int second = static_cast<int>(records::basic_val(asset.second.adjustment_flags_45()));
  std::vector<int> books;
  if (first == 0 && second == 0) return books;
  if (kept(company, 1) && (first == 1 || first == 3 || first == 5 || first == 7))
    books.push_back(1);
  if (kept(company, 2) && (first == 2 || first == 3 || first == 6 || first == 7))
    books.push_back(2);
  if (kept(company, 3) && (first == 4 || first == 5 || first == 6 || first == 7))
    books.push_back(3);
  if (kept(company, 4) && (second == 1 || second == 3)) books.push_back(4);
  if (kept(company, 5) && (second == 2 || second == 3)) books.push_back(5);
  return books;
}

std::string adjustment_book_name(int book, const records::CompanyRecord& company) {
  // The name table counts from 0, hence book - 1.
  if (book >= 1 && book <= 3) return std::string(texts::kAdjustmentBookNames[book - 1]);
  return book == 4 ? company.book_4_name() : company.book_5_name();
}

void draw_adjustment_screen(platform::Screen& screen, const ui::ColourRoles& colours) {
  ui::draw_frame(screen, colours, ui::kStandardFrame);
  screen.print(3, 22, texts::kAdjustmentTitle, colours.highlight_attribute());
  const auto n = colours.normal_attribute();
  screen.print(10, 6, texts::kAdjustmentAssetLabel, n);
  screen.print(10, 29, texts::kAdjustmentBooksLabel, n);
  screen.print(10, 52, texts::kAdjustmentAmountLabel, n);
}

void show_adjustment(platform::Screen& screen, const ui::ColourRoles& colours,
                     const std::string& asset_number, const std::string& book_name, double amount) {
  const auto h = colours.highlight_attribute();
  screen.print(10, 65, ui::format_number(kAmountMask, amount), h);
  screen.print(10, 17, asset_number, h);
  screen.print(10, 37, book_name, h);
}

void clear_adjustment(platform::Screen& screen, const ui::ColourRoles& colours) {
  // The width follows the mask, 12 columns from 65 to 76.
  ui::blank(screen, colours, 10, 65, static_cast<int>(kAmountMask.size()));
  ui::blank(screen, colours, 10, 17, 5);
  ui::blank(screen, colours, 10, 37, 8);
}

}  // namespace veldar::deprun::vldeprec
