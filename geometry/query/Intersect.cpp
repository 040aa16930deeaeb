// The shape-pair intersection tests decided directly (no intersection points).
#include "QueryPrimitives.hpp"

namespace zlv
{
	namespace detail::query
	{
		namespace
		{
			// Absolute threshold used in SegmentsMeet for two kinds of quantity: cross products of
			// segment directions and squared lengths. For squared lengths it means 1e-5 units,
			// since (1e-5)^2 = 1e-10.
			constexpr double SegmentEpsilon = 1e-10;

			// A4: segment against a closed shape given by its point rule and its sides.
			template <class PointRule>
			[[nodiscard]] bool SegmentClosedShape(const Vec2 begin, const Vec2 end, PointRule&& contains,
			                                      const Vec2* corners, const size_t count) noexcept
			{
				// The end points must be tested as well as the sides: a segment wholly inside the
				// shape crosses no side, so the loop below would miss it.
				if (contains(begin) or contains(end))
				{
					return true;
				}
				for (size_t i = 0; i < count; ++i)
				{
					// The modulo joins the last corner back to the first, so corners must be
					// listed in order around the outline. Either direction works, because
					// SegmentsMeet does not depend on it.
					if (SegmentsMeet(begin, end, corners[i], corners[(i + 1) % count]))
					{
						return true;
					}
				}
				return false;
			}

			[[nodiscard]] bool SegmentRect(const Vec2 begin, const Vec2 end, const RectF& r) noexcept
			{
				const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
				return SegmentClosedShape(begin, end, [&](const Vec2 p) { return PointInRect(p, r); }, corners, 4);
			}

			[[nodiscard]] bool SegmentTriangle(const Vec2 begin, const Vec2 end, const Triangle& t) noexcept
			{
				const Vec2 corners[3] = {t.p0, t.p1, t.p2};
				return SegmentClosedShape(begin, end, [&](const Vec2 p) { return PointInTriangle(p, t); }, corners, 3);
			}

			[[nodiscard]] bool SegmentQuad(const Vec2 begin, const Vec2 end, const Quad& q) noexcept
			{
				const Vec2 corners[4] = {q.p0, q.p1, q.p2, q.p3};
				return SegmentClosedShape(begin, end, [&](const Vec2 p) { return PointInQuad(p, q); }, corners, 4);
			}

			[[nodiscard]] bool SegmentRoundRect(const Vec2 begin, const Vec2 end, const RoundRect& rr) noexcept
			{
				const RoundRectParts parts{rr};
				// Cheap rejection first. Meeting the outer rectangle alone proves nothing, because
				// the segment may only cut through a corner that the rounding removes, so the
				// inner pieces still have to be tested.
				if (not SegmentRect(begin, end, parts.outer))
				{
					return false;
				}
				if (SegmentRect(begin, end, parts.inner1) or SegmentRect(begin, end, parts.inner2))
				{
					return true;
				}
				for (const Circle& c : parts.corners)
				{
					if (SegmentCircle(begin, end, c))
					{
						return true;
					}
				}
				return false;
			}

			// The rounded-rectangle pieces against a shape, given the shape's tests against a rectangle and a circle.
			template <class RectTest, class CircleTest>
			[[nodiscard]] bool PiecesMeet(const RoundRect& rr, RectTest&& rectTest, CircleTest&& circleTest) noexcept
			{
				// Same sequence as SegmentRoundRect, with the shape hidden behind two callbacks:
				// outer rectangle as a gate, then the two inner rectangles, then the corner
				// circles. Both callbacks must count full containment as a hit, or a shape lying
				// inside one piece would be lost.
				const RoundRectParts parts{rr};
				if (not rectTest(parts.outer))
				{
					return false;
				}
				if (rectTest(parts.inner1) or rectTest(parts.inner2))
				{
					return true;
				}
				for (const Circle& c : parts.corners)
				{
					if (circleTest(c))
					{
						return true;
					}
				}
				return false;
			}

			[[nodiscard]] bool RectTriangleTest(const RectF& r, const Triangle& t) noexcept
			{
				// The rectangle is split into two triangles that share a diagonal, so touching
				// either half is touching the rectangle.
				return TriangleTriangle(RectTriangle0(r), t) or TriangleTriangle(RectTriangle1(r), t);
			}

