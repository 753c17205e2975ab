#include "common/records/mbf.h"

#include <bit>
#include <cmath>
#include <limits>
#include <sstream>

#include "common/records/encoding_error.h"

namespace veldar::records::mbf {

namespace {

constexpr int kBias = 129;  // value exponent = exponent byte - 129 for a 1.f significand

struct Split {
  bool negative;
  int exponent_byte;          // 1..255, or 0 for the value 0
  std::uint64_t significand;  // with its leading 1, `bits` + 1 bits wide
};

// Splits |value| into an MBF exponent byte and a significand of bits+1 bits,
// rounding to nearest, ties to even.
Split split(double value, int bits) {
  if (std::isnan(value) || std::isinf(value)) {
    std::ostringstream msg;
    msg << "value " << value << " cannot be held in MBF";
    throw EncodingError(msg.str());
  }
  Split s{std::signbit(value), 0, 0};
  double magnitude = std::fabs(value);
  if (magnitude < std::ldexp(1.0, -128)) return s;  // 0, or too small: 0
  int ex = 0;
  double m = std::frexp(magnitude, &ex);  // magnitude = m * 2^ex, m in [0.5, 1)
  double scaled = std::nearbyint(std::ldexp(m, bits + 1));
  if (scaled >= std::ldexp(1.0, bits + 1)) {
    scaled = std::ldexp(1.0, bits);
    ++ex;
  }
  int exponent_byte = ex - 1 + kBias;
  if (exponent_byte > 255) {
    std::ostringstream msg;
    msg.precision(17);
    msg << "value " << value << " is too large for MBF (2^127 and above)";
    throw EncodingError(msg.str());
  }
  s.exponent_byte = exponent_byte;
  s.significand = static_cast<std::uint64_t>(scaled);
  return s;
}

}  // namespace

// An MBF exponent byte e (1..255) stands for 2^(e - 129) times 1.f; as an
// IEEE double that is the biased exponent e - 129 + 1023, always a normal
// number, so the value is put together from its bits exactly.
namespace {
constexpr std::uint64_t kIeeeBiasShift = 1023 - kBias;

double from_bits(bool negative, std::uint64_t biased_exponent, std::uint64_t fraction52) {
  const std::uint64_t bits =
      (negative ? std::uint64_t{1} << 63 : 0) | (biased_exponent << 52) | fraction52;
  return std::bit_cast<double>(bits);
}
}  // namespace

double decode_single(std::span<const std::uint8_t, 4> b) {
  if (b[3] == 0) return 0.0;
  const std::uint32_t fraction = (static_cast<std::uint32_t>(b[2] & 0x7F) << 16) |
                                 (static_cast<std::uint32_t>(b[1]) << 8) | b[0];
  return from_bits((b[2] & 0x80) != 0, b[3] + kIeeeBiasShift,
                   static_cast<std::uint64_t>(fraction) << 29);
}

double decode_double(std::span<const std::uint8_t, 8> b) {
  if (b[7] == 0) return 0.0;
  std::uint64_t fraction = static_cast<std::uint64_t>(b[6] & 0x7F) << 48;
  for (int i = 5; i >= 0; --i) fraction |= static_cast<std::uint64_t>(b[i]) << (8 * i);
  const std::uint64_t significand = (std::uint64_t{1} << 55) | fraction;  // 56 bits
  std::uint64_t kept = significand >> 3;
  const std::uint64_t dropped = significand & 7;
  if (dropped > 4 || (dropped == 4 && (kept & 1))) ++kept;  // to nearest, ties to even
  std::uint64_t exponent = b[7] + kIeeeBiasShift;
  if (kept == std::uint64_t{1} << 53) {  // rounded up to the next power of two
    kept >>= 1;
    ++exponent;
  }
  return from_bits((b[6] & 0x80) != 0, exponent, kept & ((std::uint64_t{1} << 52) - 1));
}

// The same split from the double's bits, for the values MBF holds (the
// rest, which raise, take split()): 1.f x 2^(e - 1023) has the MBF exponent
// byte e - 894; a single keeps 24 bits of the 53, rounded to nearest, ties
// to even, as nearbyint() rounds.
namespace {
bool split_bits(double value, int bits, Split& s) {
  const auto raw = std::bit_cast<std::uint64_t>(value);
  const int e = static_cast<int>((raw >> 52) & 0x7FF);
  s.negative = (raw >> 63) != 0;
  if (e < 895) {  // below 2^-128 (zero and subnormals too): 0
    s.exponent_byte = 0;
    s.significand = 0;
    return true;
  }
  std::uint64_t significand = (raw & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  int exponent_byte = e - 894;
  if (bits < 52) {
    const int drop = 52 - bits;
    const std::uint64_t rest = significand & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    significand >>= drop;
    if (rest > half || (rest == half && (significand & 1) != 0)) ++significand;
    if (significand == std::uint64_t{1} << (bits + 1)) {
      significand >>= 1;
      ++exponent_byte;
    }
  }
  if (exponent_byte > 255) return false;  // too large (and NaN, infinity): split() says so
  s.exponent_byte = exponent_byte;
  s.significand = significand;
  return true;
}
}  // namespace

SingleBytes encode_single(double value) {
  Split s{};
  if (!split_bits(value, 23, s)) s = split(value, 23);
  SingleBytes out{};
  if (s.exponent_byte == 0) return out;
  std::uint32_t fraction = static_cast<std::uint32_t>(s.significand) & 0x7FFFFF;
  out[0] = fraction & 0xFF;
  out[1] = (fraction >> 8) & 0xFF;
  out[2] = ((fraction >> 16) & 0x7F) | (s.negative ? 0x80 : 0);
  out[3] = static_cast<std::uint8_t>(s.exponent_byte);
  return out;
}

DoubleBytes encode_double(double value) {
  // An IEEE double's 53-bit significand fits the 56 bits exactly: no rounding.
  Split s{};
  if (!split_bits(value, 52, s)) s = split(value, 52);
  DoubleBytes out{};
  if (s.exponent_byte == 0) return out;
  std::uint64_t fraction = (s.significand << 3) & ((std::uint64_t{1} << 55) - 1);
  for (int i = 0; i < 6; ++i) out[i] = (fraction >> (8 * i)) & 0xFF;
  out[6] = ((fraction >> 48) & 0x7F) | (s.negative ? 0x80 : 0);
  out[7] = static_cast<std::uint8_t>(s.exponent_byte);
  return out;
}

double round_to_single(double value) {
  SingleBytes b = encode_single(value);
  return decode_single(b);
}

}  // namespace veldar::records::mbf
