#pragma once
// Embedded resource options.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoResource
	{
	public:
		[[nodiscard]] static IZelvoResource* Create();

		virtual ~IZelvoResource() = default;
		virtual void init() = 0;
	};
}