			[[nodiscard]] bool EllipseTriangleMapped(const Ellipse& e, const Triangle& t) noexcept
			{
				// Stretching y about the ellipse centre by a / b turns the ellipse into a circle
				// of radius a at the origin, and such a stretch does not change whether two shapes
				// meet. With a = 4 and b = 2, k is 2, and the ellipse's extreme point 2 units from
				// the centre in y maps to (0, 4), which is on the circle. The ellipse needs a
				// non-zero b.
				const double k = e.a / e.b;
				const auto map = [&](const Vec2 v) { return Vec2{v.x - e.x, (v.y - e.y) * k}; };
				return CircleTriangle(Circle{0, 0, e.a}, Triangle{map(t.p0), map(t.p1), map(t.p2)});
			}

			// A13 against a polygon's triangles, after the bounding-rectangle gate.
			template <class BoundTest, class TriangleTest>
			[[nodiscard]] bool AgainstPolygon(const Polygon& polygon, BoundTest&& boundTest, TriangleTest&& triangleTest)
			{
				// The emptiness check comes first so that an empty polygon never reaches the
				// bounding rectangle or the triangle loop; it intersects nothing.
				if (polygon.isEmpty() or (not boundTest(polygon.boundingRect())))
				{
					return false;
				}
				// Testing the filled triangles instead of the outline also finds a shape that lies
				// entirely inside the polygon without touching its border.
				for (size_t i = 0; i < polygon.num_triangles(); ++i)
				{
					if (triangleTest(polygon.triangle(i)))
					{
						return true;
					}
				}
				return false;
			}

			template <class SegmentTest>
			[[nodiscard]] bool AnySegment(const LineString& ls, SegmentTest&& test)
			{
				// Starting at 1 pairs each point with its predecessor, so zero or one point gives
				// no segment and the result is false. The last point is not joined back to the
				// first.
				for (size_t i = 1; i < ls.size(); ++i)
				{
					if (test(ls[i - 1], ls[i]))
					{
						return true;
					}
				}
				return false;
			}
		}

		bool PointInRoundRect(const Vec2 p, const RoundRect& rr) noexcept
		{
			const RoundRectParts parts{rr};
			// A point outside the outer rectangle can be dropped at once. One that passes this
			// gate but lies in no inner rectangle or corner circle is in the area cut off by the
			// rounding, and falls through to the final false.
			if (not PointInRect(p, parts.outer))
			{
				return false;
			}
			if (PointInRect(p, parts.inner1) or PointInRect(p, parts.inner2))
			{
				return true;
			}
			for (const Circle& c : parts.corners)
			{
				if (PointInCircle(p, c))
				{
					return true;
				}
			}
			return false;
		}

		bool PointInPolygon(const Vec2 p, const Polygon& polygon) noexcept
		{
			// The bounding rectangle spares the walk over the triangles for points that are
			// clearly outside, and the emptiness test must precede it.
			if (polygon.isEmpty() or (not PointInRect(p, polygon.boundingRect())))
			{
				return false;
			}
			const auto& v = polygon.vertices();
			for (const TriangleIndex& t : polygon.indices())
			{
				// The indices refer to the shared vertex array, and each vertex is rebuilt as a
				// Vec2 because PointInTriangle works on that type.
				if (PointInTriangle(p, Vec2{v[t.i0].x, v[t.i0].y}, Vec2{v[t.i1].x, v[t.i1].y},
				                    Vec2{v[t.i2].x, v[t.i2].y}))
				{
					return true;
				}
			}
			return false;
		}

