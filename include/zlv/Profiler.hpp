#pragma once
// Frame rate, per-frame counters and the guard against assets made inside the frame loop.
#include "Common.hpp"

namespace zlv
{
	// What the last presented frame cost; sampled once per frame, after presenting.
	struct ProfilerStat
	{
		uint32 drawCalls = 0;

		uint32 triangleCount = 0;

		// The null texture counts as one.
		uint32 textureCount = 0;

		uint32 fontCount = 0;

		uint32 audioCount = 0;

		uint32 activeVoiceCount = 0;
	};

	namespace Profiler
	{
		// The counters of the last finished frame.
		[[nodiscard]] const ProfilerStat& GetStat();

		// Frames counted in the last full second; 1 until the first second has passed.
		[[nodiscard]] int32 FPS() noexcept;

		// Whether creating and releasing assets in every one of 30 frames in a row ends the frame loop (default on).
		void EnableAssetCreationWarning(bool enabled);
	}
}
