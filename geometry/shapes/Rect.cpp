/*
 * Derives sides, triangles, sheared and rotated quads and outlines from the two rectangle types,
 * and picks the point count of a rounded corner. The integer and the floating-point type first
 * turn into a quad of corners through CornerQuad, after which both share the same helpers. The
 * corners run top left, top right, bottom right, bottom left, and the sides, triangles and
 * outlines all build on that order. Partial outlines are left to the shared ring walk.
 */
#include <cmath>
#include <stdexcept>
#include "geometry/shapes/OutlineWalk.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv
{
	namespace
	{
		// The corners as doubles, after the integer sums of Rect.
		[[nodiscard]] Quad CornerQuad(const Rect& r) noexcept
		{
			return {r.tl(), r.tr(), r.br(), r.bl()};
		}
		[[nodiscard]] Quad CornerQuad(const RectF& r) noexcept
		{
			return {r.tl(), r.tr(), r.br(), r.bl()};
		}

		template <class R>
		[[nodiscard]] Line SideOf(const R& r, const size_t index, const char* message)
		{
			// Each side starts where the one before ended: 0 is the top from left to right, 1 the
			// right side downwards, 2 the bottom from right to left, 3 the left side upwards.
			const Quad q = CornerQuad(r);
			switch (index)
			{
				case 0:
					return {q.p0, q.p1};
				case 1:
					return {q.p1, q.p2};
				case 2:
					return {q.p2, q.p3};
				case 3:
					return {q.p3, q.p0};
				default:
					throw std::out_of_range(message);
			}
		}

		template <class R>
		[[nodiscard]] Triangle TriangleOf(const R& r, const size_t index, const char* message)
		{
			// The two triangles share the diagonal from top right to bottom left and have the same
			// winding, clockwise with y pointing down.
			const Quad q = CornerQuad(r);
			switch (index)
			{
				case 0:
					return {q.p0, q.p1, q.p3};
				case 1:
					return {q.p3, q.p1, q.p2};
				default:
					throw std::out_of_range(message);
			}
		}

		[[nodiscard]] Quad ShearedX(const double x, const double y, const double w, const double h,
		                            const double s) noexcept
		{
			// The top edge moves right by s and the bottom edge left by s, so the centre stays and
			// the edges end up 2 * s apart. For x = 0, y = 0, w = 10, h = 4 and s = 2 the corners
			// are (2, 0), (12, 0), (8, 4), (-2, 4).
			return {x + s, y, x + w + s, y, x + w - s, y + h, x - s, y + h};
		}

		// The vertical counterpart of ShearedX: the right edge moves down by s and the left edge up by s, both keeping
		// their length h, so the result is a parallelogram (tl, tr, br, bl).
		[[nodiscard]] Quad ShearedY(const double x, const double y, const double w, const double h,
		                            const double s) noexcept
		{
			return {x, y - s, x + w, y + s, x + w, y + h + s, x, y + h - s};
		}

		[[nodiscard]] Quad RotatedCorners(const Quad& q, const Vec2 pos, const double angle) noexcept
		{
			// Sine and cosine are computed once and shared by the four corners.
			const double s = std::sin(angle);
			const double c = std::cos(angle);
			return {detail::RotateAbout(q.p0, pos, s, c), detail::RotateAbout(q.p1, pos, s, c),
			        detail::RotateAbout(q.p2, pos, s, c), detail::RotateAbout(q.p3, pos, s, c)};
		}

		[[nodiscard]] LineString PartialOutline(const Quad& q, const double perimeter, const double distance,
		                                        const double length)
		{
			// Distance 0 is the top left corner and grows along the top edge first. On a 10 by 4
			// rectangle distance 10 is the top right corner, 14 the bottom right, and 28 is back
			// at the start.
			const Vec2 ring[4] = {q.p0, q.p1, q.p2, q.p3};
			return detail::WalkOutline(ring, 4, perimeter, distance, length);
		}

		[[nodiscard]] LineString ClosedOutline(const Quad& q, const CloseRing closeRing)
		{
			const Vec2 ring[4] = {q.p0, q.p1, q.p2, q.p3};
			return detail::RingOutline(ring, 4, closeRing == CloseRing::Yes);
		}
	}

	// Rect

	Line Rect::top() const noexcept
	{
		// The fixed index is one that SideOf knows, so its throw is not reached and the message
		// can stay empty. In this noexcept method an index above 3 would end the program.
		return SideOf(*this, 0, "");
	}
	Line Rect::right() const noexcept
	{
		return SideOf(*this, 1, "");
	}
	Line Rect::bottom() const noexcept
	{
		return SideOf(*this, 2, "");
	}
	Line Rect::left() const noexcept
	{
		return SideOf(*this, 3, "");
	}
	Line Rect::side(const size_t index) const
	{
		return SideOf(*this, index, "Rect::side() index out of range");
	}
	Triangle Rect::triangle(const size_t index) const
	{
		return TriangleOf(*this, index, "Rect::triangle() index out of range");
	}
	Quad Rect::shearedX(const double s) const noexcept
	{
		return ShearedX(x, y, w, h, s);
	}
	Quad Rect::shearedY(const double s) const noexcept
	{
		return ShearedY(x, y, w, h, s);
	}
	RoundRect Rect::rounded(const double r) const noexcept
	{
		// The rectangle is converted to doubles first, so the rounded form no longer computes in
		// integers.
		return {RectF{*this}, r};
	}
	Quad Rect::asQuad() const noexcept
	{
		return CornerQuad(*this);
	}
	LineString Rect::outline(const CloseRing closeRing) const
	{
		return ClosedOutline(CornerQuad(*this), closeRing);
	}
	LineString Rect::outline() const
	{
		// The open ring has four points; CloseRing::Yes adds the first corner again as a fifth.
		return outline(CloseRing::No);
	}
	LineString Rect::outline(const double distanceFromOrigin, const double length) const
	{
		// The perimeter is 2w + 2h in double, whatever the int32 sums would give.
		return PartialOutline(CornerQuad(*this), 2.0 * w + 2.0 * h, distanceFromOrigin, length);
	}
	Quad Rect::rotated(const double angle) const noexcept
	{
		// Dividing by 2.0 keeps the half of an odd size: a width of 5 puts the centre at x + 2.5,
		// where integer division would give x + 2.
		return rotatedAt(x + w / 2.0, y + h / 2.0, angle);
	}
	Quad Rect::rotatedAt(const double px, const double py, const double angle) const noexcept
	{
		return RotatedCorners(CornerQuad(*this), Vec2{px, py}, angle);
	}
	Quad Rect::rotatedAt(const Vec2 pos, const double angle) const noexcept
	{
		return RotatedCorners(CornerQuad(*this), pos, angle);
	}

	// RectF

	Line RectF::top() const noexcept
	{
		return SideOf(*this, 0, "");
	}
	Line RectF::right() const noexcept
	{
		return SideOf(*this, 1, "");
	}
	Line RectF::bottom() const noexcept
	{
		return SideOf(*this, 2, "");
	}
	Line RectF::left() const noexcept
	{
		return SideOf(*this, 3, "");
	}
	Line RectF::side(const size_t index) const
	{
		return SideOf(*this, index, "RectF::side() index out of range");
	}
	Triangle RectF::triangle(const size_t index) const
	{
		return TriangleOf(*this, index, "RectF::triangle() index out of range");
	}
	Quad RectF::shearedX(const double s) const noexcept
	{
		return ShearedX(x, y, w, h, s);
	}
	Quad RectF::shearedY(const double s) const noexcept
	{
		return ShearedY(x, y, w, h, s);
	}
	RoundRect RectF::rounded(const double r) const noexcept
	{
		return {*this, r};
	}
	Quad RectF::asQuad() const noexcept
	{
		return CornerQuad(*this);
	}
	LineString RectF::outline(const CloseRing closeRing) const
	{
		return ClosedOutline(CornerQuad(*this), closeRing);
	}
	LineString RectF::outline() const
	{
		return outline(CloseRing::No);
	}
	LineString RectF::outline(const double distanceFromOrigin, const double length) const
	{
		return PartialOutline(CornerQuad(*this), 2 * w + 2 * h, distanceFromOrigin, length);
	}
	Quad RectF::rotated(const double angle) const noexcept
	{
		return rotatedAt(x + w / 2, y + h / 2, angle);
	}
	Quad RectF::rotatedAt(const double px, const double py, const double angle) const noexcept
	{
		return RotatedCorners(CornerQuad(*this), Vec2{px, py}, angle);
	}
	Quad RectF::rotatedAt(const Vec2 pos, const double angle) const noexcept
	{
		return RotatedCorners(CornerQuad(*this), pos, angle);
	}

	// Gives the number of points on a quarter arc, both end points included. The result lies
	// between 3 and 64, so callers can divide by the count minus one.
	int32 CornerSegmentCount(const double radius) noexcept
	{
		// NaN fails each comparison below and would reach the cast to int32, which is undefined
		// for it.
		if (std::isnan(radius))
		{
			return 64;
		}
		if (radius <= 1)
		{
			return 3;
		}
		if (radius <= 6)
		{
			return 5;
		}
		if (radius <= 12)
		{
			return 8;
		}
		// The formula takes over where the steps end: just above 12 it gives 8, at 100 it gives
		// 26, and from 290 on the cap of 64 holds. The cap is applied in double, before the cast,
		// so a huge radius cannot overflow int32.
		return static_cast<int32>(std::min(0.2 * radius + 6, 64.0));
	}
}
