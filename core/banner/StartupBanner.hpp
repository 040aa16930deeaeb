#pragma once
// The first lines of every engine log: when the run started, which engine build runs and on what machine.
#include "zlv/Array.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	// The processor, read once before the program's own code runs and kept for the whole process.
	struct ProcessorInfo
	{
		// The first 64 bits of cpu_features' x86 feature record, in its layout: bit 21 SSE3, 22 SSSE3, 23 SSE4.1.
		uint64 featureFlags = 0;

		int32 family = 0;
		int32 model = 0;
		int32 stepping = 0;

		String vendor;
		String brand;
	};

	struct ProcessorCounts
	{
		uint32 packages = 0;
		uint32 physicalCores = 0;
		uint32 logicalProcessors = 0;
	};

	// Byte counts; 0 when the system cannot tell.
	struct MemoryStatus
	{
		uint64 availablePhysical = 0;
		uint64 totalPhysical = 0;
		uint64 availableVirtual = 0;
		uint64 totalVirtual = 0;
	};

	[[nodiscard]] const ProcessorInfo& GetProcessorInfo() noexcept;

	// The feature record the image painting code chooses its vectorised kernels by.
	[[nodiscard]] uint64 ProcessorFeatureFlags() noexcept;

	// One CPU topology entry as the kernel lists it: which package and core a logical processor belongs to.
	struct LogicalProcessorTopology
	{
		int32 packageId = -1;
		int32 coreId = -1;
	};

	// Packages and physical cores are the distinct package ids and (package, core) pairs; entries without a
	// package id are counted as logical processors only.
	[[nodiscard]] ProcessorCounts CountProcessors(const Array<LogicalProcessorTopology>& topology);

	[[nodiscard]] ProcessorCounts QueryProcessorCounts();

	[[nodiscard]] MemoryStatus QueryMemoryStatus() noexcept;

	// PRETTY_NAME of an os-release text, without its quotes; empty when absent.
	[[nodiscard]] String OSReleasePrettyName(std::string_view osRelease);

	// The banner's lines in order, without the log level.
	[[nodiscard]] Array<String> StartupBannerLines();

	// Writes the banner at level Info; CSystem::init calls it first of all.
	void WriteStartupBanner();
}
