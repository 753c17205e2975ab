#include "disposal/compute/amounts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace veldar::disposal::compute {
double round_cents_half_up(double amount) {
  return std::floor(amount * 100 + kCentHalfUpConstant) / 100;
}

bool too_large(double amount) { return amount >= kAmountLimit; }

std::string amount_edit_text(double amount) {
  // The cents as a whole number written out in full: "%.0f" holds any
  // magnitude a single-precision field can carry.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", std::floor(amount * 100 + kCentHalfUpConstant));
  std::string digits = buffer;
  std::string out;
  if (!digits.empty() && digits[0] == '-') {
    // A negative amount keeps its sign rather than coming back positive.
    out = "-";
    digits.erase(0, 1);
  }
  if (digits.find_first_not_of("0123456789") != std::string::npos) digits = "0";
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - 2);
  if (whole == "0") whole.clear();
  out += whole + "." + digits.substr(digits.size() - 2);
  if (out == "-.00") out = ".00";
  out.resize(std::max<std::size_t>(out.size(), kAmountWidth), ' ');
  return out;
}

std::string amount_start_text(double amount) {
  return amount == 0 ? std::string(kZeroAmountText) : amount_edit_text(amount);
}

}  // namespace veldar::disposal::compute
