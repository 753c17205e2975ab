// Reading and writing the fields of a fixed-layout record held as bytes.
//
// Text fields are left-justified and padded with spaces; a value longer than
// the field is cut at its width (as BASIC's LSET did). Integers are 16-bit
// two's complement, least significant byte first; a value outside
// -32768..32767 raises EncodingError. Singles and doubles are MBF (mbf.h).
// A date is MMDDYY held in a single; a month is MMYY held in an integer.
// Every setter changes exactly the bytes of its field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace veldar::records {

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

std::string get_text(ConstBytes record, std::size_t offset, std::size_t width);
// The field's bytes as they stand, valid while the record is.
inline std::string_view text_view(ConstBytes record, std::size_t offset, std::size_t width) {
  return {reinterpret_cast<const char*>(record.data()) + offset, width};
}
void set_text(Bytes record, std::size_t offset, std::size_t width, std::string_view value);

std::int16_t get_int16(ConstBytes record, std::size_t offset);
void set_int16(Bytes record, std::size_t offset, long value);

double get_single(ConstBytes record, std::size_t offset);
void set_single(Bytes record, std::size_t offset, double value);

double get_double(ConstBytes record, std::size_t offset);
void set_double(Bytes record, std::size_t offset, double value);

// BASIC's VAL: leading blanks skipped, an optional sign, digits (blanks
// between them ignored), an optional fraction; reading stops at the first
// other character. Blank or non-numeric text is 0.
double basic_val(std::string_view text);

// A date MMDDYY shown as six digits with leading zeros ("000000" for 0):
// the last six digits of the number plus 1,000,000.
std::string format_date(double mmddyy);
// A month MMYY shown as four digits with leading zeros ("0000" for 0).
std::string format_month(int mmyy);

// Whether a number is a valid stored date: 0, or MMDDYY with month 1-12 and
// day 1-31 (the day is not compared with the month's length).
bool is_valid_date(double mmddyy);
// Whether a number is a valid stored month: 0, or MMYY with month 1-12.
bool is_valid_month(int mmyy);

// The book digits of an owned asset: `book_digits_123` as three characters
// ("000" for 0, else the last three of value + 1000), `book_digits_45` as two.
std::string format_book_digits_123(int value);
std::string format_book_digits_45(int value);

// The books an adjustment-flag field selects, as a bit mask: bit b-1 for book b.
// `adjustment_flags_123` is a digit 0-7 (1 IRS, 2 internal, 4 state);
// `adjustment_flags_45` a digit 0-3 (1 book 4, 2 book 5).
unsigned adjustment_books_123(std::string_view flag);
unsigned adjustment_books_45(std::string_view flag);

}  // namespace veldar::records
