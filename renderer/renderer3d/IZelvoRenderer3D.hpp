#pragma once
// The 3D renderer.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoRenderer3D
	{
	public:
		[[nodiscard]] static IZelvoRenderer3D* Create();

		virtual ~IZelvoRenderer3D() = default;
		virtual void init() = 0;
		// Executes the frame's 3D commands; the renderer component calls it before the 2D flush.
		virtual void flush() = 0;
	};
}
