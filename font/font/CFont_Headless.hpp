#pragma once
#include "font/font/IZelvoFont.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CFont_Headless final : public IZelvoFont
	{
	public:
		~CFont_Headless() override;
		void init() override;
	};
}
