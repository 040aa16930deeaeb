#pragma once
#include "core/profiler/IZelvoProfiler.hpp"

namespace zlv
{
	class CProfiler final : public IZelvoProfiler
	{
	public:
		CProfiler();
		~CProfiler() override;

		void init() override;

		// After presenting: counts the frame and samples the statistics of the frame just presented.
		void endFrame() override;

		void beginPresent() override;

		[[nodiscard]] int32 getFPS() const override;

		// "<renderer> | <fps> FPS | F <w>x<h> | V <w>x<h> | S <w>x<h>": frame buffer, virtual and scene sizes.
		[[nodiscard]] String getSimpleStatistics() const override;

		[[nodiscard]] const ProfilerStat& getStat() const override;

	private:
		int32 m_frameCount = 0;

		int32 m_fps = 1;

		// Milliseconds since process start.
		int64 m_fpsWindowStart = 0;

		ProfilerStat m_stat;
	};
}