		bool SegmentsMeet(const Vec2 a0, const Vec2 a1, const Vec2 b0, const Vec2 b1) noexcept
		{
			// Solves a0 + ts * dA = b0 + tu * dB. The cross product of dA and dB gives denom;
			// crossing m with dB isolates ts, and crossing m with dA isolates tu. For A from (0,
			// 0) to (4, 0) and B from (1, -1) to (1, 3), denom is 16 and s and u are both 4, so ts
			// = tu = 0.25 and the segments meet at (1, 0).
			const Vec2 dA = a1 - a0, dB = b1 - b0, m = b0 - a0;
			const double denom = dB.y * dA.x - dB.x * dA.y;
			const double s = m.x * dB.y - m.y * dB.x;
			const double u = m.x * dA.y - m.y * dA.x;
			if (std::abs(denom) >= SegmentEpsilon)
			{
				const double ts = s / denom, tu = u / denom;
				// Both parameters must lie within their own segment. The limits are inclusive, so
				// segments that only share an end point meet.
				return (0 <= ts) and (ts <= 1) and (0 <= tu) and (tu <= 1);
			}
			// From here the segments are parallel or at least one has almost no length. Both cross
			// products are needed: if A is a single point, dA is zero and u is always 0, and only
			// s tells whether that point is on the line of B.
			if (not((std::abs(s) < SegmentEpsilon) and (std::abs(u) < SegmentEpsilon)))
			{
				return false;
			}
			const double lenA = dA.lengthSq(), lenB = dB.lengthSq();
			// Two point-like segments have no direction to project on, so they meet only when they
			// are less than 1e-5 apart.
			if ((lenA < SegmentEpsilon) and (lenB < SegmentEpsilon))
			{
				return (b0 - a0).lengthSq() < SegmentEpsilon;
			}
			const auto within = [](const double v, const double hi) { return (0 <= v) and (v <= hi); };
			if (lenA >= SegmentEpsilon)
			{
				// The segments are collinear, so a dot product with dA orders positions along A: 0
				// is its start and lenA its end. Either end of B inside that range is an overlap.
				if (within((b0 - a0).dot(dA), lenA) or within((b1 - a0).dot(dA), lenA))
				{
					return true;
				}
				// A point-like B was fully decided by the test above, and it has no usable
				// direction for the last test.
				if (lenB < SegmentEpsilon)
				{
					return false;
				}
			}
			// Covers a B that spans A completely, and an A that is only a point. With A from 2 to
			// 3 and B from 0 to 5 on one axis, neither end of B is in A, but a0 projects to 2 * 5
			// = 10, within 0 to 25.
			return within((a0 - b0).dot(dB), lenB) or within((a1 - b0).dot(dB), lenB);
		}

		bool SegmentCircle(const Vec2 begin, const Vec2 end, const Circle& c) noexcept
		{
			const Vec2 d = end - begin;
			const Vec2 toCenter = c.center - begin;
			// f is the projection of the centre on the segment, scaled by the segment's length, so
			// it compares directly with 0 and lenSq without a division.
			const double f = toCenter.dot(d);
			const double lenSq = d.lengthSq();
			double distSq;
			// A zero-length segment has f = 0 and ends here, which is why the division in the last
			// branch never sees lenSq = 0.
			if (f <= 0)
			{
				distSq = toCenter.lengthSq();
			}
			else if (f >= lenSq)
			{
				distSq = (c.center - end).lengthSq();
			}
			else
			{
				// Pythagoras: the squared distance to begin minus the squared part along the
				// segment. From (0, 0) to (10, 0) with centre (4, 3), f = 40 and lenSq = 100, so
				// 25 - 1600 / 100 = 9, and a circle of radius 3 just touches.
				distSq = toCenter.lengthSq() - f * f / lenSq;
			}
			// Compared in squares to avoid a root. Equality counts, so tangency is a hit.
			return c.r * c.r >= distSq;
		}

