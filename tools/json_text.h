// The texts of the commands' JSON. A record holds its texts as code page 437
// bytes, the IBM PC's character set; a JSON string is Unicode in UTF-8. Every
// text a command puts into JSON goes through json_text, so that a "£" (code
// 156) is written as "£" rather than as a byte no JSON reader takes, and
// every text a command reads from JSON into a record goes back through
// cp437_text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veldar::tools {

// Each byte as the character the PC showed for it (platform::cp437_to_unicode),
// in UTF-8: printable ASCII as it is, 156 as "£", 201 as "╔".
std::string json_text(std::string_view cp437);

// True when cp437_text(json_text(cp437)) gives the same bytes back: no
// control code (0 to 31, 127), whose glyphs (a smiling face for 1) are not
// the text anyone typed. A dump shows such a field as raw bytes instead.
bool survives_json(std::string_view cp437);

// The characters of a JSON string as code page 437 bytes; nothing when it
// holds a character the code page has no code for, a control character, or
// bytes that are not UTF-8.
std::optional<std::string> cp437_text(std::string_view utf8);

}  // namespace veldar::tools
