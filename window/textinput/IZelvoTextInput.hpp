#pragma once
// Text input and IME composition.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoTextInput
	{
	public:
		[[nodiscard]] static IZelvoTextInput* Create();

		virtual ~IZelvoTextInput() = default;
		virtual void init() = 0;
		virtual void update() = 0;
	};
}
