#pragma once
// The named asset registry.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoAsset
	{
	public:
		[[nodiscard]] static IZelvoAsset* Create();

		virtual ~IZelvoAsset() = default;
		virtual void update() = 0;
	};
}
