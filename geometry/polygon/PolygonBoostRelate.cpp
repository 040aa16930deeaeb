// The disjoint, intersects and relate tests through Boost.Geometry (PolygonBoost.hpp).
#include <string>
#include "PolygonBoost.hpp"
#include "../query/QueryPrimitives.hpp"

namespace zlv
{
	using namespace detail::polygon_boost;

	bool Polygon::intersects(const RectF& rect) const
	{
		if (isEmpty() or (not detail::query::RectsOverlap(rect, boundingRect())))
		{
			return false;
		}
		try
		{
			return not bg::disjoint(ToLibrary(*this), BBox{Vec2{rect.x, rect.y}, Vec2{rect.x + rect.w, rect.y + rect.h}});
		}
		catch (...)
		{
			// No line: a containment query that programs ask every frame (mouse-over tests) would repeat it each
			// frame; geometry the library cannot relate counts as apart.
			return false;
		}
	}

	bool Polygon::intersects(const Polygon& other) const
	{
		if (isEmpty() or other.isEmpty() or (not detail::query::RectsOverlap(boundingRect(), other.boundingRect())))
		{
			return false;
		}
		try
		{
			return bg::intersects(ToLibrary(*this), ToLibrary(other));
		}
		catch (...)
		{
			// No line, as for the rectangle: a per-frame query.
			return false;
		}
	}

	namespace
	{
		// T*F**F***: the shape lies within the container and shares some interior with it.
		template <class Shape>
		[[nodiscard]] bool WithinByRelation(const Polygon& container, const Shape& shape)
		{
			try
			{
				const auto matrix = bg::relation(shape, ToLibrary(container));
				const std::string m = matrix.str();
				return (m.size() == 9) and (m[0] != 'F') and (m[2] == 'F') and (m[5] == 'F');
			}
			catch (...)
			{
				// No line, as for intersects: a per-frame query whose answer is false for what cannot be related.
				return false;
			}
		}
	}

	namespace ShapeQuery
	{
		bool Contains(const Polygon& a, const Triangle& b)
		{
			if (a.isEmpty() or (not Intersect(a.boundingRect(), b)))
			{
				return false;
			}
			BPolygon shape = RingPolygon({b.p0, b.p1, b.p2});
			bg::correct(shape);
			return WithinByRelation(a, shape);
		}

		bool Contains(const Polygon& a, const Quad& b)
		{
			if (a.isEmpty() or (not Intersect(a.boundingRect(), b)))
			{
				return false;
			}
			BPolygon shape = RingPolygon({b.p0, b.p1, b.p2, b.p3});
			bg::correct(shape);
			return WithinByRelation(a, shape);
		}

		bool Contains(const Polygon& a, const Rect& b) { return Contains(a, detail::query::ToRectF(b)); }

		bool Contains(const Polygon& a, const RectF& b)
		{
			if (a.isEmpty())
			{
				return false;
			}
			BPolygon shape = RingPolygon({{b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}});
			bg::correct(shape);
			return WithinByRelation(a, shape);
		}

		bool Contains(const Polygon& a, const Polygon& b)
		{
			if (a.isEmpty() or b.isEmpty() or (not detail::query::RectsOverlap(a.boundingRect(), b.boundingRect())))
			{
				return false;
			}
			return WithinByRelation(a, ToLibrary(b));
		}
	}
}
