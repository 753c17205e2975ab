#include "deprun/vldeprec/look_ahead.h"

#include <utility>

namespace veldar::deprun::vldeprec {
namespace {

// What the loop reads first of a record it takes: the work, its line and
// the printer line made ahead.
void prefetch_work(const LookAheadEntry& e) {
  const AssetWork& w = *e.work;
  __builtin_prefetch(&w);
  __builtin_prefetch(&w.line.amounts);
  __builtin_prefetch(&w.printer_line);
  __builtin_prefetch(w.printer_line.text.data());
  __builtin_prefetch(w.printer_line.text.data() + 64);
  __builtin_prefetch(w.printer_line.text.data() + 128);
}

}  // namespace

LookAhead::LookAhead(records::MasterFiles files, std::uint32_t first, std::uint32_t last,
                     int workers, const AssetWorkRules& rules, LookAheadShape shape)
    : records::LookAhead<LookAheadEntry>(
          std::move(files), first, last, workers,
          [rules](LookAheadEntry& e) { work_out_asset(e.asset, rules, *e.work); }, shape,
          prefetch_work) {}

}  // namespace veldar::deprun::vldeprec
