#pragma once
#include "core/profiler/IZelvoProfiler.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CProfiler final : public IZelvoProfiler
	{
	public:
		~CProfiler() override;
		void init() override;
		void endFrame() override;
		void beginPresent() override;
		int32 getFPS() const override;
	};
}
