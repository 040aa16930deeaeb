#pragma once
#include "window/gamepad/IZelvoGamepad.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CGamepad final : public IZelvoGamepad
	{
	public:
		~CGamepad() override;
		void init() override;
		void update() override;
	};
}