		bool SegmentEllipse(const Vec2 begin, const Vec2 end, const Ellipse& e) noexcept
		{
			const double px = begin.x - e.x, py = begin.y - e.y;
			const double dx = end.x - begin.x, dy = end.y - begin.y;
			const double a2 = e.a * e.a, b2 = e.b * e.b;
			// Putting begin + t * (end - begin) into the ellipse equation gives k2 * t^2 + 2 * k1
			// * t + k0 = 0. Because the middle term is written as 2 * k1, the discriminant is k1^2
			// - k0 * k2 and the roots need no factor 2. A negative k0 means begin is inside.
			const double k2 = dx * dx / a2 + dy * dy / b2;
			const double k1 = px * dx / a2 + py * dy / b2;
			const double k0 = px * px / a2 + py * py / b2 - 1;
			double disc = k1 * k1 - k0 * k2;
			// Rounding can push the discriminant of a tangent line slightly to either side of
			// zero. A limit scaled by the largest coefficient turns such values into one double
			// root instead of a miss.
			if (std::abs(disc) < 10 * 1e-15 * std::max({std::abs(k2), std::abs(k1), std::abs(k0)}))
			{
				disc = 0;
			}
			else if (disc < 0)
			{
				return false;
			}
			if (disc == 0)
			{
				const double t = -k1 / k2;
				return (0 <= t) and (t <= 1);
			}
			const double root = std::sqrt(disc);
			// Pulls back a root that rounding put just past 0 or 1, so that a segment ending
			// exactly on the ellipse still hits it. The shift is too small to matter for roots
			// further away.
			const auto nudge = [](double t) {
				if (t > 1)
				{
					t -= 1e-15;
				}
				else if (t < 0)
				{
					t += 1e-15;
				}
				return t;
			};
			const double t1 = nudge((-k1 + root) / k2);
			const double t2 = nudge((-k1 - root) / k2);
			const auto in = [](const double t) { return (0 <= t) and (t <= 1); };
			if (in(t1) or in(t2))
			{
				return true;
			}
			// One root before the segment and one after it means the whole segment is inside. From
			// (-1, 0) to (1, 0) in a circle of radius 2 around the origin, the roots are 1.5 and
			// -0.5.
			return ((t1 < 0) and (t2 > 1)) or ((t2 < 0) and (t1 > 1));
		}

		bool RectCircle(const RectF& r, const Circle& c) noexcept
		{
			const double hw = r.w * 0.5, hh = r.h * 0.5;
			// Taking absolute offsets from the rectangle's centre folds the four quadrants into
			// one, so only one corner and two sides remain to be considered.
			const double dx = std::abs(c.x - (r.x + hw));
			const double dy = std::abs(c.y - (r.y + hh));
			if ((dx > c.r + hw) or (dy > c.r + hh))
			{
				return false;
			}
			// The test above has already bounded both axes. If the centre is also level with a
			// side on one axis, the nearest point is on that side or inside, and no corner
			// distance is needed.
			if ((dx <= hw) or (dy <= hh))
			{
				return true;
			}
			// Only the corner region is left. For a rectangle 4 by 2 at the origin and a circle of
			// radius 1 at (5, 3), dx = 3 and dy = 2 pass the first test, but ex = ey = 1 gives 2 >
			// 1, so they do not meet.
			const double ex = dx - hw, ey = dy - hh;
			return c.r * c.r >= ex * ex + ey * ey;
		}

		bool RectEllipse(const RectF& r, const Ellipse& e) noexcept
		{
			// RectCircle with y stretched by a / b, which makes the ellipse a circle of radius a.
			// Both the half height and the vertical offset must carry the factor k, while the x
			// values stay as they are.
			const double k = e.a / e.b;
			const double hw = r.w * 0.5, hh = k * r.h * 0.5;
			const double dx = std::abs(e.x - (r.x + hw));
			const double dy = std::abs(k * ((r.y + r.h * 0.5) - e.y));
			const double radius = e.a;
			if ((dx > radius + hw) or (dy > radius + hh))
			{
				return false;
			}
			if ((dx <= hw) or (dy <= hh))
			{
				return true;
			}
			const double ex = dx - hw, ey = dy - hh;
			return radius * radius >= ex * ex + ey * ey;
		}

