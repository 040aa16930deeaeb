#pragma once
// Vertex and triangle data of 3D meshes and their bounds.
#include "Array.hpp"
#include "PointVector.hpp"

namespace zlv
{
	struct Vertex3D
	{
		Float3 pos{0, 0, 0};
		Float3 normal{0, 0, 0};
		Float2 tex{0, 0};
	};
	static_assert(sizeof(Vertex3D) == 32);

	struct MeshTriangle
	{
		uint32 i0 = 0;
		uint32 i1 = 0;
		uint32 i2 = 0;
	};
	static_assert(sizeof(MeshTriangle) == 12);

	struct Sphere
	{
		Vec3 center{0, 0, 0};
		double r = 0.0;
	};

	// Axis-aligned; size is the full extent.
	struct Box
	{
		Vec3 center{0, 0, 0};
		Vec3 size{0, 0, 0};
	};

	namespace BoundingSphere
	{
		// All zero for a null pointer or no points; the stride is that of Vertex3D.
		[[nodiscard]] Sphere FromPoints(const Vertex3D* vertices, size_t count) noexcept;
		[[nodiscard]] Sphere FromVertices(const Array<Vertex3D>& vertices) noexcept;
		// The smallest sphere containing both.
		[[nodiscard]] Sphere Merge(const Sphere& a, const Sphere& b) noexcept;
	}

	namespace BoundingBox
	{
		[[nodiscard]] Box FromPoints(const Vertex3D* vertices, size_t count) noexcept;
		[[nodiscard]] Box FromVertices(const Array<Vertex3D>& vertices) noexcept;
		[[nodiscard]] Box Merge(const Box& a, const Box& b) noexcept;
	}

	struct MeshGeometry
	{
		Array<Vertex3D> vertices;
		Array<MeshTriangle> indices;

		MeshGeometry() = default;
		MeshGeometry(Array<Vertex3D> _vertices, Array<MeshTriangle> _indices)
		    : vertices{std::move(_vertices)}, indices{std::move(_indices)}
		{
		}

		[[nodiscard]] Sphere calculateBoundingSphere() const noexcept { return BoundingSphere::FromVertices(vertices); }
		[[nodiscard]] Box calculateBoundingBox() const noexcept { return BoundingBox::FromVertices(vertices); }

		// A plane of the given size in the x-z plane around the centre facing up, and a copy facing down (8 vertices).
		[[nodiscard]] static MeshGeometry TwoSidedPlane(const Float3& center, const Float2& size);
	};
}
