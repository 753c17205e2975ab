// Picture masks: numbers and texts printed through a mask, as PRINT USING
// printed them on the screens and reports of the suite.
//
// Mask notation:
// - "#" is a digit position. A "." inside a numeric field places the decimal
//   point; the "#" after it give the number of decimals, to which the value
//   is rounded (half away from zero).
// - A "," left of the point, followed by more of the field ("#", "," or "."),
//   makes the digits print in groups of three separated by commas; it counts
//   as one digit position. A "," that ends the field is printed unchanged.
// - A minus sign takes one digit position. The number is right-aligned.
// - "&" prints a text value unchanged.
// - Every other character (a leading "$" or blank, words around the field)
//   is printed unchanged.
// A value wider than its field is printed whole, preceded by "%", as the
// BASIC run-time system did.
//
// A mask holds one field; format_number() fills the first numeric field of
// the mask and format_text() its first "&". Several items printed through
// one mask use it once each.
//
// A report prints every amount of every line through a handful of masks:
// NumberMask is such a mask read once, and append() fills it into the
// caller's string without building any string of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace veldar::ui {

class NumberMask {
 public:
  // `mask` is kept as a view: the text must outlive the mask (the suite's
  // masks are literals).
  constexpr explicit NumberMask(std::string_view mask) : mask_(mask) { parse(); }

  constexpr std::string_view text() const { return mask_; }
  constexpr operator std::string_view() const { return mask_; }
  friend constexpr bool operator==(const NumberMask& a, std::string_view b) { return a.mask_ == b; }

  // Appends the mask with its field filled with `value`.
  void append(std::string& out, double value) const;
  // The same written over out[0, text().size()) when the filled mask takes
  // exactly that width (no "%") and the amount is an ordinary one; false,
  // nothing written, for the rest, which append() prints.
  bool fill(char* out, double value) const;
  std::string format(double value) const {
    std::string out;
    append(out, value);
    return out;
  }

 private:
  static constexpr std::size_t kNone = std::string_view::npos;

  constexpr bool continues_field(std::size_t i) const {
    return i < mask_.size() && (mask_[i] == '#' || mask_[i] == ',' || mask_[i] == '.');
  }

  // The first numeric field: a "#", or a "." followed by "#".
  constexpr void parse() {
    std::size_t i = 0;
    while (i < mask_.size()) {
      const bool starts_digits = mask_[i] == '#';
      const bool starts_point = mask_[i] == '.' && i + 1 < mask_.size() && mask_[i + 1] == '#';
      if (starts_digits || starts_point) break;
      ++i;
    }
    if (i == mask_.size()) return;
    begin_ = i;
    while (i < mask_.size()) {
      const char c = mask_[i];
      if (c == '#') {
        if (has_point_) {
          ++decimals_;
        } else {
          ++integer_positions_;
        }
      } else if (c == '.' && !has_point_) {
        has_point_ = true;
      } else if (c == ',' && !has_point_ && continues_field(i + 1)) {
        grouping_ = true;
        ++integer_positions_;
      } else {
        break;
      }
      ++i;
    }
    end_ = i;
    for (int d = 0; d < decimals_; ++d) scale_ *= 10.0L;
  }

  void append_field(std::string& out, double value) const;
  // The usual case (a field of ordinary width, an amount of ordinary size);
  // false leaves it to append_field's general way.
  static constexpr std::size_t kSmallBuffer = 64;
  constexpr bool small_enough() const {
    return static_cast<std::size_t>(integer_positions_ + decimals_) + 32 <= kSmallBuffer;
  }
  bool append_small_field(std::string& out, double value) const;
  // The field written right to left ending before `end` (a buffer of
  // kSmallBuffer bytes before it); its first character, or nullptr when the
  // amount is not an ordinary one.
  const char* small_field(char* end, double value) const;

  std::string_view mask_;
  std::size_t begin_ = kNone;  // first character of the field in the mask
  std::size_t end_ = 0;        // one past its last character
  int integer_positions_ = 0;  // "#" and grouping "," before the point
  int decimals_ = 0;
  bool has_point_ = false;
  bool grouping_ = false;
  long double scale_ = 1.0L;  // 10^decimals
};

std::string format_number(std::string_view mask, double value);
std::string format_number(const NumberMask& mask, double value);
std::string format_text(std::string_view mask, std::string_view text);

}  // namespace veldar::ui
