#include "common/ui/picture_mask.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace veldar::ui {
namespace {

struct NumericField {
  std::size_t begin = std::string_view::npos;  // first character of the field in the mask
  std::size_t end = 0;                         // one past its last character
  int integer_positions = 0;                   // "#" and grouping "," before the point
  int decimals = 0;
  bool has_point = false;
  bool grouping = false;
};

bool continues_field(std::string_view mask, std::size_t i) {
  return i < mask.size() && (mask[i] == '#' || mask[i] == ',' || mask[i] == '.');
}

NumericField find_numeric_field(std::string_view mask) {
  NumericField field;
  std::size_t i = 0;
  while (i < mask.size()) {
    const bool starts_digits = mask[i] == '#';
    const bool starts_point = mask[i] == '.' && i + 1 < mask.size() && mask[i + 1] == '#';
    if (starts_digits || starts_point) break;
    ++i;
  }
  if (i == mask.size()) return field;
  field.begin = i;
  while (i < mask.size()) {
    const char c = mask[i];
    if (c == '#') {
      if (field.has_point) {
        ++field.decimals;
      } else {
        ++field.integer_positions;
      }
    } else if (c == '.' && !field.has_point) {
      field.has_point = true;
    } else if (c == ',' && !field.has_point && continues_field(mask, i + 1)) {
      field.grouping = true;
      ++field.integer_positions;
    } else {
      break;
    }
    ++i;
  }
  field.end = i;
  return field;
}

// The digits of a whole number held in a long double, most significant first.
std::string digits_of(long double m) {
  if (m == 0) return "0";
  if (m < 18446744073709551615.0L) {
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(m));
    return std::string(buffer, r.ptr);
  }
  std::string digits;
  while (m >= 1) {
    const long double q = std::floor(m / 10.0L);
    digits.push_back(static_cast<char>('0' + static_cast<int>(m - q * 10.0L)));
    m = q;
  }
  return std::string(digits.rbegin(), digits.rend());
}

// Appends the field filled with `value` to `out`. Amounts go through here for
// every report line, so the pieces are appended in place.
void fill_field(const NumericField& field, double value, std::string& out) {
  long double scale = 1.0L;
  for (int d = 0; d < field.decimals; ++d) scale *= 10.0L;
  const long double magnitude =
      std::floor(std::fabs(static_cast<long double>(value)) * scale + 0.5L);
  const bool negative = value < 0 && magnitude > 0;

  std::string digits = digits_of(magnitude);
  if (static_cast<int>(digits.size()) < field.decimals + 1) {
    digits.insert(0, field.decimals + 1 - digits.size(), '0');
  }
  const std::size_t integer_length = digits.size() - field.decimals;
  const std::size_t commas = field.grouping ? (integer_length - 1) / 3 : 0;
  std::size_t left_size = (negative ? 1 : 0) + integer_length + commas;
  const int positions = field.integer_positions;
  // No room for the leading zero of a value below 1: ".50" or "-.50".
  const bool drop_zero = static_cast<int>(left_size) > positions && integer_length == 1 &&
                         digits[0] == '0';
  if (drop_zero) left_size = negative ? 1 : 0;
  if (static_cast<int>(left_size) > positions) {
    out += '%';
  } else {
    out.append(positions - left_size, ' ');
  }
  if (negative) out += '-';
  if (!drop_zero) {
    for (std::size_t i = 0; i < integer_length; ++i) {
      out += digits[i];
      const std::size_t left = integer_length - i - 1;
      if (field.grouping && left > 0 && left % 3 == 0) out += ',';
    }
  }
  if (field.has_point) {
    out += '.';
    out.append(digits, integer_length, std::string::npos);
  }
}

}  // namespace

std::string format_number(std::string_view mask, double value) {
  const NumericField field = find_numeric_field(mask);
  if (field.begin == std::string_view::npos) return std::string(mask);
  std::string out;
  out.reserve(mask.size() + 8);
  out.append(mask.substr(0, field.begin));
  fill_field(field, value, out);
  out += mask.substr(field.end);
  return out;
}

std::string format_text(std::string_view mask, std::string_view text) {
  const std::size_t at = mask.find('&');
  if (at == std::string_view::npos) return std::string(mask);
  std::string out(mask.substr(0, at));
  out += text;
  out += mask.substr(at + 1);
  return out;
}

}  // namespace veldar::ui
