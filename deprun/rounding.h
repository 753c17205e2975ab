// The depreciation arithmetic's rounding forms.
//
// Cents: INT(x * 100 + 0.4999999888241291) / 100 in double precision. The
// constant is the single-precision 0.49999999 widened to double, which is
// just below one half: an exact half cent rounds down, anything above it up.
// Whole units: INT(x + 0.5). The Section 179 amount is rounded to cents in
// single precision: INT(x * 100 + 0.5) / 100 with every step a single.
// INT is the largest integer not above its argument (std::floor).
#pragma once

namespace veldar::deprun {

inline constexpr double kCentRoundingConstant = 0.4999999888241291;

double round_cents(double x);
double round_whole(double x);
float round_cents_single(float x);

}  // namespace veldar::deprun
