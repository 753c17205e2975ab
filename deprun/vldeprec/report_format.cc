/*
 * Turns amounts, dates and captions into the fixed-width pieces from which report lines are built.
 * Dates arrive as plain numbers, month first, and are split by division. The versions taking a
 * char pointer write straight into the caller's line and add no closing null; the string versions
 * wrap them.
 */
#include "deprun/vldeprec/report_format.h"

#include <cmath>
#include <cstring>

#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

AmountMasks AmountMasks::for_cents_flag(std::string_view cents_flag) {
  using M = ui::NumberMask;
  // Only "N" prints cents; a blank or other flag gives whole units. The first three masks and the
  // fifth differ between the two sets, and the fifth is 14 positions wide in both.
  if (cents_flag == "N") {
    return {M("#########.##"),   M("########.##"),     M("########.##"), M("########"),
            M("###,###,###.##"), M("$##########,.##"), M("#####"),       M("######.##")};
  }
  return {M(" #########"),     M(" ########"),       M(" ########"), M("########"),
          M("##,###,###,###"), M("$##########,.##"), M("#####"),     M("######.##")};
}

// Columns count from 1, and 0 must not be passed. The line grows with blanks but is never cut:
// "AB" at column 5 of an empty line gives four blanks and "AB". Text already there is overwritten.
ColumnLine& ColumnLine::put(int column, std::string_view text) {
  const std::size_t at = static_cast<std::size_t>(column - 1);
  if (text_.capacity() < 132) text_.reserve(132);
  if (text_.size() < at + text.size()) text_.resize(at + text.size(), ' ');
  text_.replace(at, text.size(), text);
  return *this;
}

namespace {

// The last two digits with a leading zero.
void two(long v, char* out) {
  // Adding 100 keeps a negative remainder from giving characters below '0': -3 becomes 97.
  const long d = ((v % 100) + 100) % 100;
  out[0] = static_cast<char>('0' + d / 10);
  out[1] = static_cast<char>('0' + d % 10);
}

struct Mdy {
  long month, day, year;
};

Mdy split(double mmddyy) {
  // Rounded to the nearest whole number first, so a value a hair below 61589 still splits into 6,
  // 15 and 89.
  const long d = static_cast<long>(std::floor(mmddyy + 0.5));
  return {d / 10000, (d / 100) % 100, d % 100};
}

}  // namespace

// Writes exactly eight characters, so 61589 gives "06/15/89".
void slashed_date(double mmddyy, char* out) {
  const Mdy d = split(mmddyy);
  two(d.month, out);
  out[2] = '/';
  two(d.day, out + 3);
  out[5] = '/';
  two(d.year, out + 6);
}

std::string slashed_date(double mmddyy) {
  std::string out(8, ' ');
  slashed_date(mmddyy, out.data());
  return out;
}

std::string six_digit_date(double mmddyy) {
  const Mdy d = split(mmddyy);
  std::string out(6, ' ');
  two(d.month, out.data());
  two(d.day, out.data() + 2);
  two(d.year, out.data() + 4);
  return out;
}

void slashed_month(int mmyy, char* out) {
  // Zero or less means no month to show; 1289 gives "12/89".
  if (mmyy <= 0) {
    std::memcpy(out, "00/00", 5);
    return;
  }
  two(mmyy / 100, out);
  out[2] = '/';
  two(mmyy % 100, out + 3);
}

std::string slashed_month(int mmyy) {
  std::string out(5, ' ');
  slashed_month(mmyy, out.data());
  return out;
}

// Longer text is cut on the right, shorter text padded with blanks.
std::string fitted(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, std::min(width, text.size())));
  out.resize(width, ' ');
  return out;
}

// Methods 1 and 2 use fixed words, 5 the company's own caption throughout, and 3 mixes the two.
CategoryCaptions category_captions(int selection_method, const records::CompanyRecord& company) {
  switch (selection_method) {
    case 1:
      return {true, std::string(texts::kPrinterCaptionClass),
              std::string(texts::kScreenCaptionClass), std::string(texts::kTitleWordClass)};
    case 2:
      return {true, std::string(texts::kPrinterCaptionLocation),
              std::string(texts::kScreenCaptionLocation), std::string(texts::kTitleWordLocation)};
    case 3: {
      // The printer keeps the ledger's own name for the ten-position field.
      const std::string caption = company.caption_custom_text_1();
      return {true, std::string(texts::kPrinterCaptionTenField), caption, caption};
    }
    case 5: {
      const std::string caption = company.caption_custom_text_2();
      return {true, caption, caption, caption};
    }
    default:
      return {};
  }
}

}  // namespace veldar::deprun::vldeprec
