#pragma once
// Game controllers.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoGamepad
	{
	public:
		[[nodiscard]] static IZelvoGamepad* Create();

		virtual ~IZelvoGamepad() = default;
		virtual void init() = 0;
		virtual void update() = 0;
	};
}
