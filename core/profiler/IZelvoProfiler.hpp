/*
 * Abstract interface for frame statistics: getStat() hands out a reference, so the implementer
 * must keep that ProfilerStat alive, while getSimpleStatistics() returns its text by value.
 */
#pragma once
// Frame rate and per-frame statistics.
#include "zlv/Profiler.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class IZelvoProfiler
	{
	public:
		virtual ~IZelvoProfiler() = default;
		virtual void init() = 0;
		virtual void endFrame() = 0;
		virtual void beginPresent() = 0;
		[[nodiscard]] virtual int32 getFPS() const = 0;
		[[nodiscard]] virtual String getSimpleStatistics() const = 0;
		[[nodiscard]] virtual const ProfilerStat& getStat() const = 0;
	};
}
