#pragma once
// Compressed audio decoding.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoAudioCodec
	{
	public:
		[[nodiscard]] static IZelvoAudioCodec* Create();

		virtual ~IZelvoAudioCodec() = default;
		virtual void init() = 0;
	};
}
