#pragma once
// Shaders.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoShader
	{
	public:
		[[nodiscard]] static IZelvoShader* Create();

		virtual ~IZelvoShader() = default;
		virtual void init() = 0;
	};
}