		bool TriangleTriangle(const Triangle& a, const Triangle& b) noexcept
		{
			// Looks for an axis, taken from the edge normals of own alone, on which the
			// projections of the two triangles leave a gap. One such axis proves that they are
			// apart.
			const auto separated = [](const Triangle& own, const Triangle& other) {
				const Vec2 v[3] = {own.p0, own.p1, own.p2};
				const Vec2 o[3] = {other.p0, other.p1, other.p2};
				// Edges p1->p2, p2->p0, p0->p1; the opposite vertex of each.
				const int from[3] = {1, 2, 0}, to[3] = {2, 0, 1}, opposite[3] = {0, 1, 2};
				for (int k = 0; k < 3; ++k)
				{
					const Vec2 e = v[to[k]] - v[from[k]];
					const double len = e.length();
					const Vec2 n{e.y / len, -e.x / len};
					// Both ends of an edge project to the same value on its normal, so the edge's
					// start and the opposite vertex give the full extent of own. The swap makes
					// the result independent of the winding.
					double t0 = n.dot(v[opposite[k]]), t1 = n.dot(v[from[k]]);
					if (t0 > t1)
					{
						std::swap(t0, t1);
					}
					const double p0 = n.dot(o[0]), p1 = n.dot(o[1]), p2 = n.dot(o[2]);
					const double u0 = std::min({p0, p1, p2}), u1 = std::max({p0, p1, p2});
					// The comparisons are inclusive, so triangles that only touch are not
					// separated.
					const bool overlap = ((u0 <= t0) and (t0 <= u1)) or ((u0 <= t1) and (t1 <= u1)) or
					                     ((t0 <= u0) and (u0 <= t1)) or ((t0 <= u1) and (u1 <= t1));
					if (not overlap)
					{
						return true;
					}
				}
				return false;
			};
			// Each call tries only the three normals of its first argument, so both orders are
			// needed to cover all six axes.
			return (not separated(a, b)) and (not separated(b, a));
		}

		bool CircleTriangle(const Circle& c, const Triangle& t) noexcept
		{
			const Vec2 p[3] = {t.p0, t.p1, t.p2};
			const double r2 = c.r * c.r;
			for (const Vec2& v : p)
			{
				// Corners first: the edge test below leaves out the edge ends and relies on them
				// having been handled here.
				if ((v - c.center).lengthSq() - r2 <= 0)
				{
					return true;
				}
			}
			// The centre lies on the same side of all three edges. The required sign suits one
			// winding only; for the other, an interior centre fails here and goes on to the edge
			// tests and PointInTriangle.
			if ((Cross(c.center - p[0], p[1] - p[0]) >= 0) and (Cross(c.center - p[1], p[2] - p[1]) >= 0) and
			    (Cross(c.center - p[2], p[0] - p[2]) >= 0))
			{
				return true;
			}
			for (int i = 0; i < 3; ++i)
			{
				const Vec2 a = p[i], b = p[(i + 1) % 3];
				const Vec2 e = b - a;
				const double f = e.dot(c.center - a);
				const double len = e.lengthSq();
				// The foot of the perpendicular must be strictly within the edge, and the distance
				// test is multiplied by len to avoid a division. For the edge (0, 0) to (10, 0),
				// centre (5, -2) and radius 3, f = 50 and 2500 >= 100 * (29 - 9), so it hits. A
				// zero-length edge has f = 0 and is skipped.
				if ((0 < f) and (f < len) and (f * f >= len * ((c.center - a).lengthSq() - r2)))
				{
					return true;
				}
			}
			return PointInTriangle(c.center, t);
		}
	}

	using namespace detail::query;

	namespace ShapeQuery
	{
		double DistanceSq(const Vec2& point, const Line& segment) noexcept
		{
			const Vec2 d = segment.end - segment.begin;
			const double len = d.lengthSq();
			if (len != 0)
			{
				// Clamping t keeps the nearest point on the segment rather than on its infinite
				// line.
				const double t = std::clamp((point - segment.begin).dot(d) / len, 0.0, 1.0);
				return (point - (segment.begin + d * t)).lengthSq();
			}
			// A segment without length is treated as its single point, which avoids dividing by
			// zero.
			return (segment.begin - point).lengthSq();
		}

		double Distance(const Vec2& point, const Vec2& begin, const Vec2& end) noexcept
		{
			const Vec2 d = end - begin;
			const double g = (point - begin).dot(d);
			// This also takes the zero-length case, where g is 0, so g / len below is reached only
			// with 0 < g < len.
			if (g <= 0)
			{
				return (point - begin).length();
			}
			const double len = d.lengthSq();
			if (g >= len)
			{
				return (point - end).length();
			}
			return (point - (begin + d * (g / len))).length();
		}

