#pragma once
// The built-in meshes: one of each primitive builder, unit size and centred at the origin, made at start-up.
#include "zlv/Common.hpp"
#include "zlv/Mesh.hpp"
#include "zlv/PrimitiveMesh.hpp"

namespace zlv
{
	class IZelvoPrimitiveMesh
	{
	public:
		virtual ~IZelvoPrimitiveMesh() = default;
		virtual void init() = 0;
		// The null mesh for an index outside the table or before init.
		[[nodiscard]] virtual const Mesh& getMesh(PrimitiveMeshType meshType) = 0;
	};
}
