/*
 * Turns a double into text through a numeric mask: the mask's literal front, the number rounded to
 * its decimals and right-aligned in its positions, then the literal rest. append_field() first
 * tries small_field(), which rounds in integers and writes from the right; when that declines,
 * Digits supplies the digits and the same layout is written from the left. The layout rules for
 * sign, commas, dropped zero and "%" stand in both, so a change to one belongs in the other.
 * fill() takes the first way only and returns false where it does not apply.
 */
#include "common/ui/picture_mask.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace veldar::ui {

namespace {

// Only powers of five are needed, since 10^n = 5^n * 2^n and the 2^n is added to the binary
// exponent. The highest index, 4, is the limit tested in rounded_exactly().
constexpr std::uint64_t kPowersOfFive[] = {1, 5, 25, 125, 625};

// floor(|value| * 10^decimals + 0.5) by integer arithmetic, where that is
// exactly what the same sum in long double gives: up to four decimals and
// below 10^14. There the long double product |value| * 10^decimals is exact
// (53 bits of the double times at most 10 bits of 5^decimals), and so are
// the half added and the floor taken.
bool rounded_exactly(double value, int decimals, std::uint64_t& out) {
  const double a = std::fabs(value);
  if (decimals > 4 || !(a < 1e14)) return false;  // NaN too
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  // A normal double has a leading one bit that is not stored; zero and subnormals have none.
  if (biased != 0) mantissa |= std::uint64_t{1} << 52;
  // a * 10^decimals = mantissa * 5^decimals * 2^shift, the product below 2^63.
  const int shift = (biased == 0 ? 1 : biased) - 1075 + decimals;
  const std::uint64_t product = mantissa * kPowersOfFive[decimals];
  if (shift >= 0) {
    out = product << shift;  // below 10^18
  } else if (shift > -64) {
    // Adding half of 2^s before the shift rounds halves up. 0.125 at two decimals: the product is
    // 25 * 2^52 and s is 53, so (25 + 1) * 2^52 >> 53 gives 13, shown as 0.13. The sum stays below
    // 2^64, the product being below 2^63 and the half at most 2^62.
    const int s = -shift;
    out = (product + (std::uint64_t{1} << (s - 1))) >> s;
  } else {
    out = 0;  // below a half
  }
  return true;
}

// The digits of |value| rounded to `decimals`, most significant first: "0"
// for zero, nothing for NaN.
class Digits {
 public:
  // The scale must be 10^decimals, or the two ways of rounding would disagree.
  Digits(double value, int decimals, long double scale) {
    std::uint64_t m = 0;
    if (rounded_exactly(value, decimals, m)) {
      whole(m);
      return;
    }
    const long double rounded_up = std::fabs(static_cast<long double>(value)) * scale + 0.5L;
    if (rounded_up < 18446744073709551616.0L) {  // false for NaN
      // For a non-negative value the conversion truncates, which is floor().
      whole(static_cast<std::uint64_t>(rounded_up));
    } else if (std::isfinite(rounded_up)) {
      long double d = std::floor(rounded_up);
      while (d >= 1) {
        const long double q = std::floor(d / 10.0L);
        large_.insert(large_.begin(), static_cast<char>('0' + static_cast<int>(d - q * 10.0L)));
        d = q;
      }
      begin_ = large_.data();
      size_ = large_.size();
    }
    // With no digits, begin_ moves to the end of small_, which leaves pad_to() room for zeros on
    // its left.
    if (size_ == 0) begin_ = small_ + sizeof small_;
    // An infinite amount (the run never prints one) shows as zero, like NaN.
  }

  std::size_t size() const { return size_; }
  bool zero() const { return size_ == 0 || (size_ == 1 && begin_[0] == '0'); }
  const char* data() const { return begin_; }

  // Leading zeros up to `length` digits.
  void pad_to(std::size_t length) {
    if (size_ >= length) return;
    const std::size_t zeros = length - size_;
    if (begin_ != large_.data() && static_cast<std::size_t>(begin_ - small_) >= zeros) {
      begin_ -= zeros;
      std::memset(begin_, '0', zeros);
    } else {
      // The new string is complete before large_ is assigned, because begin_ may point into large_
      // itself; begin_ is then set again, as the storage may have moved.
      large_ = std::string(zeros, '0') + std::string(begin_, size_);
      begin_ = large_.data();
    }
    size_ = length;
  }

