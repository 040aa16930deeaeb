/*
 * Builds triangles and quads and derives their rotations, sides, bounds, stretched copies and
 * outlines. Both shapes copy their corners into a plain array in ring order, the last corner
 * followed by the first, and hand it to shared helpers, so the two follow the same rules. The
 * equilateral constructors list corners clockwise on a screen whose y axis points down, and
 * stretching relies on that order to move outwards. Corners are not checked, so degenerate shapes
 * pass through and can give non-finite results.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include "geometry/shapes/OutlineWalk.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv
{
	namespace
	{
		// The circumradius per unit side, √3/3, and the inradius's divisor, 2·√3: multiplying by the first is not
		// dividing by √3 (the two differ in the last place for most sides), and every triangle of a side length is
		// built with the same constants.
		constexpr double CircumradiusPerSide = 0.5773502691896257;
		constexpr double TwiceSqrt3 = 3.4641016151377544;
		// 120 and 240 degrees as the doubles one unit in the last place above the nearest to 2π/3 and 4π/3.
		constexpr double Turn120 = 2.0943951023931957;
		constexpr double Turn240 = 4.188790204786391;

		// Needs at least one point, because the first one seeds all four extremes. The result
		// holds position and size, not two corners: (2, 1), (5, 3), (3, 7) give {2, 1, 3, 6}.
		[[nodiscard]] RectF BoundsOf(const Vec2* points, const size_t count) noexcept
		{
			double minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
			for (size_t i = 1; i < count; ++i)
			{
				minX = std::min(minX, points[i].x);
				maxX = std::max(maxX, points[i].x);
				minY = std::min(minY, points[i].y);
				maxY = std::max(maxY, points[i].y);
			}
			return {minX, minY, maxX - minX, maxY - minY};
		}

		[[nodiscard]] double RingPerimeter(const Vec2* points, const size_t count) noexcept
		{
			double sum = 0.0;
			for (size_t i = 0; i < count; ++i)
			{
				// The modulo joins the last corner to the first, so the closing side is counted
				// too.
				sum += points[i].distanceFrom(points[(i + 1) % count]);
			}
			return sum;
		}

		// Moves every side outwards along its left normal (outwards for a clockwise ring on screen) and
		// re-intersects neighbouring sides; parallel neighbours give infinite or NaN corners.
		template <size_t N>
		void StretchRing(const Vec2 (&in)[N], Vec2 (&out)[N], const double size) noexcept
		{
			Vec2 sideBegin[N];
			Vec2 sideEnd[N];
			for (size_t i = 0; i < N; ++i)
			{
				const Vec2 begin = in[i];
				const Vec2 end = in[(i + 1) % N];
				Vec2 d = end - begin;
				Vec2 offset{0, 0};
				// A side of zero length has no direction to offset along, so it stays in place.
				// Its cross products below are zero, which turns the two corners it touches into
				// NaN.
				if (d.length() != 0)
				{
					d.setLength(size);
					offset = Vec2{d.y, -d.x};
				}
				sideBegin[i] = begin + offset;
				sideEnd[i] = end + offset;
			}
			for (size_t i = 0; i < N; ++i)
			{
				const size_t prev = (i + N - 1) % N;
				const Vec2 p = sideBegin[prev];
				const Vec2 r = sideEnd[prev] - sideBegin[prev];
				const Vec2 q = sideBegin[i];
				const Vec2 s = sideEnd[i] - sideBegin[i];
				// Solves p + r·t for the point on the previous moved side that also lies on this
				// one. For the square (0, 0), (10, 0), (10, 10), (0, 10) and size 1, corner 0 has
				// p = (-1, 10), r = (0, -10), q = (0, -1), s = (10, 0), so t = 110 / 100 = 1.1 and
				// the corner lands on (-1, -1).
				const double t = (q - p).cross(s) / r.cross(s);
				out[i] = p + r * t;
			}
		}

		// Places the corners on the circumcircle around the origin. Angle 0 puts the first corner
		// straight up, and a growing angle turns it clockwise on screen, since x takes the sine
		// and y the negated cosine.
		[[nodiscard]] Triangle Equilateral(const double sides, const double angle) noexcept
		{
			const double radius = sides * CircumradiusPerSide;
			const double angles[3] = {angle, angle + Turn120, angle + Turn240};
			Vec2 p[3];
			for (int32 i = 0; i < 3; ++i)
			{
				p[i] = Vec2{radius * std::sin(angles[i]), -radius * std::cos(angles[i])};
			}
			return {p[0], p[1], p[2]};
		}
	}

	// Triangle

	Triangle::Triangle(const double sides) noexcept
	    : p0{0, -(sides * CircumradiusPerSide)}, p1{sides * 0.5, sides / TwiceSqrt3}, p2{-(sides * 0.5), sides / TwiceSqrt3}
	{
	}
	// The position is the centre of the triangle, not a corner: the shape is built around the
	// origin and then moved.
	Triangle::Triangle(const double x, const double y, const double sides) noexcept
	    : Triangle{Triangle{sides}.movedBy(x, y)}
	{
	}
	Triangle::Triangle(const Vec2 pos, const double sides) noexcept : Triangle{pos.x, pos.y, sides} {}
	// Takes the sine and cosine route even for angle 0, so its corners may differ in the last
	// digits from those of the constructor without an angle.
	Triangle::Triangle(const double sides, const double angle) noexcept : Triangle{Equilateral(sides, angle)} {}
	Triangle::Triangle(const double x, const double y, const double sides, const double angle) noexcept
	    : Triangle{Equilateral(sides, angle).movedBy(x, y)}
	{
	}
	Triangle::Triangle(const Vec2 pos, const double sides, const double angle) noexcept
	    : Triangle{pos.x, pos.y, sides, angle}
	{
	}

	Triangle Triangle::rotatedAt(const Vec2 pos, const double angle) const noexcept
	{
		const double s = std::sin(angle);
		const double c = std::cos(angle);
		return {detail::RotateAbout(p0, pos, s, c), detail::RotateAbout(p1, pos, s, c),
		        detail::RotateAbout(p2, pos, s, c)};
	}

	Line Triangle::side(const size_t index) const
	{
		switch (index)
		{
			case 0:
				return {p0, p1};
			case 1:
				return {p1, p2};
			case 2:
				return {p2, p0};
			default:
				throw std::out_of_range("Triangle::side() index out of range");
		}
	}

	RectF Triangle::boundingRect() const noexcept
	{
		const Vec2 ring[3] = {p0, p1, p2};
		return BoundsOf(ring, 3);
	}

	// The centre is the average of the corners, each weighted by the length of the side opposite
	// to it, and the radius is twice the area over the perimeter. For (0, 0), (4, 0), (0, 3) the
	// weights are 5, 3 and 4, giving centre (1, 1) and radius 12 / 12 = 1. Three equal corners
	// divide zero by zero.
	Circle Triangle::getInscribedCircle() const noexcept
	{
		const double a = p2.distanceFrom(p1);
		const double b = p0.distanceFrom(p2);
		const double c = p1.distanceFrom(p0);
		const double perimeter = a + b + c;
		const Vec2 center = (p0 * a + p1 * b + p2 * c) / perimeter;
		// The sign of this cross product follows the winding, so the absolute value makes both
		// corner orders give the same radius.
		const double twiceArea = std::abs((p1.y - p0.y) * (p0.x - p2.x) - (p2.y - p0.y) * (p0.x - p1.x));
		return {center, twiceArea / perimeter};
	}

	// A positive size grows a clockwise triangle, while a counterclockwise one has its sides moved
	// inwards.
	Triangle Triangle::stretched(const double size) const noexcept
	{
		const Vec2 in[3] = {p0, p1, p2};
		Vec2 out[3];
		StretchRing(in, out, size);
		return {out[0], out[1], out[2]};
	}

	LineString Triangle::outline(const CloseRing closeRing) const
	{
		const Vec2 ring[3] = {p0, p1, p2};
		return detail::RingOutline(ring, 3, closeRing == CloseRing::Yes);
	}
	LineString Triangle::outline() const
	{
		return outline(CloseRing::No);
	}
	LineString Triangle::outline(const double distanceFromOrigin, const double length) const
	{
		const Vec2 ring[3] = {p0, p1, p2};
		return detail::WalkOutline(ring, 3, RingPerimeter(ring, 3), distanceFromOrigin, length);
	}

	// Quad

	Quad::Quad(const Rect& rect) noexcept : Quad{rect.tl(), rect.tr(), rect.br(), rect.bl()} {}
	// Both rectangle constructors start at the top left and go on through top right, bottom right
	// and bottom left, so side 0 is the top edge.
	Quad::Quad(const RectF& rect) noexcept : Quad{rect.tl(), rect.tr(), rect.br(), rect.bl()} {}

	Quad Quad::rotatedAt(const Vec2 pos, const double angle) const noexcept
	{
		const double s = std::sin(angle);
		const double c = std::cos(angle);
		return {detail::RotateAbout(p0, pos, s, c), detail::RotateAbout(p1, pos, s, c),
		        detail::RotateAbout(p2, pos, s, c), detail::RotateAbout(p3, pos, s, c)};
	}

	Line Quad::side(const size_t index) const
	{
		switch (index)
		{
			case 0:
				return {p0, p1};
			case 1:
				return {p1, p2};
			case 2:
				return {p2, p3};
			case 3:
				return {p3, p0};
			default:
				throw std::out_of_range("Quad::side() index out of range");
		}
	}

	// Cuts along the diagonal from p1 to p3. Both halves keep the winding of the quad, and
	// together they cover it when that diagonal lies inside, as in any convex quad.
	Triangle Quad::triangle(const size_t index) const
	{
		switch (index)
		{
			case 0:
				return {p0, p1, p3};
			case 1:
				return {p3, p1, p2};
			default:
				throw std::out_of_range("Quad::triangle() index out of range");
		}
	}

	RectF Quad::boundingRect() const noexcept
	{
		const Vec2 ring[4] = {p0, p1, p2, p3};
		return BoundsOf(ring, 4);
	}

	Quad Quad::stretched(const double size) const noexcept
	{
		const Vec2 in[4] = {p0, p1, p2, p3};
		Vec2 out[4];
		StretchRing(in, out, size);
		return {out[0], out[1], out[2], out[3]};
	}

	LineString Quad::outline(const CloseRing closeRing) const
	{
		const Vec2 ring[4] = {p0, p1, p2, p3};
		return detail::RingOutline(ring, 4, closeRing == CloseRing::Yes);
	}
	LineString Quad::outline() const
	{
		return outline(CloseRing::No);
	}
	LineString Quad::outline(const double distanceFromOrigin, const double length) const
	{
		const Vec2 ring[4] = {p0, p1, p2, p3};
		return detail::WalkOutline(ring, 4, RingPerimeter(ring, 4), distanceFromOrigin, length);
	}
}
