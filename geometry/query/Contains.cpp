// Containment, bounding rectangles, ring orientation and rings to polygons.
#include <limits>
#include "QueryPrimitives.hpp"

namespace zlv
{
	using namespace detail::query;

	namespace
	{
		// Stops at the first point that fails the rule. The shapes below pass their corners or
		// extreme points through it.
		template <class Rule>
		[[nodiscard]] bool All(std::initializer_list<Vec2> points, Rule&& rule) noexcept
		{
			return std::all_of(points.begin(), points.end(), rule);
		}

		// Shared edges count as contained: a rectangle at 5 with width 5 fits one from 0 to 10,
		// since 10 >= 10.
		[[nodiscard]] bool RectContainsRect(const RectF& a, const RectF& b) noexcept
		{
			return (b.x >= a.x) and (b.y >= a.y) and (a.x + a.w >= b.x + b.w) and (a.y + a.h >= b.y + b.h);
		}

		// The left and top limits are included, the right and bottom ones are not. With r = 2 and
		// a side from 0 to 10, the centre may lie from 2 up to but not at 8.
		[[nodiscard]] bool RectContainsCircle(const RectF& a, const Circle& c) noexcept
		{
			return (a.x + c.r <= c.x) and (c.x < a.x + a.w - c.r) and (a.y + c.r <= c.y) and (c.y < a.y + a.h - c.r);
		}

		[[nodiscard]] bool RectContainsPolygon(const RectF& a, const Polygon& p) noexcept
		{
			if (p.isEmpty() or (not RectsOverlap(a, p.boundingRect())))
			{
				return false;
			}
			if (RectContainsRect(a, p.boundingRect()))
			{
				return true;
			}
			// The outer ring is enough: a rectangle is convex, so it holds the edges between
			// points it holds, and with them the holes.
			return std::all_of(p.outer().begin(), p.outer().end(), [&](const Vec2& v) { return PointInRect(v, a); });
		}

		// R4's second half: the extreme points inside, then no crossing of the outlines.
		[[nodiscard]] bool EllipseInside(const Ellipse& container, const Ellipse& shape)
		{
			// The four tips are a cheap first test but not proof, since the outline between two
			// tips can still bulge out of a flatter container.
			if (not All({{shape.x, shape.y - shape.b}, {shape.x, shape.y + shape.b}, {shape.x - shape.a, shape.y},
			             {shape.x + shape.a, shape.y}},
			            [&](const Vec2& v) { return PointInEllipse(v, container); }))
			{
				return false;
			}
			const auto hit = ShapeQuery::IntersectAt(container, shape);
			// A result without a value counts as not contained; only an existing, empty list of
			// meeting points passes.
			return hit and hit->empty();
		}
	}

	namespace ShapeQuery
	{
		RectF BoundingRect(const Array<Vec2>& points) noexcept { return BoundingRect(points.data(), points.size()); }

		// No points give an empty rectangle at the origin, and a single point gives one of zero
		// size at that point.
		RectF BoundingRect(const Vec2* points, const size_t count) noexcept
		{
			if ((points == nullptr) or (count == 0))
			{
				return RectF{0, 0, 0, 0};
			}
			double minX = points[0].x, minY = points[0].y, maxX = minX, maxY = minY;
			for (size_t i = 1; i < count; ++i)
			{
				minX = std::min(minX, points[i].x);
				minY = std::min(minY, points[i].y);
				maxX = std::max(maxX, points[i].x);
				maxY = std::max(maxY, points[i].y);
			}
			return RectF{minX, minY, maxX - minX, maxY - minY};
		}

		bool IsClockwise(const Array<Vec2>& points) noexcept { return IsClockwise(points.data(), points.size()); }

		// The sum is twice the signed area, negative for (0,0), (1,0), (1,1), which turns
		// clockwise with y pointing down. Rings without area or with fewer than three points are
		// not clockwise.
		bool IsClockwise(const Vec2* points, const size_t count) noexcept
		{
			if ((points == nullptr) or (count < 3))
			{
				return false;
			}
			double s = 0;
			for (size_t i = 0; i + 1 < count; ++i)
			{
				s += (points[i + 1].x - points[i].x) * (points[i].y + points[i + 1].y);
			}
			// The loop stops before the edge from the last point to the first, which is added
			// here.
			s += (points[0].x - points[count - 1].x) * (points[count - 1].y + points[0].y);
			return s < 0;
		}

