#pragma once
// Textures.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoTexture
	{
	public:
		[[nodiscard]] static IZelvoTexture* Create();

		virtual ~IZelvoTexture() = default;
		virtual void init() = 0;
	};
}
