// Reading a data diskette's three files into a Register and writing one out.
#pragma once

#include <string>

#include "tools/register_json.h"

namespace veldar::tools {

// Reads COMPANY1.VLD, MASTER1.VLD and MASTER2.VLD of `folder` (names matched
// without regard to case). Records identical to a blank record pair are left
// out. Raises RegisterError naming the file on a missing company record or a
// file that is not a whole number of records.
Register read_register(const std::string& folder);

// How write_register writes a file before it takes its place: as an
// unnamed file of the folder (O_TMPFILE) where the file system has them,
// else under a temporary name; or under the temporary name at once.
enum class FileNaming { kUnnamedFirst, kNamedOnly };

// Writes the three files into `folder` (created when missing): each file is
// written in full before any is renamed over the old one, so a failure
// leaves the folder as it was (a folder created for them is removed
// again). Refuses to replace existing register files unless `replace` is
// set.
void write_register(const std::string& folder, const Register& reg, bool replace,
                    FileNaming naming = FileNaming::kUnnamedFirst);

}  // namespace veldar::tools
