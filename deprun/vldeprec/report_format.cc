#include "deprun/vldeprec/report_format.h"

#include <cmath>

#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

AmountMasks AmountMasks::for_cents_flag(std::string_view cents_flag) {
  if (cents_flag == "N") {
    return {"#########.##",   "########.##",     "########.##", "########",
            "###,###,###.##", "$##########,.##", "#####",       "######.##"};
  }
  return {" #########",     " ########",       " ########", "########",
          "##,###,###,###", "$##########,.##", "#####",     "######.##"};
}

ColumnLine& ColumnLine::put(int column, std::string_view text) {
  const std::size_t at = static_cast<std::size_t>(column - 1);
  if (text_.capacity() < 132) text_.reserve(132);
  if (text_.size() < at + text.size()) text_.resize(at + text.size(), ' ');
  text_.replace(at, text.size(), text);
  return *this;
}

namespace {

// The last two digits with a leading zero.
std::string two(long v) {
  const long d = ((v % 100) + 100) % 100;
  return {static_cast<char>('0' + d / 10), static_cast<char>('0' + d % 10)};
}

struct Mdy {
  long month, day, year;
};

Mdy split(double mmddyy) {
  const long d = static_cast<long>(std::floor(mmddyy + 0.5));
  return {d / 10000, (d / 100) % 100, d % 100};
}

}  // namespace

std::string slashed_date(double mmddyy) {
  const Mdy d = split(mmddyy);
  return two(d.month) + "/" + two(d.day) + "/" + two(d.year);
}

std::string six_digit_date(double mmddyy) {
  const Mdy d = split(mmddyy);
  return two(d.month) + two(d.day) + two(d.year);
}

std::string slashed_month(int mmyy) {
  if (mmyy <= 0) return "00/00";
  return two(mmyy / 100) + "/" + two(mmyy % 100);
}

std::string fitted(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, std::min(width, text.size())));
  out.resize(width, ' ');
  return out;
}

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