		// Two Point values must match exactly, whereas the Vec2 overloads below accept a distance
		// of less than one unit.
		bool Intersect(const Point& a, const Point& b) noexcept { return (a.x == b.x) and (a.y == b.y); }
		bool Intersect(const Point& a, const Vec2& b) noexcept
		{
			return Intersect(Vec2{static_cast<double>(a.x), static_cast<double>(a.y)}, b);
		}
		// Strictly less than one unit apart: (0, 0) and (0.6, 0.7) give 0.85 and match, while
		// points exactly one unit apart do not.
		bool Intersect(const Vec2& a, const Vec2& b) noexcept { return (a - b).lengthSq() < 1.0; }
		bool Intersect(const Vec2& a, const Line& b) noexcept { return DistanceSq(a, b) < 1.0; }
		bool Intersect(const Vec2& a, const Rect& b) noexcept { return PointInRect(a, ToRectF(b)); }
		bool Intersect(const Vec2& a, const RectF& b) noexcept { return PointInRect(a, b); }
		bool Intersect(const Vec2& a, const Circle& b) noexcept { return PointInCircle(a, b); }
		bool Intersect(const Vec2& a, const Ellipse& b) noexcept { return PointInEllipse(a, b); }
		bool Intersect(const Vec2& a, const Triangle& b) noexcept { return PointInTriangle(a, b); }
		bool Intersect(const Vec2& a, const Quad& b) noexcept { return PointInQuad(a, b); }
		bool Intersect(const Vec2& a, const RoundRect& b) noexcept { return PointInRoundRect(a, b); }
		bool Intersect(const Vec2& a, const Polygon& b) noexcept { return PointInPolygon(a, b); }
		bool Intersect(const Vec2& a, const LineString& b) noexcept
		{
			for (size_t i = 1; i < b.size(); ++i)
			{
				// The same one-unit tolerance as for a single Line, since a line has no area for a
				// point to be in.
				if (DistanceSq(a, Line{b[i - 1], b[i]}) < 1.0)
				{
					return true;
				}
			}
			return false;
		}

		bool Intersect(const Line& a, const Line& b) noexcept { return SegmentsMeet(a.begin, a.end, b.begin, b.end); }
		bool Intersect(const Line& a, const Rect& b) noexcept { return SegmentRect(a.begin, a.end, ToRectF(b)); }
		bool Intersect(const Line& a, const RectF& b) noexcept { return SegmentRect(a.begin, a.end, b); }
		bool Intersect(const Line& a, const Circle& b) noexcept { return SegmentCircle(a.begin, a.end, b); }
		bool Intersect(const Line& a, const Ellipse& b) noexcept { return SegmentEllipse(a.begin, a.end, b); }
		bool Intersect(const Line& a, const Triangle& b) noexcept { return SegmentTriangle(a.begin, a.end, b); }
		bool Intersect(const Line& a, const Quad& b) noexcept { return SegmentQuad(a.begin, a.end, b); }
		bool Intersect(const Line& a, const RoundRect& b) noexcept { return SegmentRoundRect(a.begin, a.end, b); }
		bool Intersect(const Line& a, const Polygon& b) { return b.intersects(a); }
		bool Intersect(const Line& a, const LineString& b) noexcept
		{
			return AnySegment(b, [&](const Vec2 p, const Vec2 q) { return SegmentsMeet(a.begin, a.end, p, q); });
		}

		bool Intersect(const Rect& a, const Rect& b) noexcept { return RectsOverlap(ToRectF(a), ToRectF(b)); }
		bool Intersect(const Rect& a, const RectF& b) noexcept { return RectsOverlap(ToRectF(a), b); }
		bool Intersect(const Rect& a, const Circle& b) noexcept { return RectCircle(ToRectF(a), b); }
		bool Intersect(const Rect& a, const Ellipse& b) noexcept { return RectEllipse(ToRectF(a), b); }
		bool Intersect(const Rect& a, const Triangle& b) noexcept { return Intersect(ToRectF(a), b); }
		bool Intersect(const Rect& a, const Quad& b) noexcept { return Intersect(ToRectF(a), b); }
		bool Intersect(const Rect& a, const RoundRect& b) noexcept { return Intersect(ToRectF(a), b); }
		bool Intersect(const Rect& a, const Polygon& b) { return b.intersects(a); }
		bool Intersect(const Rect& a, const LineString& b) noexcept { return Intersect(ToRectF(a), b); }

