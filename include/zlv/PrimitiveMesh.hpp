#pragma once
// The built-in meshes: one of each primitive builder, centred at the origin, made at start-up. Planes and box have
// unit size; sphere, disc, cylinder, cone and hemisphere radius 1.
#include "Common.hpp"
#include "Mesh.hpp"

namespace zlv
{
	enum class PrimitiveMeshType : int32
	{
		OneSidedPlane = 0,
		TwoSidedPlane = 1,
		Box = 2,
		Sphere = 3,
		Disc = 4,
		Cylinder = 5,
		Cone = 6,
		Hemisphere = 7,
	};
}

namespace zlv::PrimitiveMesh
{
	// The stored mesh of that kind; the null mesh for a value outside the enumeration.
	[[nodiscard]] const Mesh& Get(PrimitiveMeshType meshType);
}
