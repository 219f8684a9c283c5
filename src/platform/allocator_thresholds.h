#pragma once
// glibc's allocator raises the size from which a block gets pages of its own
// to the largest such block freed so far (up to 32 MiB). Once an asset's
// bytes or a streamed body of a few MB has been let go, blocks that size
// come from the heap, and the holes they leave stay resident: the process
// keeps the highest mark of passing buffers it ever reached. Fixing the
// thresholds keeps every block of 128 KiB and over in pages of its own,
// returned to the system when freed. Call it first thing in main.
namespace plat {

void fixAllocatorThresholds();

}  // namespace plat
