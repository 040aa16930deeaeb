#pragma once
// Program add-ons updated and drawn once per frame.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoAddon
	{
	public:
		[[nodiscard]] static IZelvoAddon* Create();

		virtual ~IZelvoAddon() = default;
		virtual bool update() = 0;
		virtual void draw() = 0;
	};
}
