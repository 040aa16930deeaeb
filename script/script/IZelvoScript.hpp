#pragma once
// The embedded script host; initialises itself on first use.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoScript
	{
	public:
		[[nodiscard]] static IZelvoScript* Create();

		virtual ~IZelvoScript() = default;
		virtual void shutdown() = 0;
	};
}
