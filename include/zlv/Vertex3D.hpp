#pragma once
// The 3D vertex and triangle formats: laid out exactly as the GPU reads them.
#include "Common.hpp"
#include "PointVector.hpp"

namespace zlv
{
	struct Vertex3D
	{
		Float3 pos{0, 0, 0};
		// All zero where a normal is still to be computed.
		Float3 normal{0, 0, 0};
		Float2 tex{0, 0};
	};
	static_assert(sizeof(Vertex3D) == 32);

	// Three indices into a vertex array; an index buffer holds them in this order, i0 first.
	struct TriangleIndex32
	{
		uint32 i0 = 0;
		uint32 i1 = 0;
		uint32 i2 = 0;

		[[nodiscard]] friend constexpr bool operator==(const TriangleIndex32&, const TriangleIndex32&) noexcept = default;
	};
	static_assert(sizeof(TriangleIndex32) == 12);

	// The name the mesh component's interfaces were first written with.
	using MeshTriangle = TriangleIndex32;
}
