// The JSON register `veldar data create` reads: any text ends as a register
// or a refusal naming what is wrong; a register read is written back by the
// dump as JSON that reads as the very same records. The register read a part
// at a time from a file, as the command reads it, is the register of the
// whole document (or refused where the document is), and the dump's text of
// each asset is the dump of its document.
#include <sys/mman.h>
#include <unistd.h>

#include <map>
#include <nlohmann/json.hpp>

#include "fuzz/fuzz_input.h"
#include "tools/register_assembly.h"
#include "tools/register_json.h"
#include "tools/register_json_text.h"
#include "tools/register_sax.h"

using veldar::fuzz::require;
namespace tools = veldar::tools;

namespace {

struct Gathered : tools::RegisterSink {
  tools::Register reg;
  void company(const veldar::records::CompanyRecord& company) override { reg.company = company; }
  void asset(std::uint32_t number, const veldar::records::AssetRecords& asset) override {
    reg.assets.emplace(number, asset);
  }
};

// The register as `veldar data create` reads `text`; false when it is
// refused (`why` then says why).
bool read_streamed(std::string_view text, tools::Register& reg, std::string& why) {
  const int fd = ::memfd_create("register", MFD_CLOEXEC);
  require(fd >= 0, "memfd_create");
  require(::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()), "write");
  ::lseek(fd, 0, SEEK_SET);
  Gathered gathered;
  tools::RegisterAssembly assembly(gathered);
  bool read = false;
  try {
    const tools::RecordCounts counts = tools::read_register_json(fd, assembly);
    reg = gathered.reg;
    reg.master1_count = counts.master1;
    reg.master2_count = counts.master2;
    read = true;
  } catch (const tools::RegisterError& e) {
    why = e.what();
  } catch (const tools::Json::exception& e) {
    why = e.what();
  }
  ::close(fd);
  return read;
}

// An asset's text as the dump writes it, or the message that refuses it.
std::string written(const veldar::records::AssetRecords& asset, std::uint32_t n,
                    const veldar::records::CompanyRecord& company, bool streamed) {
  try {
    if (!streamed) return tools::asset_to_json(asset, n, company).dump(2);
    std::string text;
    tools::put_asset_json(asset, n, company, 0, text);
    return text;
  } catch (const tools::RegisterError& e) {
    return std::string("refused: ") + e.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tools::Register streamed;
  std::string why;
  const bool streamed_read = read_streamed(text, streamed, why);
  tools::Json doc;
  try {
    doc = tools::Json::parse(text);
  } catch (const tools::Json::exception&) {
    require(!streamed_read, "text that is not JSON read as a register");
    return 0;
  }
  tools::Register reg;
  try {
    reg = tools::register_from_json(doc);
  } catch (const tools::RegisterError&) {
    require(!streamed_read, "a register the whole document refuses read a part at a time");
    return 0;
  } catch (const tools::Json::exception&) {
    require(false, "a JSON type error escaped the register reader instead of a RegisterError");
  }
  // A top-level key given twice: the document keeps the last, the command
  // refuses it.
  require(streamed_read || why.find("is given twice") != std::string::npos,
          "a register the whole document gives refused a part at a time");
  if (streamed_read) {
    require(streamed.company == reg.company, "the company record read a part at a time");
    require(streamed.assets == reg.assets, "the assets read a part at a time");
    require(
        streamed.master1_count == reg.master1_count && streamed.master2_count == reg.master2_count,
        "the record counts read a part at a time");
  }
  for (const auto& [n, asset] : reg.assets) {
    require(written(asset, n, reg.company, true) == written(asset, n, reg.company, false),
            "an asset's text is the dump of its document");
  }
  const tools::Register again = tools::register_from_json(tools::register_to_json(reg));
  require(again.company == reg.company, "the company record survives a dump");
  require(again.assets == reg.assets, "the assets survive a dump");
  require(again.master1_count == reg.master1_count && again.master2_count == reg.master2_count,
          "the record counts survive a dump");
  return 0;
}