		bool Intersect(const RectF& a, const RectF& b) noexcept { return RectsOverlap(a, b); }
		bool Intersect(const RectF& a, const Circle& b) noexcept { return RectCircle(a, b); }
		bool Intersect(const RectF& a, const Ellipse& b) noexcept { return RectEllipse(a, b); }
		bool Intersect(const RectF& a, const Triangle& b) noexcept { return RectTriangleTest(a, b); }
		bool Intersect(const RectF& a, const Quad& b) noexcept
		{
			// The quad is handled as two triangles, and a hit on either one decides.
			return RectTriangleTest(a, QuadTriangle0(b)) or RectTriangleTest(a, QuadTriangle1(b));
		}
		bool Intersect(const RectF& a, const RoundRect& b) noexcept
		{
			return PiecesMeet(b, [&](const RectF& r) { return RectsOverlap(a, r); },
			                  [&](const Circle& c) { return RectCircle(a, c); });
		}
		bool Intersect(const RectF& a, const Polygon& b) { return b.intersects(a); }
		bool Intersect(const RectF& a, const LineString& b) noexcept
		{
			return AnySegment(b, [&](const Vec2 p, const Vec2 q) { return SegmentRect(p, q, a); });
		}

		bool Intersect(const Circle& a, const Circle& b) noexcept
		{
			// Squaring the sum of the radii avoids a root. Touching circles count, and so does one
			// circle inside the other.
			const double r = a.r + b.r;
			return r * r >= (a.center - b.center).lengthSq();
		}
		bool Intersect(const Circle& a, const Triangle& b) noexcept { return CircleTriangle(a, b); }
		bool Intersect(const Circle& a, const Quad& b) noexcept
		{
			return CircleTriangle(a, QuadTriangle0(b)) or CircleTriangle(a, QuadTriangle1(b));
		}
		bool Intersect(const Circle& a, const RoundRect& b) noexcept
		{
			return PiecesMeet(b, [&](const RectF& r) { return RectCircle(r, a); },
			                  [&](const Circle& c) { return Intersect(a, c); });
		}
		bool Intersect(const Circle& a, const Polygon& b) noexcept
		{
			return AgainstPolygon(b, [&](const RectF& r) { return RectCircle(r, a); },
			                      [&](const Triangle& t) { return CircleTriangle(a, t); });
		}
		bool Intersect(const Circle& a, const LineString& b) noexcept
		{
			return AnySegment(b, [&](const Vec2 p, const Vec2 q) { return SegmentCircle(p, q, a); });
		}

		bool Intersect(const Ellipse& a, const Triangle& b) noexcept { return EllipseTriangleMapped(a, b); }
		bool Intersect(const Ellipse& a, const Quad& b) noexcept
		{
			// The same kind of split as for the other quad tests, here written out along the
			// diagonal p1 to p3; each half is mapped separately.
			return EllipseTriangleMapped(a, Triangle{b.p0, b.p1, b.p3}) or
			       EllipseTriangleMapped(a, Triangle{b.p1, b.p2, b.p3});
		}
		bool Intersect(const Ellipse& a, const Polygon& b) noexcept
		{
			return AgainstPolygon(b, [&](const RectF& r) { return RectEllipse(r, a); },
			                      [&](const Triangle& t) { return EllipseTriangleMapped(a, t); });
		}
		bool Intersect(const Ellipse& a, const LineString& b) noexcept
		{
			return AnySegment(b, [&](const Vec2 p, const Vec2 q) { return SegmentEllipse(p, q, a); });
		}

