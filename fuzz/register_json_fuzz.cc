// The JSON register `veldar data create` reads: any text ends as a register
// or a refusal naming what is wrong; a register read is written back by the
// dump as JSON that reads as the very same records.
#include <nlohmann/json.hpp>

#include "fuzz/fuzz_input.h"
#include "tools/register_json.h"

using veldar::fuzz::require;
namespace tools = veldar::tools;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tools::Json doc;
  try {
    doc = tools::Json::parse(text);
  } catch (const tools::Json::exception&) {
    return 0;
  }
  tools::Register reg;
  try {
    reg = tools::register_from_json(doc);
  } catch (const tools::RegisterError&) {
    return 0;
  } catch (const tools::Json::exception&) {
    require(false, "a JSON type error escaped the register reader instead of a RegisterError");
  }
  const tools::Register again = tools::register_from_json(tools::register_to_json(reg));
  require(again.company == reg.company, "the company record survives a dump");
  require(again.assets == reg.assets, "the assets survive a dump");
  require(again.master1_count == reg.master1_count && again.master2_count == reg.master2_count,
          "the record counts survive a dump");
  return 0;
}
