#pragma once
// Mouse and touch.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoMouse
	{
	public:
		[[nodiscard]] static IZelvoMouse* Create();

		virtual ~IZelvoMouse() = default;
		virtual void init() = 0;
		virtual void update() = 0;
	};
}
