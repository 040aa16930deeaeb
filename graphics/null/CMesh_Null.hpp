#pragma once
#include "graphics/mesh/IZelvoMesh.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CMesh_Null final : public IZelvoMesh
	{
	public:
		~CMesh_Null() override;
		void init() override;
	};
}
