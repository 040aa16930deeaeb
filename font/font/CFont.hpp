#pragma once
#include "font/font/IZelvoFont.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CFont final : public IZelvoFont
	{
	public:
		~CFont() override;
		void init() override;
	};
}
