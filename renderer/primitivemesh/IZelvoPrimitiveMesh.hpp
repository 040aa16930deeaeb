#pragma once
// The built-in meshes: one of each primitive builder, unit size and centred at the origin, made at start-up.
#include "zlv/Common.hpp"
#include "zlv/Mesh.hpp"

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

	class IZelvoPrimitiveMesh
	{
	public:
		[[nodiscard]] static IZelvoPrimitiveMesh* Create();

		virtual ~IZelvoPrimitiveMesh() = default;
		virtual void init() = 0;
		// The null mesh for an index outside the table or before init.
		[[nodiscard]] virtual const Mesh& getMesh(PrimitiveMeshType meshType) = 0;
	};
}
