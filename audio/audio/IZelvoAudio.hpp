#pragma once
// The audio mixer and audio objects.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoAudio
	{
	public:
		[[nodiscard]] static IZelvoAudio* Create();

		virtual ~IZelvoAudio() = default;
		virtual void init() = 0;
	};
}
