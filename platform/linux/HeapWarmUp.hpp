#pragma once
// Touching memory for the first time is the dearest part of a windowed start here: under a virtual machine's
// shadow paging each new 4 KiB page costs tens of microseconds, and the OpenGL driver's first frame (context,
// multisampled scene buffer, vertex rings, shader linking) fills some 25 MB of fresh heap. A thread that would
// otherwise wait can fault that heap in beforehand; the allocator keeps it, so the driver's allocations land on
// pages that are already there.
#include <atomic>
#include <cstddef>

namespace zlv::Platform
{
	// Large blocks stay in the heap and the heap is not trimmed back: without this the driver's buffers of a
	// megabyte or more would be fresh mappings each time, and a warmed heap would be handed back at once. Someone
	// who tuned the heap through GLIBC_TUNABLES keeps their settings (and then the heap is not warmed).
	// Returns false when it left the heap as it was.
	bool KeepLargeBlocksInTheHeap() noexcept;

	// Faults in `bytes` of the calling thread's heap (with transparent huge pages where the system grants them)
	// and gives them back to the allocator, which keeps them for this thread's later allocations. Stops early once
	// `stop` is true, checked before each page, so a caller that is needed again is never held up by more than a
	// page. Returns the bytes touched. Nothing a program sees changes; only where the first faults fall.
	std::size_t WarmThreadHeap(std::size_t bytes, const std::atomic<bool>& stop) noexcept;
}