		bool Intersect(const Triangle& a, const Triangle& b) noexcept { return TriangleTriangle(a, b); }
		bool Intersect(const Triangle& a, const Quad& b) noexcept
		{
			return TriangleTriangle(a, QuadTriangle0(b)) or TriangleTriangle(a, QuadTriangle1(b));
		}
		bool Intersect(const Triangle& a, const RoundRect& b) noexcept
		{
			return PiecesMeet(b, [&](const RectF& r) { return RectTriangleTest(r, a); },
			                  [&](const Circle& c) { return CircleTriangle(c, a); });
		}
		bool Intersect(const Triangle& a, const Polygon& b) noexcept
		{
			return AgainstPolygon(b, [&](const RectF& r) { return RectTriangleTest(r, a); },
			                      [&](const Triangle& t) { return TriangleTriangle(a, t); });
		}
		bool Intersect(const Triangle& a, const LineString& b) noexcept
		{
			return AnySegment(b, [&](const Vec2 p, const Vec2 q) { return SegmentTriangle(p, q, a); });
		}

		bool Intersect(const Quad& a, const Quad& b) noexcept
		{
			// Each half of a is passed to the Triangle and Quad overload, which splits b in turn,
			// so up to four triangle pairs are tested.
			return Intersect(QuadTriangle0(a), b) or Intersect(QuadTriangle1(a), b);
		}
		bool Intersect(const Quad& a, const RoundRect& b) noexcept
		{
			return Intersect(QuadTriangle0(a), b) or Intersect(QuadTriangle1(a), b);
		}
		bool Intersect(const Quad& a, const Polygon& b) noexcept
		{
			// Split once outside the lambdas, because both the bounding gate and every polygon
			// triangle use the same two halves.
			const Triangle t0 = QuadTriangle0(a), t1 = QuadTriangle1(a);
			return AgainstPolygon(
			    b, [&](const RectF& r) { return RectTriangleTest(r, t0) or RectTriangleTest(r, t1); },
			    [&](const Triangle& t) { return TriangleTriangle(t0, t) or TriangleTriangle(t1, t); });
		}
		bool Intersect(const Quad& a, const LineString& b) noexcept
		{
			return AnySegment(b, [&](const Vec2 p, const Vec2 q) { return SegmentQuad(p, q, a); });
		}

		bool Intersect(const RoundRect& a, const RoundRect& b) noexcept
		{
			if (not RectsOverlap(RectF{a.x, a.y, a.w, a.h}, RectF{b.x, b.y, b.w, b.h}))
			{
				return false;
			}
			// Only b is broken into pieces here; each piece is tested against the whole of a
			// through the overloads that break up a, so all pairs of pieces are covered.
			const RoundRectParts second{b};
			if (Intersect(second.inner1, a) or Intersect(second.inner2, a))
			{
				return true;
			}
			for (const Circle& c : second.corners)
			{
				if (Intersect(c, a))
				{
					return true;
				}
			}
			return false;
		}
		bool Intersect(const RoundRect& a, const Polygon& b) noexcept
		{
			// The gate is the full rectangle test against the rounded shape, so a polygon whose
			// bounding rectangle only reaches into a cut corner is already rejected.
			return AgainstPolygon(b, [&](const RectF& r) { return Intersect(r, a); },
			                      [&](const Triangle& t) { return Intersect(t, a); });
		}
		bool Intersect(const RoundRect& a, const LineString& b) noexcept
		{
			return AnySegment(b, [&](const Vec2 p, const Vec2 q) { return SegmentRoundRect(p, q, a); });
		}

		bool Intersect(const Polygon& a, const Polygon& b) { return a.intersects(b); }
		bool Intersect(const Polygon& a, const LineString& b)
		{
			return AnySegment(b, [&](const Vec2 p, const Vec2 q) { return a.intersects(Line{p, q}); });
		}

		bool Intersect(const LineString& a, const LineString& b) noexcept
		{
			// Nested use of AnySegment tries segment pairs until the first hit, so the cost grows
			// with the product of the two sizes. A string with fewer than two points never
			// intersects.
			return AnySegment(a, [&](const Vec2 p, const Vec2 q) {
				return AnySegment(b, [&](const Vec2 r, const Vec2 s) { return SegmentsMeet(p, q, r, s); });
			});
		}
	}
}
