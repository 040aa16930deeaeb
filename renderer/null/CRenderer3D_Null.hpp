#pragma once
#include "renderer/renderer3d/IZelvoRenderer3D.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CRenderer3D_Null final : public IZelvoRenderer3D
	{
	public:
		~CRenderer3D_Null() override;
		void init() override;
		void flush() override;
	};
}
