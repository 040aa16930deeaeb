#pragma once
// The image encoder registry.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoImageEncoder
	{
	public:
		[[nodiscard]] static IZelvoImageEncoder* Create();

		virtual ~IZelvoImageEncoder() = default;
		virtual void init() = 0;
	};
}
