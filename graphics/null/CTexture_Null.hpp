#pragma once
#include "graphics/texture/IZelvoTexture.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CTexture_Null final : public IZelvoTexture
	{
	public:
		~CTexture_Null() override;
		void init() override;
	};
}
