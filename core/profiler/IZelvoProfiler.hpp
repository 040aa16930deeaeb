#pragma once
// Frame rate and per-frame statistics.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoProfiler
	{
	public:
		[[nodiscard]] static IZelvoProfiler* Create();

		virtual ~IZelvoProfiler() = default;
		virtual void init() = 0;
		virtual void endFrame() = 0;
		virtual void beginPresent() = 0;
		virtual int32 getFPS() const = 0;
	};
}
