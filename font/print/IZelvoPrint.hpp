#pragma once
// The Print text overlay.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoPrint
	{
	public:
		[[nodiscard]] static IZelvoPrint* Create();

		virtual ~IZelvoPrint() = default;
		virtual void init() = 0;
		virtual void draw() = 0;
	};
}
