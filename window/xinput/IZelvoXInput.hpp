#pragma once
// XInput-style controllers.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoXInput
	{
	public:
		[[nodiscard]] static IZelvoXInput* Create();

		virtual ~IZelvoXInput() = default;
		virtual void init() = 0;
		virtual void update(bool deviceChanged) = 0;
	};
}
