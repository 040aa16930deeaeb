#pragma once
// Effect groups driven by the frame clock.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoEffect
	{
	public:
		[[nodiscard]] static IZelvoEffect* Create();

		virtual ~IZelvoEffect() = default;
		virtual void init() = 0;
		virtual void update() = 0;
	};
}
