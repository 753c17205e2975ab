/*
 * Converts record texts between code page 437 and the UTF-8 of JSON. Outward, every byte becomes a
 * character; inward, the UTF-8 is decoded one character at a time and each is looked up in the
 * code page. The first character that fails ends the conversion with no result, so a caller never
 * gets part of a text.
 */
#include "tools/json_text.h"

#include <cstdint>

#include "common/platform/cp437.h"

namespace veldar::tools {
namespace {

bool control_code(std::uint8_t b) { return b < 32 || b == 127; }

// The next character of `utf8` from `at` (moved past it); nothing for bytes
// that are not well-formed UTF-8 (a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<char32_t> next_character(std::string_view utf8, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(utf8[i]); };
  const std::uint8_t lead = byte(at);
  int more = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    more = 1, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3, c = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // For a lone C2 at the end, at + 1 equals the size, so it is refused before a byte past the end
  // is read.
  if (at + more >= utf8.size()) return std::nullopt;
  for (int k = 1; k <= more; ++k) {
    const std::uint8_t b = byte(at + k);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3F);
  }
  // `least` is the smallest value that needs this many bytes: C0 A3 decodes to 23 hex, below 80
  // hex, and is refused as overlong.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  at += static_cast<std::size_t>(more) + 1;
  return c;
}

}  // namespace

std::string json_text(std::string_view cp437) { return platform::cp437_to_utf8(cp437); }

bool survives_json(std::string_view cp437) {
  for (char c : cp437) {
    if (control_code(static_cast<std::uint8_t>(c))) return false;
  }
  return true;
}

std::optional<std::string> cp437_text(std::string_view utf8) {
  std::string out;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::optional<char32_t> c = next_character(utf8, at);
    if (!c) return std::nullopt;
    const std::optional<std::uint8_t> code = platform::unicode_to_cp437(*c);
    if (!code || control_code(*code)) return std::nullopt;
    out.push_back(static_cast<char>(*code));
  }
  return out;
}

}  // namespace veldar::tools
