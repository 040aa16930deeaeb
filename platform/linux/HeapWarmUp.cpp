#include "platform/linux/HeapWarmUp.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace zlv::Platform
{
	namespace
	{
		constexpr std::size_t MmapThreshold = (std::size_t{32} << 20);
		constexpr std::size_t PageSize = 4096;
		constexpr std::uintptr_t HugePageSize = (std::uintptr_t{2} << 20);

		bool g_largeBlocksInHeap = false;
	}

	bool KeepLargeBlocksInTheHeap() noexcept
	{
		const char* tunables = std::getenv("GLIBC_TUNABLES");
		if ((tunables != nullptr) && (std::strstr(tunables, "glibc.malloc.") != nullptr))
		{
			return false;
		}
		mallopt(M_MMAP_THRESHOLD, static_cast<int>(MmapThreshold));
		mallopt(M_TRIM_THRESHOLD, 1 << 30);
		mallopt(M_TOP_PAD, 64 << 20);
		g_largeBlocksInHeap = true;
		return true;
	}

	std::size_t WarmThreadHeap(std::size_t bytes, const std::atomic<bool>& stop) noexcept
	{
		// Only a heap that keeps large blocks keeps what is warmed; a block at the mapping threshold would be a
		// mapping of its own and go back to the system when freed.
		if ((not g_largeBlocksInHeap) || (bytes == 0) || stop.load(std::memory_order_acquire))
		{
			return 0;
		}
		if (bytes > (MmapThreshold - (std::size_t{1} << 20)))
		{
			bytes = (MmapThreshold - (std::size_t{1} << 20));
		}

		auto* const block = static_cast<unsigned char*>(std::malloc(bytes));
		if (block == nullptr)
		{
			return 0;
		}

		// One fault per 2 MiB where huge pages are granted, instead of 512.
		const auto begin = reinterpret_cast<std::uintptr_t>(block);
		const std::uintptr_t hugeBegin = ((begin + HugePageSize - 1) & ~(HugePageSize - 1));
		const std::uintptr_t hugeEnd = ((begin + bytes) & ~(HugePageSize - 1));
		if (hugeEnd > hugeBegin)
		{
			::madvise(reinterpret_cast<void*>(hugeBegin), (hugeEnd - hugeBegin), MADV_HUGEPAGE);
		}

		std::size_t touched = 0;
		volatile unsigned char* const pages = block;
		while ((touched < bytes) && (not stop.load(std::memory_order_relaxed)))
		{
			pages[touched] = 0;
			touched += PageSize;
		}

		std::free(block);
		return (touched < bytes) ? touched : bytes;
	}
}