		// Clockwise rings become polygons, and other rings that have points become holes. Holes
		// are placed after the outer rings are known, so the order of the input rings does not
		// matter for that.
		Array<Polygon> ToPolygons(const Array<Array<Vec2>>& rings)
		{
			Array<Polygon> result;
			Array<Polygon> outers;
			// Points into rings, which must stay unchanged until the holes have been placed.
			Array<const Array<Vec2>*> holes;
			for (const auto& ring : rings)
			{
				if (IsClockwise(ring))
				{
					for (Polygon& polygon : Polygon::Repair(ring, {}))
					{
						// Both arrays grow together, so index k means the same polygon in each.
						// The copy leaves out the holes, so placing a hole does not depend on
						// holes added before it. It must be made before the polygon is moved from.
						outers.push_back(Polygon{polygon.outer(), {}, SkipValidation::Yes});
						result.push_back(std::move(polygon));
					}
				}
				else if (not ring.empty())
				{
					// A ring without points has no first point to place it by.
					holes.push_back(&ring);
				}
			}
			for (const Array<Vec2>* hole : holes)
			{
				// The first point alone decides where the whole hole goes.
				const Vec2 h = hole->front();
				size_t best = outers.size();
				double bestDistance = std::numeric_limits<double>::infinity();
				for (size_t k = 0; k < outers.size(); ++k)
				{
					if (not PointInPolygon(h, outers[k]))
					{
						continue;
					}
					// With nested outer rings several can contain the point, and the one with the
					// nearest edge wins. For squares from 0 to 10 and from 4 to 6 and the point
					// (5,5), the distances are 5 and 1, so the inner square gets the hole.
					const auto& ring = outers[k].outer();
					double d = std::numeric_limits<double>::infinity();
					for (size_t i = 0; i < ring.size(); ++i)
					{
						d = std::min(d, Distance(h, ring[i], ring[(i + 1) % ring.size()]));
					}
					// The first match is taken whatever its distance, and a tie keeps the earlier
					// polygon.
					if ((best == outers.size()) or (d < bestDistance))
					{
						best = k;
						bestDistance = d;
					}
				}
				// A hole whose first point lies in no outer ring is left out.
				if (best < outers.size())
				{
					(void)result[best].addHole(*hole);
				}
			}
			return result;
		}

		// The integer rectangle overloads convert to RectF first, so both kinds follow the same
		// border rules.
		bool Contains(const Rect& a, const Vec2& b) noexcept { return PointInRect(b, ToRectF(a)); }
		bool Contains(const Rect& a, const Line& b) noexcept { return Contains(ToRectF(a), b); }
		bool Contains(const Rect& a, const Triangle& b) noexcept { return Contains(ToRectF(a), b); }
		bool Contains(const Rect& a, const Quad& b) noexcept { return Contains(ToRectF(a), b); }
		bool Contains(const Rect& a, const Rect& b) noexcept { return RectContainsRect(ToRectF(a), ToRectF(b)); }
		bool Contains(const Rect& a, const RectF& b) noexcept { return RectContainsRect(ToRectF(a), b); }
		bool Contains(const Rect& a, const RoundRect& b) noexcept { return Contains(ToRectF(a), b); }
		bool Contains(const Rect& a, const Circle& b) noexcept { return RectContainsCircle(ToRectF(a), b); }
		bool Contains(const Rect& a, const Ellipse& b) noexcept { return Contains(ToRectF(a), b); }
		bool Contains(const Rect& a, const LineString& b) noexcept { return Contains(ToRectF(a), b); }
		bool Contains(const Rect& a, const Polygon& b) noexcept { return RectContainsPolygon(ToRectF(a), b); }

