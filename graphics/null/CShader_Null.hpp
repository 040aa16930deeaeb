#pragma once
#include "graphics/shader/IZelvoShader.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CShader_Null final : public IZelvoShader
	{
	public:
		~CShader_Null() override;
		void init() override;
	};
}
