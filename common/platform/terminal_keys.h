// PC keys from the bytes a terminal sends (xterm, tmux, screen, rxvt, the
// Linux console), without a terminal: pure and testable.
//
// - Printable ASCII and control characters arrive as themselves; Enter (CR
//   or LF) as 13; DEL (what most terminals send for Backspace) as 8.
// - UTF-8 characters that code page 437 has arrive as their CP437 code
//   ("é" as 130); others are dropped.
// - Escape sequences become extended keys: arrows, Home/End, PgUp/PgDn,
//   Insert (82), Delete (83), F1-F10 (59-68), Shift+Tab (15). Modifiers on
//   them are ignored. ESC followed by a digit 1-5 is Alt-1..Alt-5 (120-124),
//   as terminals send Alt+digit. Sequences that mean nothing to a PC (focus
//   reports, other function keys) are swallowed whole.
// - A lone ESC at the end of what has arrived is the ESC key at once; the
//   decoder never waits to see whether more follows it. Only a sequence cut
//   off inside (ESC [ 1 ...) or a cut UTF-8 character is kept back when more
//   bytes may still come.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/platform/machine.h"

namespace veldar::platform {

struct DecodedKeys {
  std::vector<Key> keys;
  std::size_t consumed = 0;  // bytes used; the rest is an unfinished sequence
};

// Decodes `bytes`. With `more_may_follow`, an unfinished sequence at the end
// is left unconsumed for the next call; without it, it is decoded as far as
// it goes (its ESC as the ESC key, the rest as characters).
DecodedKeys decode_terminal_keys(std::string_view bytes, bool more_may_follow);

}  // namespace veldar::platform
