// Hints to the processor's caches for the batch run's hot paths: a cache
// line asked for to be written is fetched once, owned, rather than read
// first and then taken from the processor that last wrote it.
#pragma once

namespace veldar::deprun::vldeprec {

// PREFETCHW (0F 0D /1) is a no-op on an x86-64 processor that does not know it.
inline void prefetch_to_write(const void* p) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(p)));
#else
  __builtin_prefetch(p, 1);
#endif
}

}  // namespace veldar::deprun::vldeprec
