/*
 * Holds the checks and the text helpers that the rules of the records share. A check tests one
 * value, stays silent when it is good and otherwise hands the collector the field, a printable
 * form of the value and the rule's text. Those texts are matched word for word by rule_of, so they
 * must change together with its table.
 */
#include "common/register/rule_support.h"

#include <cmath>
#include <cstdio>

#include "common/register/rules.h"

namespace veldar::register_rules::detail {

std::string shown_text(std::string_view text) {
  std::string out;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // Taken as unsigned so that bytes from 0x80 up are not negative and print as two hex digits; a
  // zero byte shows as \x00.
  for (unsigned char c : text) {
    if (c >= 0x20 && c <= 0x7E) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  // When nothing is left, find_last_not_of gives npos, and adding 1 wraps to 0, so erase works on
  // an empty string.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

std::string shown_number(double v) {
  char text[64];
  // Whole numbers print without an exponent or decimals, so 2500 gives "2500"; a fraction such as
  // 0.01 takes the other form.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e17) {
    std::snprintf(text, sizeof text, "%.0f", v);
  } else {
    std::snprintf(text, sizeof text, "%.10g", v);
  }
  return text;
}

bool is_blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

bool is_digits(std::string_view text) {
  // Spaces may stand among the digits, so a padded " 5" passes, but blank text does not.
  return !is_blank(text) && text.find_first_not_of("0123456789 ") == std::string_view::npos;
}

void check_amount(Collector& c, std::string_view field, double v, bool warn_negative) {
  // Infinity and NaN are tested first, as a NaN would pass the comparison with the limit.
  if (!std::isfinite(v) || std::fabs(v) >= kAmountLimit) {
    c.refuse(field, shown_number(v),
             "an amount must be below 100,000,000 for the reports to print it");
  } else if (warn_negative && v < 0) {
    c.warn(field, shown_number(v), "a negative amount");
  }
}

void check_date(Collector& c, std::string_view field, double mmddyy,
                const records::CenturyWindow& years) {
  if (!is_real_date(mmddyy, years)) {
    c.refuse(field, shown_number(mmddyy), "a date must be MMDDYY, a day of the calendar, or 0");
  }
}

void check_month(Collector& c, std::string_view field, int mmyy) {
  // The month is the part above the last two digits: 1288 is month 12 and passes, 1389 would be
  // month 13 and is refused. Values below 100, negative ones included, have no month.
  if (mmyy != 0 && (mmyy < 100 || mmyy > 1299)) {
    c.refuse(field, std::to_string(mmyy), "a month must be MMYY with a month 01-12, or 0");
  }
}

void check_code(Collector& c, std::string_view field, std::string_view value,
                std::string_view allowed, const std::string& rule) {
  if (is_blank(value)) return;
  if (value.size() != 1 || allowed.find(value[0]) == std::string_view::npos) {
    c.refuse(field, shown_text(value), rule);
  }
}

}  // namespace veldar::register_rules::detail
