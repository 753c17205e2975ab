// The run's own rounding forms, those the projection does not share, and its
// guarded division.
//
// Whole units: INT(x + 0.5). The Section 179 amount is rounded to cents in
// single precision: INT(x * 100 + 0.5) / 100 with every step a single, so
// that an exact half cent rounds up. INT is the largest integer not above its
// argument (std::floor). Every other cent rounding of the run is
// methods::round_cents_half_down (common/methods/rounding.h), the rule it
// shares with the projection.
#pragma once

#include <optional>

namespace veldar::deprun::compute {

double round_whole(double x);
float round_cents_single(float x);

// n / d, or nothing for a divisor of 0: the original programs skipped an
// asset whose arithmetic divided by zero, and so does the computation.
std::optional<double> divide(double n, double d);

}  // namespace veldar::deprun::compute
