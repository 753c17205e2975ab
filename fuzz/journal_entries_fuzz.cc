// A journal's bytes, whole or damaged: every entry read forward and the last
// one from the end, and the operations made of them, as the history, the
// undo and the check at every opening read them.
#include <string_view>

#include "common/journal/entries.h"
#include "common/journal/operations.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const veldar::journal::Decoded decoded = veldar::journal::decode(bytes);
  if (decoded.valid_bytes > size) __builtin_trap();
  veldar::journal::entry_ending_at(bytes, size);
  const auto ops = veldar::journal::operations_of(decoded.entries);
  veldar::journal::last_undoable(ops);
  return 0;
}
