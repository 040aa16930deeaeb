#pragma once
// The bounding sphere and box of one vertex array in one read of it: what a mesh upload needs of its vertices.
#include "zlv/BoundingVolume.hpp"

namespace zlv::detail
{
	// BoundingSphere::FromPoints; when box is not null, it also receives BoundingBox::FromPoints of the same points.
	[[nodiscard]] Sphere FromPointsWithBox(const Vertex3D* vertices, size_t count, Box* box) noexcept;
}
