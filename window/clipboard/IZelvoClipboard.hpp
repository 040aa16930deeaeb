#pragma once
// The clipboard.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoClipboard
	{
	public:
		[[nodiscard]] static IZelvoClipboard* Create();

		virtual ~IZelvoClipboard() = default;
		virtual void init() = 0;
	};
}