		bool Contains(const RectF& a, const Vec2& b) noexcept { return PointInRect(b, a); }
		// Both ends are enough because a rectangle is convex. The same reasoning carries the
		// corner tests for the convex shapes below.
		bool Contains(const RectF& a, const Line& b) noexcept { return PointInRect(b.begin, a) and PointInRect(b.end, a); }
		bool Contains(const RectF& a, const Triangle& b) noexcept
		{
			return All({b.p0, b.p1, b.p2}, [&](const Vec2& v) { return PointInRect(v, a); });
		}
		bool Contains(const RectF& a, const Quad& b) noexcept
		{
			return All({b.p0, b.p1, b.p2, b.p3}, [&](const Vec2& v) { return PointInRect(v, a); });
		}
		bool Contains(const RectF& a, const Rect& b) noexcept { return RectContainsRect(a, ToRectF(b)); }
		bool Contains(const RectF& a, const RectF& b) noexcept { return RectContainsRect(a, b); }
		// Rounded corners do not change the extent, so the plain box gives the exact answer.
		bool Contains(const RectF& a, const RoundRect& b) noexcept { return RectContainsRect(a, RectF{b.x, b.y, b.w, b.h}); }
		bool Contains(const RectF& a, const Circle& b) noexcept { return RectContainsCircle(a, b); }
		bool Contains(const RectF& a, const Ellipse& b) noexcept
		{
			// Tests the ellipse's bounding box, so touching the right or bottom edge is accepted
			// here, while a circle touching there is not.
			return RectContainsRect(a, RectF{b.x - b.a, b.y - b.b, b.a * 2, b.b * 2});
		}
		bool Contains(const RectF& a, const LineString& b) noexcept
		{
			// A line string without points counts as contained here; the circle overload answers
			// false for it.
			return std::all_of(b.begin(), b.end(), [&](const Vec2& v) { return PointInRect(v, a); });
		}
		bool Contains(const RectF& a, const Polygon& b) noexcept { return RectContainsPolygon(a, b); }

		bool Contains(const Circle& a, const Vec2& b) noexcept { return PointInCircle(b, a); }
		bool Contains(const Circle& a, const Circle& b) noexcept
		{
			const double d = a.r - b.r;
			// Comparing squares avoids a root but loses the sign of d, so the radii are compared
			// first. With radii 1 and 5 around one centre, 16 >= 0 would pass otherwise. Touching
			// from inside counts as contained.
			return (b.r <= a.r) and (d * d >= (a.center - b.center).lengthSq());
		}
		bool Contains(const Circle& a, const Line& b) noexcept { return PointInCircle(b.begin, a) and PointInCircle(b.end, a); }
		bool Contains(const Circle& a, const Triangle& b) noexcept
		{
			return All({b.p0, b.p1, b.p2}, [&](const Vec2& v) { return PointInCircle(v, a); });
		}
		bool Contains(const Circle& a, const Quad& b) noexcept
		{
			return All({b.p0, b.p1, b.p2, b.p3}, [&](const Vec2& v) { return PointInCircle(v, a); });
		}
		bool Contains(const Circle& a, const Rect& b) noexcept { return Contains(a, ToRectF(b)); }
		bool Contains(const Circle& a, const RectF& b) noexcept
		{
			return All({{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}},
			           [&](const Vec2& v) { return PointInCircle(v, a); });
		}
		// The circle becomes an ellipse with equal axes, so it shares the test of tips and
		// outlines.
		bool Contains(const Circle& a, const Ellipse& b) { return EllipseInside(Ellipse{a.center, a.r, a.r}, b); }
		bool Contains(const Circle& a, const LineString& b) noexcept
		{
			return (not b.empty()) and std::all_of(b.begin(), b.end(), [&](const Vec2& v) { return PointInCircle(v, a); });
		}
		bool Contains(const Circle& a, const Polygon& b) noexcept
		{
			// An empty polygon is never contained, and one whose box misses the circle needs no
			// look at its points.
			if (b.isEmpty() or (not RectCircle(b.boundingRect(), a)))
			{
				return false;
			}
			const RectF& r = b.boundingRect();
			// If the circle holds the corners of the box, it holds the polygon. Failing this
			// proves nothing: a diamond with tips 1 from the centre fits a radius of 1.2, though
			// its box corners are about 1.41 away. The outer points then decide.
			if (All({{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}},
			        [&](const Vec2& v) { return PointInCircle(v, a); }))
			{
				return true;
			}
			return std::all_of(b.outer().begin(), b.outer().end(), [&](const Vec2& v) { return PointInCircle(v, a); });
		}

