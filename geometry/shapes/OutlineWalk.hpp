#pragma once
// The partial-outline walk shared by the rectangles, triangles and quads: the piece of a closed ring that
// starts a given distance along it and runs for a given length.
#include <cstddef>
#include "zlv/LineString.hpp"
#include "zlv/PointVector.hpp"

namespace zlv::detail
{
	// ring holds count vertices (the first not repeated); perimeter is the sum of its edge lengths.
	[[nodiscard]] LineString WalkOutline(const Vec2* ring, size_t count, double perimeter, double distanceFromOrigin,
	                                     double length);

	// The open ring as a line string, the first point repeated at the end when closeRing.
	[[nodiscard]] LineString RingOutline(const Vec2* ring, size_t count, bool closeRing);

	// Rotation about pos with the double-precision library sine and cosine (positive angles clockwise on screen).
	[[nodiscard]] Vec2 RotateAbout(Vec2 point, Vec2 pos, double s, double c) noexcept;
}
