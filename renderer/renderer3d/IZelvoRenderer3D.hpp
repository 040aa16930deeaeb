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
	};
}
