/*
 * Cuts a stretch out of a closed ring of points, lists a whole ring, and rotates a point.
 * WalkOutline brings the start into the first lap, then follows the edges with a running distance
 * until the end is placed. The functions keep no state, and the caller supplies the perimeter.
 */
#include "geometry/shapes/OutlineWalk.hpp"
#include <algorithm>
#include <cmath>

namespace zlv::detail
{
	LineString WalkOutline(const Vec2* ring, const size_t count, const double perimeter, double distanceFromOrigin,
	                       double length)
	{
		LineString result;
		if (count == 0)
		{
			return result;
		}

		// A piece taken backwards is listed forwards.
		if (length <= 0)
		{
			distanceFromOrigin += length;
			length = -length;
		}

		double start = std::fmod(distanceFromOrigin, perimeter);
		if (distanceFromOrigin < 0)
		{
			start += perimeter;
		}
		// The length is capped at one lap, so the end lies within two laps of the ring. On a
		// square of side 5 from (0, 0), distance 18 and length 4 give start 18 and end 22: the
		// points (0, 2), (0, 0), (2, 0).
		const double end = start + std::min(perimeter, length);

		double d = 0.0;
		for (size_t i = 0; i < count * 2; ++i)
		{
			const Vec2 begin = ring[i % count];
			const Vec2 next = ring[(i + 1) % count];
			const Vec2 edge = next - begin;
			const double edgeLength = edge.length();
			const double e = d + edgeLength;

			// An empty result doubles as the mark that the start has not been reached yet.
			if (result.empty())
			{
				if (start <= e)
				{
					result.push_back((edgeLength == 0.0) ? next : begin + edge * ((start - d) / edgeLength));
					if (e >= end)
					{
						result.push_back(begin + edge.withLength(end - d));
						return result;
					}
					result.push_back(next);
				}
			}
			else
			{
				if (end <= e)
				{
					result.push_back(begin + edge.withLength(end - d));
					return result;
				}
				result.push_back(next);
			}
			d = e;
		}
		return result;
	}

	LineString RingOutline(const Vec2* ring, const size_t count, const bool closeRing)
	{
		LineString result(ring, ring + count);
		// The count test keeps ring[0] from being read when there are no points.
		if (closeRing && count > 0)
		{
			result.push_back(ring[0]);
		}
		return result;
	}

	Vec2 RotateAbout(const Vec2 point, const Vec2 pos, const double s, const double c) noexcept
	{
		const double dx = point.x - pos.x;
		const double dy = point.y - pos.y;
		return {pos.x + (c * dx - s * dy), pos.y + (s * dx + c * dy)};
	}
}
