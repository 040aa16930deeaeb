#pragma once
// Splitting a ring that crosses or touches itself into simple loops, the first step of Polygon::Repair.
#include "zlv/Array.hpp"
#include "zlv/PointVector.hpp"

namespace zlv::detail
{
	// The simple loops of the ring: every crossing becomes a shared vertex, and the ring is cut wherever it
	// returns to a vertex it has already visited. Loops with fewer than three distinct points or no area are
	// dropped; points that are not finite give no loops at all.
	[[nodiscard]] Array<Array<Vec2>> SimpleLoops(const Array<Vec2>& ring);
}
