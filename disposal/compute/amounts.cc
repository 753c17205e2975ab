#include "disposal/compute/amounts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace veldar::disposal::compute {
namespace {

// The amount as it prints: up to 16 significant digits in fixed notation,
// trailing zeros dropped, no "0" before the point.
std::string decimal_form(double amount) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.16g", amount);
  std::string s = buffer;
  if (s.find_first_of("eE") != std::string::npos) {
    std::snprintf(buffer, sizeof buffer, "%.10f", amount);
    s = buffer;
    if (s.find('.') != std::string::npos) {
      while (!s.empty() && s.back() == '0') s.pop_back();
      if (!s.empty() && s.back() == '.') s.pop_back();
    }
  }
  const std::size_t digits = s[0] == '-' ? 1 : 0;
  if (s.compare(digits, 2, "0.") == 0) s.erase(digits, 1);
  return s;
}

}  // namespace

double round_cents_half_up(double amount) {
  return std::floor(amount * 100 + kCentHalfUpConstant) / 100;
}

bool too_large(double amount) { return amount >= kAmountLimit; }

std::string amount_edit_text(double amount) {
  std::string out;
  bool point = false;
  int decimals = 0;
  for (char c : decimal_form(amount)) {
    if (c == ' ') continue;
    if (c == '.') {
      if (point) break;
      point = true;
      out += c;
    } else if (c >= '0' && c <= '9') {
      if (point && decimals == 2) break;
      if (point) ++decimals;
      out += c;
    } else if (c == '-' && out.empty()) {
      // A negative amount keeps its sign rather than coming back positive.
      out += c;
    } else {
      break;
    }
  }
  if (!point) {
    out += ".00";
  } else if (decimals == 1) {
    out += "0";
  } else if (decimals == 0) {
    out += "00";
  }
  out.resize(std::max<std::size_t>(out.size(), kAmountWidth), ' ');
  return out;
}

std::string amount_start_text(double amount) {
  return amount == 0 ? std::string(kZeroAmountText) : amount_edit_text(amount);
}

}  // namespace veldar::disposal::compute
