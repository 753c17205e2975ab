#include "deprun/vldeprec/look_ahead.h"

#include <cstddef>
#include <utility>

namespace veldar::deprun::vldeprec {
namespace {

// Asks for the cache line of `p` to be owned, ready to be written.
// PREFETCHW (0F 0D /1) is a no-op on an x86-64 processor that does not know it.
inline void prefetch_to_write(const void* p) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(p)));
#else
  __builtin_prefetch(p, 1);
#endif
}

// What the loop reads of a record it takes: whether it was taken, its
// result (the writes of a final run), its category, amounts and counters,
// and the printer line made ahead, which it takes (its handle changes
// hands) or, gathering a trial run's lines, copies. The work is asked for
// first; the text it points to once the work is there.
void prefetch_work(const LookAheadEntry& e, int ahead) {
  const AssetWork& w = *e.work;
  const char* bytes = reinterpret_cast<const char*>(&w);
  if (ahead == LookAhead::kFarAhead) {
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

LookAhead::LookAhead(records::MasterFiles files, std::uint32_t first, std::uint32_t last,
                     int workers, const AssetWorkRules& rules, LookAheadShape shape)
    : records::LookAhead<LookAheadEntry>(
          std::move(files), first, last, workers,
          [rules](LookAheadEntry& e) { work_out_asset(e.asset, rules, *e.work); }, shape,
          prefetch_work) {}

}  // namespace veldar::deprun::vldeprec
