// INSTALL.CFG as a user may type it: any text gives the settings or an
// InstallationError naming the line; settings read give a hand-off block of
// exactly 200 characters.
#include "fuzz/fuzz_input.h"
#include "outside/installation.h"

using veldar::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto inst = veldar::outside::Installation::parse(text, "INSTALL.CFG", "/installation");
    require(inst.hand_off_block().raw().size() == 200, "the hand-off block has 200 characters");
  } catch (const veldar::outside::InstallationError&) {
  }
  return 0;
}
