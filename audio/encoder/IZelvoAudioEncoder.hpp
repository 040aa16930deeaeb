#pragma once
// The audio encoder registry.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoAudioEncoder
	{
	public:
		[[nodiscard]] static IZelvoAudioEncoder* Create();

		virtual ~IZelvoAudioEncoder() = default;
		virtual void init() = 0;
	};
}
