#pragma once
// Fonts and glyph caches.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoFont
	{
	public:
		[[nodiscard]] static IZelvoFont* Create();

		virtual ~IZelvoFont() = default;
		virtual void init() = 0;
	};
}
