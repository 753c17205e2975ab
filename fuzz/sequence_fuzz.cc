// SEQUENCE.VLD's line as the reporting menu writes it, or damaged: any bytes
// read as the four items, as INPUT # would take them.
#include "fuzz/fuzz_input.h"
#include "common/records/sequence_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  veldar::records::parse_sequence_line(line);
  return 0;
}
