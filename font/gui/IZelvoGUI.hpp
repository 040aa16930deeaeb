#pragma once
// Shared state of the SimpleGUI widgets.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoGUI
	{
	public:
		[[nodiscard]] static IZelvoGUI* Create();

		virtual ~IZelvoGUI() = default;
		virtual void init() = 0;
	};
}
