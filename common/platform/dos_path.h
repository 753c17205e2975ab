// DOS file names taken apart: drive, root or relative, and the 8.3 name
// components, checked as DOS checked them.
//
// Parsing rules (pure, no file system):
// - A NUL ends the name (the programs pass ASCIIZ paths).
// - "X:" at the start names the drive; otherwise the current drive is meant.
// - "\" or "/" separates components; a leading one means the root.
// - Blanks at the end of a component are dropped (DOS pads names with
//   blanks); a name longer than 8 or an extension longer than 3 characters is
//   cut to 8.3, as DOS cut it. Letters are folded to capitals.
// - A character DOS refuses in names, an empty component or a second dot
//   raises DosError 64 (bad file name).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldar::platform {

struct DosPath {
  std::optional<int> drive;  // 0 = A
  bool from_root = false;
  std::vector<std::string> components;  // capitals; may hold "." and ".."
};

DosPath parse_dos_path(std::string_view text);

// One 8.3 component normalised: capitals, blanks dropped, cut to 8.3. "." and
// ".." stay as they are. DosError 64 when it cannot be a DOS name.
std::string normalize_dos_name(std::string_view name);

// The last component of a DOS name in capitals ("B:\\X\\master1.vld" -> "MASTER1.VLD"),
// or "" when the text names no file; never raises.
std::string dos_file_name(std::string_view text);

}  // namespace veldar::platform
