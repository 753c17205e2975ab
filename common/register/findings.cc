/*
 * Answers whether a list of findings holds a refusal, which an empty list or one of warnings does
 * not, and words a finding as one line.
 */
#include "common/register/findings.h"

#include <algorithm>

namespace veldar::register_rules {

bool any_refused(const Findings& findings) {
  return std::any_of(findings.begin(), findings.end(),
                     [](const Finding& f) { return f.severity == Severity::kRefused; });
}

std::string describe(const Finding& f) {
  std::string out = f.asset.empty() ? "company" : "asset " + f.asset;
  if (f.book > 0) out += ", book " + std::to_string(f.book);
  out += ", " + f.field + " \"" + f.value + "\": " + f.rule;
  return out;
}

}  // namespace veldar::register_rules
