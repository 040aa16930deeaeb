#pragma once
#include "font/gui/IZelvoGUI.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CGUI final : public IZelvoGUI
	{
	public:
		~CGUI() override;
		void init() override;
	};
}
