#pragma once
#include "window/mouse/IZelvoMouse.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CMouse final : public IZelvoMouse
	{
	public:
		~CMouse() override;
		void init() override;
		void update() override;
	};
}
