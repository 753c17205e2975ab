#include "common/ui/picture_mask.h"

#include <cmath>
#include <cstddef>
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

std::string group_thousands(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[i];
    const std::size_t left = n - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

std::string fill_field(const NumericField& field, double value) {
  long double scale = 1.0L;
  for (int d = 0; d < field.decimals; ++d) scale *= 10.0L;
  const long double magnitude =
      std::floor(std::fabs(static_cast<long double>(value)) * scale + 0.5L);
  const bool negative = value < 0 && magnitude > 0;

  std::string all_digits;
  {
    long double m = magnitude;
    if (m == 0) all_digits = "0";
    while (m >= 1) {
      const long double q = std::floor(m / 10.0L);
      all_digits.insert(all_digits.begin(),
                        static_cast<char>('0' + static_cast<int>(m - q * 10.0L)));
      m = q;
    }
  }
  while (static_cast<int>(all_digits.size()) < field.decimals + 1) all_digits.insert(0, "0");
  std::string integer_part = all_digits.substr(0, all_digits.size() - field.decimals);
  const std::string fraction = all_digits.substr(all_digits.size() - field.decimals);
  if (field.grouping) integer_part = group_thousands(integer_part);

  std::string left = (negative ? "-" : "") + integer_part;
  const int positions = field.integer_positions;
  if (static_cast<int>(left.size()) > positions && integer_part == "0") {
    // No room for the leading zero of a value below 1: ".50" or "-.50".
    left = negative ? "-" : "";
  }
  std::string out;
  if (static_cast<int>(left.size()) > positions) {
    out = "%" + left;
  } else {
    out = std::string(positions - left.size(), ' ') + left;
  }
  if (field.has_point) out += "." + fraction;
  return out;
}

}  // namespace

std::string format_number(std::string_view mask, double value) {
  const NumericField field = find_numeric_field(mask);
  if (field.begin == std::string_view::npos) return std::string(mask);
  std::string out(mask.substr(0, field.begin));
  out += fill_field(field, value);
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
