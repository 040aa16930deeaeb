#pragma once
#include "Common.hpp"

namespace zlv
{
	// Point or linear sampling; also how the scene buffer is scaled into the window (any value but Linear samples
	// as Nearest).
	enum class TextureFilter : uint8
	{
		Nearest = 0,
		Linear = 1,
	};

	// Texture-coordinate handling outside 0..1.
	enum class TextureAddressMode : uint8
	{
		Repeat = 0,
		Mirror = 1,
		Clamp = 2,
		BorderColor = 3,
	};
}
