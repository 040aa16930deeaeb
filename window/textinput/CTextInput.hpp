#pragma once
#include "window/textinput/IZelvoTextInput.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CTextInput final : public IZelvoTextInput
	{
	public:
		~CTextInput() override;
		void init() override;
		void update() override;
	};
}
