/*
 * Builds the outline of a rounded rectangle as one clockwise ring that starts at the top of the
 * top right corner. One quarter arc is computed and mirrored into the four corners, and points
 * that two corners would share are left out. RoundRect::outlinePoints is the plain case with no
 * added distance.
 */
#include <algorithm>
#include "zlv/Math.hpp"
#include "zlv/RoundRect.hpp"

namespace zlv
{
	Array<Vec2> RoundRectOutline(const RoundRect& rect, const double distance, const double scaling)
	{
		// The corner radius cannot exceed half of either side. distance then widens the arcs
		// around the same centres, which moves the whole outline outwards, or inwards when
		// negative.
		const double rr = std::min({rect.w / 2, rect.h / 2, std::max(rect.r, 0.0)});
		const double radius = rr + distance;
		const int32 n = CornerSegmentCount(scaling * radius);

		// Unit offsets of one quarter, from 12 o'clock to 3 o'clock, scaled by the radius in double.
		Array<Vec2> offsets(static_cast<size_t>(n));
		for (int32 k = 0; k < n; ++k)
		{
			const auto [s, c] = QuickTrig::SinCos(k * (Math::HalfPi / (n - 1)));
			offsets[static_cast<size_t>(k)] = Vec2{radius * s, radius * -c};
		}

		const double left = rect.x + rr;
		const double right = rect.x + rect.w - rr;
		const double top = rect.y + rr;
		const double bottom = rect.y + rect.h - rr;

		// Zero-length straight sides would repeat the point where two corners meet.
		const bool noVerticalSides = (rect.h / 2 == radius);
		const bool noHorizontalSides = (rect.w / 2 == radius);
		const int32 last = n - 1;

		Array<Vec2> ring;
		ring.reserve(static_cast<size_t>(4 * n));
		// The arc is read forwards here and backwards in the next loop, which keeps the ring
		// clockwise. With w = 20, h = 10, r = 8 and no distance, the radius is 5 and the vertical
		// sides vanish: at scaling 1 the corners give 4, 5, 4 and 5 points.
		for (int32 k = 0; k < n - (noVerticalSides ? 1 : 0); ++k)
		{
			const Vec2 u = offsets[static_cast<size_t>(k)];
			ring.emplace_back(right + u.x, top + u.y);
		}
		for (int32 k = last; k >= (noHorizontalSides ? 1 : 0); --k)
		{
			const Vec2 u = offsets[static_cast<size_t>(k)];
			ring.emplace_back(right + u.x, bottom - u.y);
		}
		for (int32 k = 0; k < n - (noVerticalSides ? 1 : 0); ++k)
		{
			const Vec2 u = offsets[static_cast<size_t>(k)];
			ring.emplace_back(left - u.x, bottom - u.y);
		}
		for (int32 k = last; k >= (noHorizontalSides ? 1 : 0); --k)
		{
			const Vec2 u = offsets[static_cast<size_t>(k)];
			ring.emplace_back(left - u.x, top + u.y);
		}
		return ring;
	}

	Array<Vec2> RoundRect::outlinePoints(const uint32 quality) const
	{
		if (std::min({w / 2, h / 2, r}) <= 0)
		{
			return {};
		}
		// A quality of 24 stands for scaling 1, and values below 3 count as 3.
		return RoundRectOutline(*this, 0.0, std::max(quality, 3u) / 24.0);
	}
}
