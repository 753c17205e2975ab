/*
 * Checks what a batch command is given, on its command line or in the register's records, and
 * turns it into the values a run works with. Most refusals are a std::runtime_error whose text
 * starts with the option or file at fault. Typed months and years are read through a century
 * window, so a command needs century_window() before typed_month(), typed_year() or
 * short_year_begin(). Output goes the other way through StdoutLines, which remembers a failed
 * write until finish() reports it.
 */
#include "tools/command_support.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "common/platform/posix_record_file.h"
#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "deprun/vlprec/vlprec_choices.h"
#include "outside/installation.h"

namespace veldar::tools {

methods::UserRateTables load_user_tables(const std::string& file,
                                         const std::string& rate_table_slots) {
  methods::UserTableLengths lengths{};
  for (int k = 1; k <= methods::kUserTableCount; ++k) {
    // Table k has the two digits at offset 2 * (k - 1): "1005" gives table 1 length 10 and table 2
    // length 5. Table 3 would start at 4, the end of the text, so the loop stops and the remaining
    // lengths stay zero.
    const std::size_t at = 2 * static_cast<std::size_t>(k - 1);
    if (at >= rate_table_slots.size()) break;
    lengths[k - 1] = static_cast<int>(records::basic_val(rate_table_slots.substr(at, 2)));
  }
  methods::UserRateTables tables(lengths);
  // With no table defined the file is not looked at, so even a wrong name passes. With tables
  // defined but no file named, they are returned with their lengths and no rates read.
  if (!file.empty() && tables.any_defined()) {
    // Opening a record file creates it: a name that is not there must not
    // leave an empty file behind.
    if (!std::filesystem::is_regular_file(file)) {
      throw std::runtime_error(file + ": no such VLDRIVE1.VLD");
    }
    auto records = platform::PosixRecordFile::open(file, methods::kVldrive1RecordLength);
    if (tables.read_rates(*records) == methods::UserRateTables::ReadResult::file_empty) {
      throw std::runtime_error(file + ": VLDRIVE1.VLD holds no record");
    }
  }
  return tables;
}

outputs::PrinterControls printer_controls(const records::HandOffBlock& block) {
  outputs::PrinterControls c{block.page_eject_sequence(), block.condensed_on_sequence(),
                             block.condensed_on_long_sequence(),
                             block.condensed_off_long_sequence()};
  // Trimming serves only the test: a sequence that is not blank is kept with its trailing bytes.
  if (trimmed(c.page_eject).empty()) c.page_eject = std::string(1, '\f');
  return c;
}

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

void require_asset_on_register(const std::string& folder, const records::CompanyRecord& company,
                               const std::string& asset_number, const std::string& option) {
  const double number = records::basic_val(asset_number);
  // Throws by itself, so the breaks after its calls in the switch are not reached.
  const auto refuse = [&](const std::string& why) {
    throw std::runtime_error(option + ": asset " + asset_number + " " + why);
  };
  // The range is checked before the masters are opened, and the record number is used only for a
  // number in range.
  const records::RecordNumberResult place = records::record_number_for(number, company);
  switch (place.check) {
    case records::AssetNumberCheck::kBelowLowest:
      refuse("is below the lowest asset number " +
             company.text(records::company_fields::low_asset_number));
      break;
    case records::AssetNumberCheck::kAboveHighest:
      refuse("is above the highest asset number " +
             company.text(records::company_fields::high_asset_number));
      break;
    case records::AssetNumberCheck::kInRange:
      break;
  }
  records::MasterFiles masters = records::DataFolder::open_masters(folder);
  const std::optional<records::AssetRecords> asset = masters.read_if_present(place.record_number);
  // The order matters: the record is looked into only once it is known to be there.
  if (!asset || trimmed(asset->first.asset_number()).empty()) {
    refuse("is not on the register in " + folder);
  }
}

void require_book_kept(const records::CompanyRecord& company, int book, const std::string& option) {
  // The bounds come before the cast, so book_kept() is asked only about books 1 to kBookCount;
  // book 0 gets the same refusal as a book not kept.
  if (book >= 1 && book <= records::kBookCount &&
      company.book_kept(static_cast<records::BookNumber>(book))) {
    return;
  }
  throw std::runtime_error(option + ": the company does not keep book " + std::to_string(book) +
                           " (book_kept " + company.book_kept_flags() + ")");
}

records::CenturyWindow century_window(const std::string& installation_folder) {
  if (installation_folder.empty()) return records::CenturyWindow();
  return records::CenturyWindow(outside::Installation::load(installation_folder).century_pivot);
}

// March 1987 gives "0387". The century is lost here, so reading the text back takes a window.
std::string TypedMonth::mmyy() const {
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02d", month, records::CenturyWindow::two_digit_year(year));
  return text;
}

std::string TypedMonth::slashed() const {
  const std::string digits = mmyy();
  return digits.substr(0, 2) + "/" + digits.substr(2, 2);
}

TypedMonth typed_month(const std::string& option, const std::string& text, bool slashed,
                       const records::CenturyWindow& years) {
  const std::string form = slashed ? "MM/YY or MM/YYYY" : "MMYY or MMYYYY";
  // Returns the exception for the caller to throw, unlike the helper in
  // require_asset_on_register().
  const auto refuse = [&](const std::string& why) {
    return std::runtime_error(option + " " + text + ": " + why);
  };
  const std::size_t year_at = slashed ? 3 : 2;
  // The comparison keeps the unsigned subtraction from wrapping on a short text. "0387" and
  // "03/87" both leave 2 digits, "03/1987" leaves 4, and "387" leaves 1 and is refused.
  const std::size_t digits = text.size() > year_at ? text.size() - year_at : 0;
  // A digit count above zero proves the text is longer than three characters when slashed, so
  // text[2] exists.
  bool well_formed = (digits == 2 || digits == 4) && (!slashed || text[2] == '/');
  // Once every other character is known to be a digit, the std::stoi calls below can neither fail
  // nor meet a sign or blank.
  for (std::size_t i = 0; well_formed && i < text.size(); ++i) {
    if (slashed && i == 2) continue;
    well_formed = text[i] >= '0' && text[i] <= '9';
  }
  if (!well_formed) throw refuse("not a month " + form);
  TypedMonth typed;
  typed.month = std::stoi(text.substr(0, 2));
  if (typed.month < 1 || typed.month > 12) throw refuse("not a month " + form);
  const int value = std::stoi(text.substr(year_at));
  // The digit count goes along because the value alone is ambiguous: "87" and "0087" both read as
  // 87.
  const std::optional<int> year = years.typed_year(value, static_cast<int>(digits));
  if (!year) {
    throw refuse("the year " + std::to_string(value) + " is outside " +
                 std::to_string(years.first_year()) + "-" + std::to_string(years.last_year()) +
                 ", the years the century pivot " + std::to_string(years.pivot()) +
                 " reads (INSTALL.CFG century_pivot)");
  }
  typed.year = *year;
  return typed;
}

int typed_year(const std::string& option, const std::string& text,
               const records::CenturyWindow& years) {
  const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  // At most four digits get past this, so std::stoi below cannot overflow.
  if (!digits || (text.size() != 2 && text.size() != 4)) {
    throw std::runtime_error(option + " " + text + ": a year YY or YYYY");
  }
  const std::optional<int> year = years.typed_year(std::stoi(text), static_cast<int>(text.size()));
  if (!year) {
    throw std::runtime_error(option + " " + text + ": outside the years " +
                             std::to_string(years.first_year()) + "-" +
                             std::to_string(years.last_year()) +
                             " that the installation's two-digit years stand for (century_pivot " +
                             std::to_string(years.pivot()) + ")");
  }
  return *year;
}

TypedMonth short_year_begin(const std::string& text, const TypedMonth& as_of,
                            const records::CenturyWindow& years) {
  const TypedMonth begin = typed_month("--short-year-begin", text, false, years);
  // Both months are compared in their MMYY form, with the window to place their years.
  switch (deprun::vlprec::check_short_year(begin.mmyy(), as_of.mmyy(), years)) {
    case deprun::vlprec::ShortYearCheck::kEndNotAfterBeginning:
      throw std::runtime_error("--short-year-begin " + text + ": the ending month " +
                               as_of.slashed() + " is not after it");
    case deprun::vlprec::ShortYearCheck::kLongerThanAYear:
      throw std::runtime_error("--short-year-begin " + text + ": the ending month " +
                               as_of.slashed() + " is more than 12 months after it");
    case deprun::vlprec::ShortYearCheck::kAccepted:
      break;
  }
  return begin;
}

void StdoutLines::send() {
  if (!pending_.empty() &&
      std::fwrite(pending_.data(), 1, pending_.size(), stdout) != pending_.size()) {
    // The piece is dropped even when the write fails, so it is not sent twice; the flag carries
    // the failure to finish().
    failed_ = true;
  }
  pending_.clear();
}

void StdoutLines::finish() {
  send();
  // fwrite may only have filled the stdio buffer, so a full disk can first show at the flush.
  // ferror also catches an earlier failure on stdout from a write made elsewhere.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) failed_ = true;
  if (failed_) throw std::runtime_error("standard output: not written completely");
}

// Sends what is left when finish() was not reached, as when an exception unwinds. A failure here
// goes unreported, so a command must call finish() to learn of one.
StdoutLines::~StdoutLines() {
  send();
  std::fflush(stdout);
}

}  // namespace veldar::tools
