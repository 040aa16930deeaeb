#pragma once
// Drag and drop.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoDragDrop
	{
	public:
		[[nodiscard]] static IZelvoDragDrop* Create();

		virtual ~IZelvoDragDrop() = default;
		virtual void init() = 0;
		virtual void update() = 0;
	};
}
