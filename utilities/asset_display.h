// The asset display of the inquiry and the inactivation: every field of one
// asset on one screen, labels in the normal colour and values in the
// highlight colour, with either the lease area (a leased asset) or one set
// of books at a time.
//
// The first book the company keeps (in the order IRS, internal, state, book
// 4, book 5) is shown first; ENTER shows the next one kept, without wrapping
// round to the IRS book (past the last a tone sounds), and ALT-1 ... ALT-5
// show a kept book directly. A leased asset has no books: ENTER and ALT-n
// only sound. On the inquiry screen row 25 carries the key legend, whose
// "RETURN - Next Dep Books" part is shown only while a later book is kept.
#pragma once

#include <string>
#include <string_view>

#include "common/records/master_records.h"
#include "utilities/session.h"

namespace veldar::utilities {

// The title of a book other than the IRS book: a blank before every
// character of `name` (trailing blanks dropped) and "   B O O K S " after.
std::string spaced_book_title(std::string_view name);
// The column that centres `title` in the 33 columns from column 47.
int book_title_column(std::string_view title);
// "." and three digits of a credit percentage kept in thousandths.
std::string itc_percent_digits(double itc_percent);

class AssetDisplay {
 public:
  enum class Use { kInquiry, kInactivation };

  AssetDisplay(Session& session, Use use) : s_(session), use_(use) {}

  // Clears the work area and shows `asset` with the first book kept.
  void show(const records::AssetRecords& asset);
  // ENTER.
  void next_books();
  // ALT-1 ... ALT-5: `number` 1-5.
  void show_book(int number);

  // The index (0 = IRS ... 4 = book 5) of the book shown; above 4 once
  // ENTER has gone past the last book kept.
  int book_shown() const { return shown_; }

 private:
  bool kept(int index) const;
  void draw_fields();
  void draw_box_lines();
  void draw_lease_area();
  void draw_book(int index);
  void draw_no_book_kept();
  void draw_book_labels(int index, bool section_179, bool allowance);
  void show_legend();
  void show_next_books_hint();

  Session& s_;
  Use use_;
  records::AssetRecords asset_;
  int shown_ = 0;
};

}  // namespace veldar::utilities
