#pragma once
// GPU meshes.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoMesh
	{
	public:
		[[nodiscard]] static IZelvoMesh* Create();

		virtual ~IZelvoMesh() = default;
		virtual void init() = 0;
	};
}
