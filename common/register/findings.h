// What the register's rules say about one value: refused (nothing may be
// written while any value is refused) or a warning (written all the same).
//
// A finding names where the value sits (the company record, or an asset and
// one of its books), the field by the name the dump gives it, the value as
// stored or typed, and the rule in a few plain words.
#pragma once

#include <string>
#include <vector>

namespace veldar::register_rules {

enum class Severity { kRefused, kWarning };

struct Finding {
  Severity severity = Severity::kRefused;
  std::string asset;  // the asset number as stored; empty for the company record
  int book = 0;       // 1-5 for a field of that book, 0 otherwise
  std::string field;
  std::string value;
  std::string rule;

  friend bool operator==(const Finding&, const Finding&) = default;
};

using Findings = std::vector<Finding>;

bool any_refused(const Findings& findings);

// "asset 00107, book 1, method_code "Q": not a method of the catalogue", or
// "company, fiscal_year_end_month "13": ..." for the company record.
std::string describe(const Finding& finding);

}  // namespace veldar::register_rules
