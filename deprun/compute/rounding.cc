/*
 * Floor-based rounding, and a division that returns an empty optional for a zero divisor.
 */
#include "deprun/compute/rounding.h"

#include <cmath>

namespace veldar::deprun::compute {

// A negative half also goes up: -2.5 gives floor(-2.0) = -2.
double round_whole(double x) { return std::floor(x + 0.5); }

float round_cents_single(float x) {
  const float scaled = x * 100.0f + 0.5f;
  return std::floor(scaled) / 100.0f;
}

std::optional<double> divide(double n, double d) {
  if (d == 0) return std::nullopt;
  return n / d;
}

}  // namespace veldar::deprun::compute
