#include "storage/memory_settings.h"

// Tested through the header itself: no libc header is in yet to define __GLIBC__.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace taliro {

void TuneMemoryForDocuments() {
#if defined(__GLIBC__)
  // Trimming keeps the top pad, so the pad is the amount kept; growing by it costs only
  // address space. The operation list is one block of about 112 bytes a record; mapped on its
  // own it would go back to the system at every close, so blocks up to that amount come from
  // the heap.
  constexpr int kKept = 256 << 20;
  mallopt(M_TOP_PAD, kKept);
  mallopt(M_TRIM_THRESHOLD, kKept);
  // Older glibc refuses a threshold above 32 MiB; the settings above have already stopped it
  // from rising by itself, so without the largest it takes it would stay at 128 KiB.
  if (mallopt(M_MMAP_THRESHOLD, kKept) == 0) mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace taliro
