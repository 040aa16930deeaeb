/*
 * Supplies the shape-pair queries with point tests and with helpers that cut compound shapes into
 * simpler pieces. The inline tests work on signs of cross products and on squared distances, so
 * they need no square root. A quad is handled as two triangles, which puts it under the same edge
 * rule as a lone triangle.
 */
#pragma once
// The point rules and primitive tests that the shape-pair queries are built from.
#include <algorithm>
#include <cmath>
#include "zlv/Geometry2D.hpp"

namespace zlv::detail::query
{
	[[nodiscard]] inline double Cross(const Vec2 u, const Vec2 v) noexcept { return u.x * v.y - u.y * v.x; }

	[[nodiscard]] inline RectF ToRectF(const Rect& r) noexcept
	{
		return RectF{static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.w),
		             static_cast<double>(r.h)};
	}

	// Half-open rectangle.
	[[nodiscard]] inline bool PointInRect(const Vec2 p, const RectF& r) noexcept
	{
		return (r.x <= p.x) and (p.x < r.x + r.w) and (r.y <= p.y) and (p.y < r.y + r.h);
	}

	// Strict overlap: shared edges do not count.
	[[nodiscard]] inline bool RectsOverlap(const RectF& a, const RectF& b) noexcept
	{
		return (a.x < b.x + b.w) and (b.x < a.x + a.w) and (a.y < b.y + b.h) and (b.y < a.y + a.h);
	}

	// Points on the rim count, and a zero radius still contains its own centre.
	[[nodiscard]] inline bool PointInCircle(const Vec2 p, const Circle& c) noexcept
	{
		const double dx = p.x - c.x, dy = p.y - c.y;
		return c.r * c.r >= dx * dx + dy * dy;
	}

	[[nodiscard]] inline bool PointInEllipse(const Vec2 p, const Ellipse& e) noexcept
	{
		// A zero semi-axis would divide by zero below, so a flat ellipse contains nothing, unlike
		// a circle of radius zero.
		if ((e.a == 0) or (e.b == 0))
		{
			return false;
		}
		const double dx = p.x - e.x, dy = p.y - e.y;
		return (dx * dx) / (e.a * e.a) + (dy * dy) / (e.b * e.b) <= 1.0;
	}

	// The engine's single point-in-triangle rule.
	[[nodiscard]] inline bool PointInTriangle(const Vec2 p, const Vec2 p0, const Vec2 p1, const Vec2 p2) noexcept
	{
		// For an inside point the three cross products share a sign, so either winding works. Zero
		// counts as non-negative: with vertices (0,0), (1,0), (0,1) the edge point (0.5,0) gives
		// 0.5, 0 and 0.5 and is inside, but in the reverse vertex order it is outside.
		const bool b1 = Cross(p - p2, p1 - p2) < 0.0;
		const bool b2 = Cross(p - p1, p0 - p1) < 0.0;
		const bool b3 = Cross(p - p0, p2 - p0) < 0.0;
		return (b1 == b2) and (b2 == b3);
	}
	[[nodiscard]] inline bool PointInTriangle(const Vec2 p, const Triangle& t) noexcept
	{
		return PointInTriangle(p, t.p0, t.p1, t.p2);
	}
	[[nodiscard]] inline bool PointInQuad(const Vec2 p, const Quad& q) noexcept
	{
		return PointInTriangle(p, q.p0, q.p1, q.p3) or PointInTriangle(p, q.p3, q.p1, q.p2);
	}

	// The two inner rectangles and the four corner circles together cover the rounded shape; outer
	// is its bounding box.
	struct RoundRectParts
	{
		RectF outer;
		RectF inner1;
		RectF inner2;
		Circle corners[4];

		explicit RoundRectParts(const RoundRect& rr) noexcept
		{
			// Half the shorter side caps the radius so that neither inner rectangle gets a
			// negative size: 100 by 40 with radius 30 uses 20, leaving inner1 100 by 0 and inner2
			// 60 by 40.
			const double r = std::min({rr.w * 0.5, rr.h * 0.5, rr.r});
			outer = RectF{rr.x, rr.y, rr.w, rr.h};
			inner1 = RectF{rr.x, rr.y + r, rr.w, rr.h - 2 * r};
			inner2 = RectF{rr.x + r, rr.y, rr.w - 2 * r, rr.h};
			corners[0] = Circle{rr.x + r, rr.y + r, r};
			corners[1] = Circle{rr.x + rr.w - r, rr.y + r, r};
			corners[2] = Circle{rr.x + rr.w - r, rr.y + rr.h - r, r};
			corners[3] = Circle{rr.x + r, rr.y + rr.h - r, r};
		}
	};

	[[nodiscard]] bool PointInRoundRect(Vec2 p, const RoundRect& rr) noexcept;
	[[nodiscard]] bool PointInPolygon(Vec2 p, const Polygon& polygon) noexcept;
	[[nodiscard]] bool SegmentsMeet(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) noexcept;
	[[nodiscard]] bool SegmentCircle(Vec2 begin, Vec2 end, const Circle& c) noexcept;
	[[nodiscard]] bool SegmentEllipse(Vec2 begin, Vec2 end, const Ellipse& e) noexcept;
	[[nodiscard]] bool RectCircle(const RectF& r, const Circle& c) noexcept;
	[[nodiscard]] bool RectEllipse(const RectF& r, const Ellipse& e) noexcept;
	[[nodiscard]] bool TriangleTriangle(const Triangle& a, const Triangle& b) noexcept;
	[[nodiscard]] bool CircleTriangle(const Circle& c, const Triangle& t) noexcept;

	// For positive sizes both halves wind the same way and share the diagonal from (x + w, y) to
	// (x, y + h).
	[[nodiscard]] inline Triangle RectTriangle0(const RectF& r) noexcept
	{
		return Triangle{Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}};
	}
	[[nodiscard]] inline Triangle RectTriangle1(const RectF& r) noexcept
	{
		return Triangle{Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}};
	}
	[[nodiscard]] inline Triangle QuadTriangle0(const Quad& q) noexcept { return Triangle{q.p0, q.p1, q.p3}; }
	[[nodiscard]] inline Triangle QuadTriangle1(const Quad& q) noexcept { return Triangle{q.p3, q.p1, q.p2}; }
}
