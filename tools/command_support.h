// What the batch sub-commands share: user rate tables from the command line,
// the asset number as a JSON line shows it, the century window of an
// installation and the months a user types.
#pragma once

#include <string>
#include <string_view>

#include "common/methods/user_rate_tables.h"
#include "common/records/company_record.h"
#include "common/records/hand_off_block.h"
#include "common/records/years.h"
#include "outputs/printout.h"

namespace veldar::tools {

// The user rate tables whose lengths `rate_table_slots` gives (the hand-off
// block's 72 digits, two per table), read from the VLDRIVE1.VLD at `file`
// when any table is defined. Raises std::runtime_error when the file holds
// no record.
methods::UserRateTables load_user_tables(const std::string& file,
                                         const std::string& rate_table_slots);

// The printer control sequences of a hand-off block, for reading a printout
// back; a block without a page-eject sequence pages by form feeds.
outputs::PrinterControls printer_controls(const records::HandOffBlock& block);

// A text field without its trailing blanks (and NULs).
std::string trimmed(std::string text);

// Refuses an asset number chosen by `option` ("--select asset=7") that is no
// asset of the register in `folder`: below or above the company's range,
// or in it but on a record the register does not hold or one that holds no
// asset. Raises std::runtime_error naming the option and the reason.
void require_asset_on_register(const std::string& folder, const records::CompanyRecord& company,
                               const std::string& asset_number, const std::string& option);

// Refuses (std::runtime_error naming `option`) a book the company does not
// keep: a run of it would find no asset to compute.
void require_book_kept(const records::CompanyRecord& company, int book, const std::string& option);

// The century window of the installation folder's INSTALL.CFG
// (`century_pivot`), or the default window (pivot 50) when no folder is
// given. Raises std::runtime_error when the file cannot be read.
records::CenturyWindow century_window(const std::string& installation_folder);

// A month typed on the command line, with its full year.
struct TypedMonth {
  int month = 0;
  int year = 0;
  // As the files and the shared variables hold it: "MMYY" and "MM/YY".
  std::string mmyy() const;
  std::string slashed() const;
};

// Reads the value of `option`: "MM/YY" or "MM/YYYY" when `slashed`, else
// "MMYY" or "MMYYYY", a month 1-12. A two-digit year is read through the
// window; a four-digit year stands as typed when the window covers it.
// Raises std::runtime_error naming the option and the value, and for a
// four-digit year outside the window the range it covers.
TypedMonth typed_month(const std::string& option, const std::string& text, bool slashed,
                       const records::CenturyWindow& years);

// The full year of a year typed as the value of `option` (a fiscal year,
// the year it ends in): YY read through the window, or YYYY within it.
// Raises std::runtime_error naming the option and the value, and for a
// year outside the window the range it covers.
int typed_year(const std::string& option, const std::string& text,
               const records::CenturyWindow& years);

// The first month of a short year given as --short-year-begin (MMYY or
// MMYYYY), held to VLPREC's checks against the ending month `as_of`: the
// ending month must follow it (211) by at most twelve months (212).
TypedMonth short_year_begin(const std::string& text, const TypedMonth& as_of,
                            const records::CenturyWindow& years);

// Standard output for many lines: gathered and written in large pieces.
// finish() writes the rest and raises std::runtime_error when standard
// output did not take everything (a full disk under a redirection), so that
// the command fails instead of ending as if all went well.
class StdoutLines {
 public:
  StdoutLines() { pending_.reserve(kPiece); }
  ~StdoutLines();
  StdoutLines(const StdoutLines&) = delete;
  StdoutLines& operator=(const StdoutLines&) = delete;

  void write(std::string_view text) {
    pending_ += text;
    if (pending_.size() >= kPiece) send();
  }
  void finish();

 private:
  static constexpr std::size_t kPiece = std::size_t{1} << 20;
  void send();
  std::string pending_;
  bool failed_ = false;
};

}  // namespace veldar::tools
