// The depreciation arithmetic's rounding forms.
//
// Cents: INT(x * 100 + 0.4999999888241291) / 100 in double precision. The
// constant is just below one half (by about 1.1e-8): an exact half cent
// rounds down, anything a little above it up.
// Whole units: INT(x + 0.5). The Section 179 amount is rounded to cents in
// single precision: INT(x * 100 + 0.5) / 100 with every step a single.
// INT is the largest integer not above its argument (std::floor).
#pragma once

#include <optional>

namespace veldar::deprun::compute {

inline constexpr double kCentRoundingConstant = 0.4999999888241291;

double round_cents(double x);
double round_whole(double x);
float round_cents_single(float x);

// n / d, or nothing for a divisor of 0: the original programs skipped an
// asset whose arithmetic divided by zero, and so does the computation.
std::optional<double> divide(double n, double d);

}  // namespace veldar::deprun::compute