 private:
  // Fills small_ from its right end, two digits a step: 1234 writes "34", then "12". The largest
  // 64-bit value has 20 digits, so 24 places are enough.
  void whole(std::uint64_t m) {
    char* p = small_ + sizeof small_;
    while (m >= 100) {
      const auto pair = static_cast<std::size_t>(m % 100) * 2;
      m /= 100;
      *--p = kPairs[pair + 1];
      *--p = kPairs[pair];
    }
    if (m >= 10) {
      *--p = kPairs[m * 2 + 1];
      *--p = kPairs[m * 2];
    } else {
      *--p = static_cast<char>('0' + m);
    }
    begin_ = p;
    size_ = static_cast<std::size_t>(small_ + sizeof small_ - p);
  }

  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";

  char small_[24];
  std::string large_;
  char* begin_ = small_;
  std::size_t size_ = 0;
};

}  // namespace

void NumberMask::append(std::string& out, double value) const {
  // A mask without a number field comes out as plain text and the value is not used.
  if (begin_ == kNone) {
    out += mask_;
    return;
  }
  if (begin_ > 0) out.append(mask_.substr(0, begin_));
  append_field(out, value);
  if (end_ < mask_.size()) out.append(mask_.substr(end_));
}

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

// Returns the first character of the field, which runs up to `end` without a terminator, or null
// when rounded_exactly() declines. It writes without checking for room, so callers ask
// small_enough() first.
const char* NumberMask::small_field(char* end, double value) const {
  // Filled from its right end: decimals, point, digits with their commas,
  // sign, and the blanks or "%" in front.
  const auto positions = static_cast<std::size_t>(integer_positions_);
  std::uint64_t m = 0;
  if (!rounded_exactly(value, decimals_, m)) return nullptr;
  // The sign depends on the rounded number: -0.001 at two decimals shows as 0.00, without a minus.
  const bool negative = value < 0 && m != 0;
  char* p = end;
  int d = decimals_;
  for (; d >= 2; d -= 2) {
    const auto pair = static_cast<std::size_t>(m % 100) * 2;
    m /= 100;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  }
  if (d == 1) {
    *--p = static_cast<char>('0' + m % 10);
    m /= 10;
  }
  if (has_point_) *--p = '.';
  std::size_t digits = 0;
  std::size_t commas = 0;
  if (!grouping_) {
    while (m >= 100) {
      const auto pair = static_cast<std::size_t>(m % 100) * 2;
      m /= 100;
      *--p = kDigitPairs[pair + 1];
      *--p = kDigitPairs[pair];
      digits += 2;
    }
    if (m >= 10) {
      *--p = kDigitPairs[m * 2 + 1];
      *--p = kDigitPairs[m * 2];
      digits += 2;
    } else {
      *--p = static_cast<char>('0' + m);
      ++digits;
    }
  } else {
    do {
      if (digits > 0 && digits % 3 == 0) {
        *--p = ',';
        ++commas;
      }
      *--p = static_cast<char>('0' + m % 10);
      m /= 10;
      ++digits;
    } while (m != 0);
  }
  // Sign and commas use up integer positions too: -1,234 needs six.
  std::size_t left_size = (negative ? 1 : 0) + digits + commas;
  // No position left for the leading zero of a value below 1: ".50" or "-.50".
  if (left_size > positions && digits == 1 && *p == '0') {
    ++p;
    left_size = negative ? 1 : 0;
  }
  if (negative) *--p = '-';
  // A number too long is still written in full behind "%", so the field grows: 1000 in three
  // positions gives "%1000".
  if (left_size > positions) {
    *--p = '%';
  } else {
    for (std::size_t i = left_size; i < positions; ++i) *--p = ' ';
  }
  return p;
}

bool NumberMask::append_small_field(std::string& out, double value) const {
  char buffer[kSmallBuffer];
  if (!small_enough()) return false;
  const char* begin = small_field(buffer + kSmallBuffer, value);
  if (begin == nullptr) return false;
  out.append(begin, static_cast<std::size_t>(buffer + kSmallBuffer - begin));
  return true;
}

