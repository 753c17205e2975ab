// Code page 437, the IBM PC character set, and its Unicode equivalents.
//
// Every code 0-255 has a glyph on the PC screen, the control codes included
// (1 is a smiling face, 205 the double horizontal line). Code 0 and 255 show
// as blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veldar::platform {

// The Unicode character that shows code `code` as the PC showed it.
char32_t cp437_to_unicode(std::uint8_t code);
// The CP437 code of a Unicode character, when the character set has one
// (printable ASCII maps to itself).
std::optional<std::uint8_t> unicode_to_cp437(char32_t c);
// CP437 bytes as UTF-8 text, each code as its glyph.
std::string cp437_to_utf8(std::string_view text);
// Appends the UTF-8 form of `c`.
void append_utf8(std::string& out, char32_t c);

}  // namespace veldar::platform
