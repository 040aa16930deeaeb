#pragma once
// FloatTriangle and FloatQuad: the single-precision shapes the 2D renderer's triangle and quad operations take.
#include "PointVector.hpp"

namespace zlv
{
	// Three corners in the caller's order.
	struct FloatTriangle
	{
		Float2 p0{0, 0};
		Float2 p1{0, 0};
		Float2 p2{0, 0};
	};

	// Four corners in order around the quad (axis-aligned: top-left, top-right, bottom-right, bottom-left).
	struct FloatQuad
	{
		Float2 p0{0, 0};
		Float2 p1{0, 0};
		Float2 p2{0, 0};
		Float2 p3{0, 0};
	};
}
