#pragma once
// Ear clipping of a ring with holes into triangles over the concatenated points (outer ring, then each
// hole in order).
#include "zlv/Array.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/PointVector.hpp"

namespace zlv::detail
{
	[[nodiscard]] Array<TriangleIndex> TriangulateRings(const Array<Vec2>& outer, const Array<Array<Vec2>>& holes);
}
