// The register's JSON read from a file as it is parsed, with nlohmann's SAX
// interface: the company object, each element of "assets" and
// "record_counts" are gathered into small documents of their own and handed
// to a RegisterAssembly as each is complete, so that the register is never
// held whole.
//
// The company object comes before "assets" in a dump. When an asset comes
// first, the company record it needs is not known yet: the assets met
// before it are held (as their documents) until the company object, or the
// end of the document, and then taken in their order; only a register laid
// out that way costs the memory of those assets.
//
// A top-level key given twice is refused: the assets of the first would be
// written already.
#pragma once

#include "tools/register_assembly.h"

namespace veldar::tools {

// Reads the register's JSON from the file descriptor `fd` to its end and
// returns the assembly's counts. Raises RegisterError for a register fault
// or a read that fails ("cannot read: ..."), and nlohmann's parse_error
// (out_of_range for a number no double holds) for a text that is not JSON,
// as Json::parse raises them.
RecordCounts read_register_json(int fd, RegisterAssembly& assembly);

}  // namespace veldar::tools
