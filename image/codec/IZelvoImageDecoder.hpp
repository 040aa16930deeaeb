#pragma once
// The image decoder registry.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoImageDecoder
	{
	public:
		[[nodiscard]] static IZelvoImageDecoder* Create();

		virtual ~IZelvoImageDecoder() = default;
		virtual void init() = 0;
	};
}
