// Names for the cases of parameterised tests, by which gtest lists them and
// ctest runs them: only letters, digits and underscores may make a name.
// Used by tests only.
#pragma once

#include <string>
#include <string_view>

namespace veldar::case_names {

// `text` as a piece of a case name: its letters and digits, each run of
// anything else (blanks, the braces of key names) one underscore, none at
// either end; "Blank" when nothing is left.
inline std::string piece(std::string_view text) {
  std::string out;
  bool gap = false;
  for (const char c : text) {
    const bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!kept) {
      gap = !out.empty();
      continue;
    }
    if (gap) out += '_';
    gap = false;
    out += c;
  }
  return out.empty() ? "Blank" : out;
}

}  // namespace veldar::case_names