		bool Contains(const Ellipse& a, const Vec2& b) noexcept { return PointInEllipse(b, a); }
		bool Contains(const Ellipse& a, const Line& b) noexcept
		{
			return PointInEllipse(b.begin, a) and PointInEllipse(b.end, a);
		}
		bool Contains(const Ellipse& a, const Triangle& b) noexcept
		{
			return All({b.p0, b.p1, b.p2}, [&](const Vec2& v) { return PointInEllipse(v, a); });
		}
		bool Contains(const Ellipse& a, const Quad& b) noexcept
		{
			return All({b.p0, b.p1, b.p2, b.p3}, [&](const Vec2& v) { return PointInEllipse(v, a); });
		}
		bool Contains(const Ellipse& a, const Rect& b) noexcept { return Contains(a, ToRectF(b)); }
		bool Contains(const Ellipse& a, const RectF& b) noexcept
		{
			return All({{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}},
			           [&](const Vec2& v) { return PointInEllipse(v, a); });
		}
		bool Contains(const Ellipse& a, const Circle& b)
		{
			// An ellipse with a zero axis has no area and contains nothing, so the answer comes
			// before the outlines are compared.
			if ((a.a == 0) or (a.b == 0))
			{
				return false;
			}
			const Ellipse shape{b.center, b.r, b.r};
			// Same two steps as EllipseInside: the circle's four extreme points first, then no
			// meeting of the outlines.
			if (not All({{shape.x, shape.y - shape.b}, {shape.x, shape.y + shape.b}, {shape.x - shape.a, shape.y},
			             {shape.x + shape.a, shape.y}},
			            [&](const Vec2& v) { return PointInEllipse(v, a); }))
			{
				return false;
			}
			const auto hit = IntersectAt(shape, a);
			return hit and hit->empty();
		}
		bool Contains(const Ellipse& a, const Ellipse& b)
		{
			if ((a.a == 0) or (a.b == 0))
			{
				return false;
			}
			return EllipseInside(a, b);
		}

		bool Contains(const Triangle& a, const Vec2& b) noexcept { return PointInTriangle(b, a); }
		bool Contains(const Triangle& a, const Line& b) noexcept
		{
			return PointInTriangle(b.begin, a) and PointInTriangle(b.end, a);
		}
		bool Contains(const Triangle& a, const Triangle& b) noexcept
		{
			return All({b.p0, b.p1, b.p2}, [&](const Vec2& v) { return PointInTriangle(v, a); });
		}
		bool Contains(const Triangle& a, const Quad& b) noexcept
		{
			return All({b.p0, b.p1, b.p2, b.p3}, [&](const Vec2& v) { return PointInTriangle(v, a); });
		}
		bool Contains(const Triangle& a, const Rect& b) noexcept { return Contains(a, ToRectF(b)); }
		bool Contains(const Triangle& a, const RectF& b) noexcept
		{
			return All({{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}},
			           [&](const Vec2& v) { return PointInTriangle(v, a); });
		}

		bool Contains(const Quad& a, const Vec2& b) noexcept { return PointInQuad(b, a); }
		// Testing the two ends settles the whole segment as long as the quad is convex; the corner
		// tests below rest on the same condition.
		bool Contains(const Quad& a, const Line& b) noexcept { return PointInQuad(b.begin, a) and PointInQuad(b.end, a); }
		bool Contains(const Quad& a, const Triangle& b) noexcept
		{
			return All({b.p0, b.p1, b.p2}, [&](const Vec2& v) { return PointInQuad(v, a); });
		}
		bool Contains(const Quad& a, const Quad& b) noexcept
		{
			return All({b.p0, b.p1, b.p2, b.p3}, [&](const Vec2& v) { return PointInQuad(v, a); });
		}
		bool Contains(const Quad& a, const Rect& b) noexcept { return Contains(a, ToRectF(b)); }
		bool Contains(const Quad& a, const RectF& b) noexcept
		{
			return All({{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}},
			           [&](const Vec2& v) { return PointInQuad(v, a); });
		}

		bool Contains(const Polygon& a, const Vec2& b) noexcept { return PointInPolygon(b, a); }
		bool Contains(const Polygon& a, const Circle& b) noexcept
		{
			// The cheap box test comes first. The centre must then lie in the polygon, which also
			// rules out a circle lying wholly outside that meets no edge.
			if (a.isEmpty() or (not RectCircle(a.boundingRect(), b)) or (not PointInPolygon(b.center, a)))
			{
				return false;
			}
			// Tells whether any edge of the ring meets the circle, the closing edge included
			// through the modulo.
			const auto ringMeets = [&](const Array<Vec2>& ring) {
				for (size_t i = 0; i < ring.size(); ++i)
				{
					if (SegmentCircle(ring[i], ring[(i + 1) % ring.size()], b))
					{
						return true;
					}
				}
				return false;
			};
			if (ringMeets(a.outer()))
			{
				return false;
			}
			// The inner rings need the same test, since a hole can reach into the circle even when
			// the centre lies outside that hole.
			return std::none_of(a.inners().begin(), a.inners().end(), ringMeets);
		}
	}
}
