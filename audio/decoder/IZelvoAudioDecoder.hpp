#pragma once
// The audio decoder registry.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoAudioDecoder
	{
	public:
		[[nodiscard]] static IZelvoAudioDecoder* Create();

		virtual ~IZelvoAudioDecoder() = default;
		virtual void init() = 0;
	};
}
