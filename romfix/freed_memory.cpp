#include "freed_memory.hpp"

#include <cstdlib>  // which on glibc defines __GLIBC__

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace romfix {

#ifdef __GLIBC__

namespace {

// Blocks up to this size come from the heap rather than from a mapping of
// their own, which each free unmaps.
constexpr int heap_up_to = 1 << 20;
// Free memory at the heap's top up to this size stays.
constexpr int kept_at_top = 4 << 20;

}  // namespace

void keep_freed_memory() {
    // Either refused, the C library keeps its own choice: time lost only.
    if (mallopt(M_MMAP_THRESHOLD, heap_up_to) == 1) static_cast<void>(mallopt(M_TRIM_THRESHOLD, kept_at_top));
}

#else

void keep_freed_memory() {}

#endif

}  // namespace romfix
