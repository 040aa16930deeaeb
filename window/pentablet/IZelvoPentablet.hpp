#pragma once
// Pen tablets.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoPentablet
	{
	public:
		[[nodiscard]] static IZelvoPentablet* Create();

		virtual ~IZelvoPentablet() = default;
		virtual void init() = 0;
		virtual void update() = 0;
	};
}
