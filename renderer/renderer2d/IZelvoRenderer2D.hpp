#pragma once
// The 2D renderer.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoRenderer2D
	{
	public:
		[[nodiscard]] static IZelvoRenderer2D* Create();

		virtual ~IZelvoRenderer2D() = default;
		virtual void init() = 0;
	};
}
