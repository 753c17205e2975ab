// The amounts of a disposal (sales price, ITC recapture): cent rounding, the
// upper limit and the text a field starts from.
//
// Cents (round_cents_half_up): INT(x * 100 + 0.5000000819563866) / 100 in
// double precision; the constant is exactly 0.5 + 11 / 2^27, a little above
// one half, so that an exact half cent rounds up and so does an amount up to
// about 8.2e-8 of a cent below it. The depreciation arithmetic's own cent rule
// takes an exact half cent down (methods::round_cents_half_down); the
// disposal's amounts go through this one alone.
//
// Edit text: the amount rounded half up to its cents (round_cents_half_up,
// the rule a typed amount goes through), written with two decimals and no
// leading zero before the point, as the amount was always printed, then
// blanks to 11 characters. A stored amount is a single-precision number
// (8.20 is held as 8.19999980926513671875), so cutting its decimal form after
// two digits would offer a cent less than was stored, and Enter through the
// field would store that. A field starts from "00000000.00" for 0.
#pragma once

#include <string>

namespace veldar::disposal::compute {

inline constexpr double kCentHalfUpConstant = 0.5 + 11.0 / 134217728.0;
// An amount of this or more is refused (message 159).
inline constexpr double kAmountLimit = 100000000.0;
inline constexpr int kAmountWidth = 11;
inline constexpr char kZeroAmountText[] = "00000000.00";

double round_cents_half_up(double amount);
bool too_large(double amount);

std::string amount_edit_text(double amount);
// The start text of an amount field: kZeroAmountText for 0, else the edit text.
std::string amount_start_text(double amount);

}  // namespace veldar::disposal::compute
