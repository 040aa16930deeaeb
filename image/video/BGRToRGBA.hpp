#pragma once
// Video frames arrive from the decoder as packed BGR bytes; images hold RGBA pixels.
#include <cstddef>

#include "zlv/Common.hpp"

namespace zlv::detail
{
	// The instruction sets the conversion has a loop for, narrowest first.
	enum class BGRShuffle : uint8
	{
		Scalar,
		SSSE3,
	};

	// Whether this processor runs the loop.
	[[nodiscard]] bool CanRun(BGRShuffle shuffle) noexcept;

	// The widest loop this processor runs.
	[[nodiscard]] BGRShuffle BestBGRShuffle() noexcept;

	// `pixels` BGR byte triples into as many RGBA pixels with alpha 255. Reads exactly 3 × pixels bytes and writes
	// exactly 4 × pixels; neither side needs any alignment. A loop the processor cannot run falls back to a narrower one.
	void BGRToOpaqueRGBA(const uint8* bgr, uint8* rgba, size_t pixels,
	                     BGRShuffle shuffle = BestBGRShuffle()) noexcept;
}
