// `veldar data create DIR --from FILE`: the register's JSON read, checked
// and written an asset at a time, so that a register of any length costs
// the memory of one asset (register_sax.h, register_assembly.h).
//
// Each asset's records go to the new files as soon as the asset is
// accepted; the files take the place of the old ones only when the whole
// document has been read and nothing was refused (RegisterFileWriter).
// Every finding of the register's rules is reported as it is made; when any
// value stands refused, nothing is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "common/records/years.h"

namespace veldar::tools {

struct CreateRequest {
  std::string folder;
  std::string from;  // "-": standard input
  bool replace = false;
  bool as_stored = false;
  records::CenturyWindow years;
};

struct CreatedRegister {
  std::size_t assets = 0;
  std::uint32_t master1_count = 0;  // the records of MASTER1.VLD
};

// Raises RegisterError (or std::runtime_error) with the message the command
// reports; writes the findings of the register's rules to `err`.
CreatedRegister create_register(const CreateRequest& request, std::ostream& err);

}  // namespace veldar::tools
