#include "common/platform/terminal_keys.h"

#include <optional>

#include "common/platform/cp437.h"

namespace veldar::platform {

namespace {

constexpr char kEsc = '\x1b';

// The key of "ESC [ <number> ~".
std::optional<Key> tilde_key(int number) {
  switch (number) {
    case 1:
    case 7:
      return keys::kHome;
    case 2:
      return keys::kInsert;
    case 3:
      return keys::kDelete;
    case 4:
    case 8:
      return keys::kEnd;
    case 5:
      return keys::kPageUp;
    case 6:
      return keys::kPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return keys::function_key(number - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return keys::function_key(number - 11);
    default:
      return std::nullopt;
  }
}

// The key of a final letter of "ESC [ ... X" or "ESC O X".
std::optional<Key> letter_key(char final) {
  switch (final) {
    case 'A':
      return keys::kUp;
    case 'B':
      return keys::kDown;
    case 'C':
      return keys::kRight;
    case 'D':
      return keys::kLeft;
    case 'H':
      return keys::kHome;
    case 'F':
      return keys::kEnd;
    case 'P':
      return keys::kF1;
    case 'Q':
      return keys::kF2;
    case 'R':
      return keys::kF3;
    case 'S':
      return keys::kF4;
    case 'Z':
      return keys::kShiftTab;
    default:
      return std::nullopt;
  }
}

struct Step {
  std::size_t length = 0;  // 0: unfinished
  std::optional<Key> key;
};

// A CSI sequence starting at bytes[0] == ESC, bytes[1] == '['.
Step control_sequence(std::string_view bytes) {
  // Linux console: ESC [ [ A .. E for F1-F5.
  if (bytes.size() >= 3 && bytes[2] == '[') {
    if (bytes.size() < 4) return {};
    const char c = bytes[3];
    if (c >= 'A' && c <= 'E') return {4, keys::function_key(c - 'A' + 1)};
    return {4, std::nullopt};
  }
  std::size_t i = 2;
  int first = -1;
  int value = 0;
  bool in_number = false;
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (c >= '0' && c <= '9') {
      // No key has a number of more than a few digits; a longer one is held
      // at a value no key has rather than overflowing.
      value = value < 10000 ? value * 10 + (c - '0') : 10000;
      in_number = true;
    } else if (c == ';' || c == ':' || c == '<' || c == '=' || c == '>' || c == '?') {
      if (first < 0) first = in_number ? value : 0;
      value = 0;
      in_number = false;
    } else if (c >= 0x40 && c <= 0x7E) {
      if (first < 0) first = in_number ? value : -1;
      if (c == '~') return {i + 1, tilde_key(first)};
      return {i + 1, letter_key(c)};
    } else if (c < 0x20 || c > 0x7E) {
      // Not a sequence after all: the ESC and "[" stand alone.
      return {1, keys::kEscape};
    }
    ++i;
  }
  return {};
}

// A UTF-8 character starting at bytes[0] (a byte of 0x80 or more).
Step utf8_character(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1) return {1, std::nullopt};  // a stray continuation byte
  if (bytes.size() < length) return {};
  char32_t c = lead & (0xFF >> (length + 1));
  for (std::size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(bytes[k]);
    if ((b & 0xC0) != 0x80) return {k, std::nullopt};
    c = (c << 6) | (b & 0x3F);
  }
  const auto code = unicode_to_cp437(c);
  if (!code) return {length, std::nullopt};
  return {length, Key::character(*code)};
}

Step plain_character(unsigned char c) {
  if (c == '\r' || c == '\n') return {1, keys::kEnter};
  if (c == 127) return {1, keys::kBackspace};
  return {1, Key::character(c)};
}

Step next_step(std::string_view bytes) {
  const auto c = static_cast<unsigned char>(bytes[0]);
  if (c >= 0x80) return utf8_character(bytes);
  if (c != kEsc) return plain_character(c);
  if (bytes.size() == 1) return {1, keys::kEscape};  // answered at once
  const char second = bytes[1];
  if (second == '[') {
    if (bytes.size() == 2) return {};
    return control_sequence(bytes);
  }
  if (second == 'O') {
    if (bytes.size() == 2) return {};
    return {3, letter_key(bytes[2])};
  }
  if (second >= '1' && second <= '5') {
    return {2, Key::extended(static_cast<std::uint8_t>(120 + (second - '1')))};
  }
  return {1, keys::kEscape};
}

}  // namespace

DecodedKeys decode_terminal_keys(std::string_view bytes, bool more_may_follow) {
  DecodedKeys out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    Step step = next_step(bytes.substr(at));
    if (step.length == 0) {
      if (more_may_follow) break;
      // Cut off for good: its first byte alone, then the rest as it comes.
      const auto c = static_cast<unsigned char>(bytes[at]);
      step = c == kEsc ? Step{1, keys::kEscape} : Step{1, std::nullopt};
    }
    if (step.key) out.keys.push_back(*step.key);
    at += step.length;
  }
  out.consumed = at;
  return out;
}

}  // namespace veldar::platform
