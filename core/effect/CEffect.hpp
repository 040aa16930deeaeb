#pragma once
#include "core/effect/IZelvoEffect.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CEffect final : public IZelvoEffect
	{
	public:
		~CEffect() override;
		void init() override;
		void update() override;
	};
}
