#include "deprun/vldeprec/worked_record.h"

#include <cstddef>
#include <utility>

#include "deprun/vldeprec/prefetch.h"

namespace veldar::deprun::vldeprec {
namespace {

// What the loop reads of a record it takes: whether it was taken, its
// result (the writes of a final run), its category, amounts and counters,
// and the printer line made ahead, whose text it takes (the string changes
// hands). The entry's handle of the work is asked for first (it was last
// written runs ago and has left the loop's cache), then the work, then the
// text it points to.
void prefetch_work(const WorkedRecord& e, records::Soon soon) {
  if (soon == records::Soon::kFarthest) {
    __builtin_prefetch(&e.work);
    return;
  }
  const AssetWork& w = *e.work;
  const char* bytes = reinterpret_cast<const char*>(&w);
  if (soon == records::Soon::kFar) {
    for (std::size_t at = 0; at < offsetof(AssetWork, line); at += 64)
      __builtin_prefetch(bytes + at);
    const char* line = reinterpret_cast<const char*>(&w.line.category);
    for (const char* p = line; p < bytes + sizeof(AssetWork); p += 64) __builtin_prefetch(p);
    __builtin_prefetch(bytes + sizeof(AssetWork) - 1);
    // Written by the loop: asked for to be owned, the line is not fetched twice.
    const char* printer_line = reinterpret_cast<const char*>(&w.printer_line);
    prefetch_to_write(printer_line);
    prefetch_to_write(printer_line + sizeof(MadePrinterLine) - 1);
    return;
  }
  const std::string& text = w.printer_line.text;
  for (std::size_t at = 0; at < text.size(); at += 64) __builtin_prefetch(text.data() + at);
  if (!text.empty()) __builtin_prefetch(text.data() + text.size() - 1);
}

}  // namespace

records::WorkAheadOrder<WorkedRecord> work_ahead_order(records::MasterFiles files,
                                                       std::uint32_t first, std::uint32_t last,
                                                       const AssetWorkRules& rules) {
  return records::WorkAheadOrder<WorkedRecord>{
      std::move(files), first, last,
      [rules](WorkedRecord& e) { work_out_asset(e.asset, rules, *e.work); }, prefetch_work};
}

}  // namespace veldar::deprun::vldeprec
