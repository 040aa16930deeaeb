#pragma once
// The stored parts of a Polygon. The holes are kept twice, as the geometry library reads them and as plain
// arrays; here both are the engine's own arrays, so the library sees innerRings through its adaptors.
#include "zlv/Array.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Rect.hpp"

namespace zlv
{
	class Polygon::PolygonDetail
	{
	public:
		Array<Vec2> outer;
		Array<Array<Vec2>> innerRings;
		Array<Array<Vec2>> holes;
		Array<Float2> vertices;
		Array<TriangleIndex> indices;
		RectF boundingRect{0, 0, 0, 0};

		// Recomputes the bounding rectangle from the single-precision vertices.
		void boundingRectFromVertices() noexcept;
	};
}
