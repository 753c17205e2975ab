// The cent rounding of the depreciation arithmetic, one rule for the run and
// the projection alike: INT(x * 100 + 0.4999999888241291) / 100 in double
// precision, INT being the largest integer not above its argument
// (std::floor).
//
// The constant is exactly 0.5 - 3 / 2^28, just below one half: an exact half
// cent rounds down, and so does an amount less than about 1.1e-8 of a cent
// above it; anything further above rounds up. The disposal rounds its
// amounts by a rule of its own, a little above one half
// (disposal/compute/amounts.h), and the two must not be exchanged.
#pragma once

#include <cmath>

namespace veldar::methods {

inline constexpr double kCentHalfDownConstant = 0.4999999888241291;

// Inline: the projection's loops call it for every year of every book.
inline double round_cents_half_down(double x) {
  return std::floor(x * 100.0 + kCentHalfDownConstant) / 100.0;
}

}  // namespace veldar::methods
