#pragma once
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CRenderer2D_Null final : public IZelvoRenderer2D
	{
	public:
		~CRenderer2D_Null() override;
		void init() override;
	};
}
