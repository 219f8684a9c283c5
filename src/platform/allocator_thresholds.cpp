#include "platform/allocator_thresholds.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace plat {

void fixAllocatorThresholds() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  // Setting either threshold stops both from moving; the heap's top is
  // given back past the same size.
  constexpr int kOwnPagesFrom = 128 * 1024;
  ::mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  ::mallopt(M_TRIM_THRESHOLD, kOwnPagesFrom);
#endif
}

}  // namespace plat