// Writes exactly the mask's length to `out`, with no terminator. The width is compared before
// anything is copied, so on false `out` is untouched; an overflowing number can fail here by being
// wider than its field.
bool NumberMask::fill(char* out, double value) const {
  if (begin_ == kNone || !small_enough()) return false;
  char buffer[kSmallBuffer];
  const char* begin = small_field(buffer + kSmallBuffer, value);
  const std::size_t width = end_ - begin_;
  if (begin == nullptr || static_cast<std::size_t>(buffer + kSmallBuffer - begin) != width) {
    return false;
  }
  for (std::size_t i = 0; i < begin_; ++i) out[i] = mask_[i];
  std::memcpy(out + begin_, begin, width);
  for (std::size_t i = end_; i < mask_.size(); ++i) out[i] = mask_[i];
  return true;
}

void NumberMask::append_field(std::string& out, double value) const {
  if (append_small_field(out, value)) return;
  Digits digits(value, decimals_, scale_);
  // This has to come before pad_to(): zero() knows only an empty or one-digit zero, and after
  // padding to "000" a tiny negative amount would get a minus.
  const bool negative = value < 0 && !digits.zero();
  // The digits with leading zeros up to one before the point.
  const std::size_t decimals = static_cast<std::size_t>(decimals_);
  digits.pad_to(decimals + 1);
  const char* d = digits.data();
  const std::size_t integer_length = digits.size() - decimals;
  // One comma for each full group of three after the first digit: 3 digits give 0, 4 give 1, 7
  // give 2.
  const std::size_t commas = grouping_ ? (integer_length - 1) / 3 : 0;
  const std::size_t positions = static_cast<std::size_t>(integer_positions_);
  std::size_t left_size = (negative ? 1 : 0) + integer_length + commas;
  // No position left for the leading zero of a value below 1: ".50" or "-.50".
  const bool drop_zero = left_size > positions && integer_length == 1 && d[0] == '0';
  if (drop_zero) left_size = negative ? 1 : 0;
  const bool overflow = left_size > positions;
  const std::size_t blanks = overflow ? 0 : positions - left_size;

  // Must match what is written below exactly, since the append at the end goes by this size and
  // not by where p stopped.
  const std::size_t size = (overflow ? 1 : blanks) + (negative ? 1 : 0) +
                           (drop_zero ? 0 : integer_length + commas) +
                           (has_point_ ? 1 + decimals : 0);
  char local[64];
  const std::size_t at = out.size();
  // A field over 64 characters is written straight into `out`; its data() is taken after the
  // resize, which may move the storage.
  if (size > sizeof local) out.resize(at + size);
  char* const start = size > sizeof local ? out.data() + at : local;
  char* p = start;
  if (overflow) *p++ = '%';
  std::memset(p, ' ', blanks);
  p += blanks;
  if (negative) *p++ = '-';
  if (!drop_zero) {
    if (!grouping_) {
      std::memcpy(p, d, integer_length);
      p += integer_length;
    } else {
      for (std::size_t i = 0; i < integer_length; ++i) {
        *p++ = d[i];
        // Counting the digits still to come places the commas from the left: in 1234567 six remain
        // after the "1", so a comma follows.
        const std::size_t left = integer_length - i - 1;
        if (left > 0 && left % 3 == 0) *p++ = ',';
      }
    }
  }
  if (has_point_) {
    *p++ = '.';
    std::memcpy(p, d + integer_length, decimals);
  }
  if (start == local) out.append(local, size);
}

// Builds the mask anew on each call; the overload below lets a caller reuse one.
std::string format_number(std::string_view mask, double value) {
  return NumberMask(mask).format(value);
}

std::string format_number(const NumberMask& mask, double value) { return mask.format(value); }

// Puts the whole text, uncut and unpadded, in place of the first "&": "No. & of 5" with "12" gives
// "No. 12 of 5". Without an "&" the mask is returned and the text dropped.
std::string format_text(std::string_view mask, std::string_view text) {
  const std::size_t at = mask.find('&');
  if (at == std::string_view::npos) return std::string(mask);
  std::string out(mask.substr(0, at));
  out += text;
  out += mask.substr(at + 1);
  return out;
}

}  // namespace veldar::ui
