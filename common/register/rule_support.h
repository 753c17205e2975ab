// What the company, asset and book rules share: a collector of findings that
// knows where it is, and the checks of single values.
#pragma once

#include <string>
#include <string_view>

#include "common/records/years.h"
#include "common/register/findings.h"

namespace veldar::register_rules::detail {

class Collector {
 public:
  Collector(Findings& out, std::string asset, int book)
      : out_(out), asset_(std::move(asset)), book_(book) {}

  void refuse(std::string_view field, std::string value, std::string rule) {
    add(Severity::kRefused, field, std::move(value), std::move(rule));
  }
  void warn(std::string_view field, std::string value, std::string rule) {
    add(Severity::kWarning, field, std::move(value), std::move(rule));
  }

 private:
  void add(Severity s, std::string_view field, std::string value, std::string rule) {
    out_.push_back(
        Finding{s, asset_, book_, std::string(field), std::move(value), std::move(rule)});
  }
  Findings& out_;
  std::string asset_;
  int book_;
};

// A stored text as a finding shows it: leading and trailing blanks cut, other bytes as
// they are, a byte outside printable ASCII as \xNN.
std::string shown_text(std::string_view text);
// A number as a finding shows it: whole numbers without a fraction, others
// with up to two decimals more than needed.
std::string shown_number(double v);

// Whether `text` is all blanks.
bool is_blank(std::string_view text);
// Digits and blanks, not all blank (BASIC's VAL reads "5 " and " 5" as 5).
bool is_digits(std::string_view text);

// An amount: refused when it does not fit the masks (or is not a number at
// all), and, when `warn_negative`, a warning below zero.
void check_amount(Collector& c, std::string_view field, double v, bool warn_negative);
// A stored date MMDDYY: 0 or a real day.
void check_date(Collector& c, std::string_view field, double mmddyy,
                const records::CenturyWindow& years);
// A stored month MMYY: 0 or a month 01-12.
void check_month(Collector& c, std::string_view field, int mmyy);
// A one-character code among `allowed` (blank always allowed).
void check_code(Collector& c, std::string_view field, std::string_view value,
                std::string_view allowed, const std::string& rule);

}  // namespace veldar::register_rules::detail
