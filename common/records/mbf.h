// Microsoft Binary Format numbers, as the data files hold them.
//
// Single: 4 bytes; byte 3 is the exponent biased by 128, bit 7 of byte 2 the
// sign, then a 23-bit fraction (low 7 bits of byte 2, bytes 1 and 0).
// Double: 8 bytes; byte 7 exponent, bit 7 of byte 6 sign, 55-bit fraction.
// Value = +-(1 + fraction / 2^bits) * 2^(exponent - 129); exponent byte 0 is
// the value 0 whatever the other bytes hold.
//
// Decoding a single is exact (a double holds every MBF single). Decoding a
// double rounds the 55-bit fraction to IEEE's 52 bits, to nearest, ties to
// even. Encoding pads with zero bits, so every IEEE double inside MBF's range
// encodes exactly; encoding a single rounds to its 24-bit significand.
// Magnitudes below 2^-128 encode as 0; from 2^127 up, NaN and infinity raise
// EncodingError.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace veldar::records::mbf {

using SingleBytes = std::array<std::uint8_t, 4>;
using DoubleBytes = std::array<std::uint8_t, 8>;

double decode_single(std::span<const std::uint8_t, 4> bytes);
double decode_double(std::span<const std::uint8_t, 8> bytes);

SingleBytes encode_single(double value);
DoubleBytes encode_double(double value);

// The value an MBF single field would hold after `value` is stored in it
// (rounded to 24 significant bits, tiny magnitudes to 0). Raises EncodingError
// where encode_single would.
double round_to_single(double value);

}  // namespace veldar::records::mbf
