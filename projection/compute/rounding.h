// Cent rounding of VLLIFE's arithmetic: R(x) = INT(100 x + 0.4999999888241291)
// / 100 in double precision, so that an exact half cent rounds down.
#pragma once

#include <cmath>

namespace veldar::projection::compute {

inline constexpr double kCentRoundingConstant = 0.4999999888241291;

inline double round_cents(double x) {
  return std::floor(100.0 * x + kCentRoundingConstant) / 100.0;
}

}  // namespace veldar::projection::compute
