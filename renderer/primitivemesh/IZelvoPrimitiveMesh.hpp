#pragma once
// Built-in primitive meshes.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoPrimitiveMesh
	{
	public:
		[[nodiscard]] static IZelvoPrimitiveMesh* Create();

		virtual ~IZelvoPrimitiveMesh() = default;
		virtual void init() = 0;
	};
}
