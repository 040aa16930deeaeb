#pragma once
// A linear move of one value over a span of stream time, counted in output frames so that a fade lands on an exact
// frame whatever the block sizes the back end asks for.
#include <cstdint>

namespace zlv::mix
{
	struct Fader
	{
		bool active = false;
		float from = 0.0f;
		float to = 0.0f;
		int64_t startFrame = 0;
		int64_t endFrame = 0;

		void start(const float current, const float target, const int64_t now, const int64_t frames) noexcept
		{
			active = true;
			from = current;
			to = target;
			startFrame = now;
			endFrame = now + frames;
		}

		// The value at a frame of the owner's clock; the target once the end is reached.
		[[nodiscard]] float valueAt(const int64_t frame) const noexcept
		{
			if (frame >= endFrame)
			{
				return to;
			}
			if (frame <= startFrame)
			{
				return from;
			}
			const double t = static_cast<double>(frame - startFrame) / static_cast<double>(endFrame - startFrame);
			return static_cast<float>(from + (to - from) * t);
		}
	};
}
