/*
 * Turns byte ranges of a record into C++ values and back, and holds the text forms and range
 * checks of those values. The getters and setters work on the span they are given and keep no
 * state; offsets are trusted to lie inside it. Setters that can fail do so before touching a byte.
 * The adjustment-flag functions go through basic_val, so a blank flag selects no book.
 */
#include "common/records/fields.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "common/records/encoding_error.h"
#include "common/records/mbf.h"

namespace veldar::records {

std::string get_text(ConstBytes record, std::size_t offset, std::size_t width) {
  auto field = record.subspan(offset, width);
  return std::string(field.begin(), field.end());
}

void set_text(Bytes record, std::size_t offset, std::size_t width, std::string_view value) {
  auto field = record.subspan(offset, width);
  for (std::size_t i = 0; i < width; ++i) {
    // Casting through uint8_t keeps characters above 127 as the same byte; positions past the end
    // of the value are blanked so no older text stays behind.
    field[i] = i < value.size() ? static_cast<std::uint8_t>(value[i]) : ' ';
  }
}

std::int16_t get_int16(ConstBytes record, std::size_t offset) {
  // Low byte first: CF 04 gives 0x04CF, 1231. The signed cast then turns FE FF into -2.
  auto raw = static_cast<std::uint16_t>(record[offset] | (record[offset + 1] << 8));
  return static_cast<std::int16_t>(raw);
}

void set_int16(Bytes record, std::size_t offset, long value) {
  // Tested before the narrowing cast, which would otherwise wrap 32768 to -32768.
  if (value < -32768 || value > 32767) {
    throw EncodingError("integer " + std::to_string(value) + " does not fit in 16 bits");
  }
  auto raw = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  record[offset] = raw & 0xFF;
  record[offset + 1] = raw >> 8;
}

double get_single(ConstBytes record, std::size_t offset) {
  return mbf::decode_single(record.subspan(offset).first<4>());
}

void set_single(Bytes record, std::size_t offset, double value) {
  // Encoded in full before the copy, so an EncodingError leaves the record as it was.
  auto bytes = mbf::encode_single(value);
  std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
}

double get_double(ConstBytes record, std::size_t offset) {
  return mbf::decode_double(record.subspan(offset).first<8>());
}

void set_double(Bytes record, std::size_t offset, double value) {
  auto bytes = mbf::encode_double(value);
  std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
}

double basic_val(std::string_view text) {
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skip_blanks();
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  double value = 0;
  bool in_fraction = false;
  double scale = 1;
  for (; i < text.size(); ++i) {
    char c = text[i];
    // Blanks are skipped here too, so "1 2" reads as 12 and "- 7" as -7.
    if (c == ' ' || c == '\t') continue;
    if (c == '.' && !in_fraction) {
      in_fraction = true;
      continue;
    }
    // A second point also ends the number: "1.2.3" reads as 1.2.
    if (c < '0' || c > '9') break;
    if (in_fraction) {
      scale /= 10;
      value += (c - '0') * scale;
    } else {
      value = value * 10 + (c - '0');
    }
  }
  return negative ? -value : value;
}

std::string format_date(double mmddyy) {
  // Adding 1,000,000 supplies the leading zeros: 10187 becomes 1010187, whose last six digits are
  // "010187".
  long shown = std::lround(mmddyy) + 1000000;
  std::string digits = std::to_string(shown);
  return digits.size() >= 6 ? digits.substr(digits.size() - 6) : std::string(6 - digits.size(), '0') + digits;
}

std::string format_month(int mmyy) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", mmyy);
  return text;
}

bool is_valid_date(double mmddyy) {
  if (mmddyy == 0) return true;
  // The whole-number test also rejects NaN, which passes both range comparisons but is unequal to
  // itself.
  if (mmddyy < 0 || mmddyy > 999999 || mmddyy != std::floor(mmddyy)) return false;
  long v = static_cast<long>(mmddyy);
  long month = v / 10000;
  // For 123186, v / 100 is 1231 and the remainder 31 is the day.
  long day = v / 100 % 100;
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool is_valid_month(int mmyy) {
  if (mmyy == 0) return true;
  if (mmyy < 0 || mmyy > 9999) return false;
  int month = mmyy / 100;
  return month >= 1 && month <= 12;
}

std::string format_book_digits_123(int value) {
  if (value == 0) return "000";
  std::string digits = std::to_string(value + 1000);
  return digits.size() >= 3 ? digits.substr(digits.size() - 3) : std::string(3 - digits.size(), '0') + digits;
}

std::string format_book_digits_45(int value) {
  if (value == 0) return "00";
  std::string digits = std::to_string(value + 100);
  return digits.size() >= 2 ? digits.substr(digits.size() - 2) : std::string(2 - digits.size(), '0') + digits;
}

unsigned adjustment_books_123(std::string_view flag) {
  int d = static_cast<int>(basic_val(flag));
  unsigned books = 0;
  // Within 0-7 the digit equals the mask: 5 sets bits 0 and 2, books 1 and 3. Other values match
  // no line and give 0.
  if (d == 1 || d == 3 || d == 5 || d == 7) books |= 1u << 0;
  if (d == 2 || d == 3 || d == 6 || d == 7) books |= 1u << 1;
  if (d == 4 || d == 5 || d == 6 || d == 7) books |= 1u << 2;
  return books;
}

unsigned adjustment_books_45(std::string_view flag) {
  int d = static_cast<int>(basic_val(flag));
  unsigned books = 0;
  // Bits 3 and 4 do not overlap those of adjustment_books_123, so the two masks can be combined
  // with OR.
  if (d == 1 || d == 3) books |= 1u << 3;
  if (d == 2 || d == 3) books |= 1u << 4;
  return books;
}

}  // namespace veldar::records
