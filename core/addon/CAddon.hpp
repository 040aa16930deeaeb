#pragma once
#include "core/addon/IZelvoAddon.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CAddon final : public IZelvoAddon
	{
	public:
		~CAddon() override;
		bool update() override;
		void draw() override;
	};
}
