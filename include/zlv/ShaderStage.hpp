#pragma once
#include "Common.hpp"

namespace zlv
{
	// The programmable stage a shader, texture slot, sampler slot or constant buffer belongs to.
	enum class ShaderStage : uint8
	{
		Vertex = 0,
		Pixel = 1,
	};
}
