#pragma once
// Bounding boxes and spheres of vertex arrays, and their merges.
//
// Every computation runs in single precision, as the GPU data it describes, and widens its result to double; a
// null pointer, a count of 0 or an empty array gives the zero box or sphere, which stands for no points at all.
#include "Array.hpp"
#include "Box.hpp"
#include "Sphere.hpp"
#include "Vertex3D.hpp"

namespace zlv
{
	namespace BoundingBox
	{
		// Positions are read with the stride of Vertex3D.
		[[nodiscard]] Box FromPoints(const Vertex3D* vertices, size_t count) noexcept;
		[[nodiscard]] Box FromVertices(const Array<Vertex3D>& vertices) noexcept;
		// The smallest box enclosing both; a zero box counts as the origin.
		[[nodiscard]] Box Merge(const Box& a, const Box& b) noexcept;
	}

	namespace BoundingSphere
	{
		// Not the smallest sphere: grown from the widest axis-extreme pair until every point is inside.
		[[nodiscard]] Sphere FromPoints(const Vertex3D* vertices, size_t count) noexcept;
		[[nodiscard]] Sphere FromVertices(const Array<Vertex3D>& vertices) noexcept;
		// A sphere enclosing both; one of them when it already holds the other.
		[[nodiscard]] Sphere Merge(const Sphere& a, const Sphere& b) noexcept;
	}
}
