#include "storage/memory_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define TALIRO_OWN_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALIRO_OWN_MALLOC 0
#endif
#endif
#ifndef TALIRO_OWN_MALLOC
#define TALIRO_OWN_MALLOC 1
#endif

namespace taliro {
namespace {

// A block the size of a large document's operation list must come from the heap, where it is
// kept after a close, and not from a mapping of its own that is returned at once.
TEST(MemorySettings, LargeBlocksComeFromTheHeap) {
#if defined(__GLIBC__) && TALIRO_OWN_MALLOC
  TuneMemoryForDocuments();
  const size_t mappedBefore = mallinfo2().hblkhd;
  for (const size_t mib : {1, 8, 40}) {
    void* block = std::malloc(mib << 20);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << mib << " MiB";
    std::free(block);
  }
#else
  GTEST_SKIP() << "the allocator is not glibc's own";
#endif
}

}  // namespace
}  // namespace taliro
