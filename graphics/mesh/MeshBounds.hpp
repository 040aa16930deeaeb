#pragma once
// Both bounding volumes of a vertex array in two passes instead of three, for the mesh components that keep both.
// The results are those of BoundingSphere::FromPoints and BoundingBox::FromPoints.
#include "zlv/Box.hpp"
#include "zlv/Sphere.hpp"
#include "zlv/Vertex3D.hpp"

namespace zlv::detail
{
	void BoundsFromPoints(const Vertex3D* vertices, size_t count, Sphere& sphere, Box& box) noexcept;
}
