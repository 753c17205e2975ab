// The terminal's bytes to PC keys: any bytes decode; nothing past the input
// is consumed; without more to come everything is consumed; every extended
// key is one the PC keyboard has.
#include "common/platform/terminal_keys.h"
#include "fuzz/fuzz_input.h"

using veldar::fuzz::require;
namespace platform = veldar::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const platform::DecodedKeys waiting = platform::decode_terminal_keys(bytes, true);
  require(waiting.consumed <= size, "no more consumed than given");
  const platform::DecodedKeys all = platform::decode_terminal_keys(bytes, false);
  require(all.consumed == size, "everything consumed when no more follows");
  for (const platform::Key& k : all.keys) {
    require(!k.is_extended() || (k.code() >= 15 && k.code() <= 124), "an extended key of the PC");
  }
  return 0;
}
