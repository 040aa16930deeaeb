#pragma once
#include "window/keyboard/IZelvoKeyboard.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CKeyboard final : public IZelvoKeyboard
	{
	public:
		~CKeyboard() override;
		void init() override;
		void update() override;
	};
}
