#pragma once
#include "core/asset/IZelvoAsset.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CAsset final : public IZelvoAsset
	{
	public:
		~CAsset() override;
		void update() override;
	};
}
