#pragma once
// The keyboard.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoKeyboard
	{
	public:
		[[nodiscard]] static IZelvoKeyboard* Create();

		virtual ~IZelvoKeyboard() = default;
		virtual void init() = 0;
		virtual void update() = 0;
	};
}
