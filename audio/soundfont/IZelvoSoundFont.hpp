#pragma once
// General MIDI synthesis.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoSoundFont
	{
	public:
		[[nodiscard]] static IZelvoSoundFont* Create();

		virtual ~IZelvoSoundFont() = default;
		virtual void init() = 0;
	};
}
