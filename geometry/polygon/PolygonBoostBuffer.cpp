// The sharp buffers of polygons, quads and triangles through Boost.Geometry (PolygonBoost.hpp).
#include "PolygonBoost.hpp"

namespace zlv
{
	using namespace detail::polygon_boost;

	namespace
	{
		[[nodiscard]] Polygon SharpBuffer(const BPolygon& polygon, const double distance, const double miterLimit)
		{
			return FromSingle(Buffer(polygon, distance, bg::strategy::buffer::join_miter{miterLimit},
			                         bg::strategy::buffer::end_round{4}, bg::strategy::buffer::point_circle{3}),
			                  SkipValidation::No, false);
		}
	}

	Polygon Polygon::calculateBuffer(const double distance) const
	{
		if (distance == 0)
		{
			return *this;
		}
		if (isEmpty())
		{
			return {};
		}
		return SharpBuffer(ToLibrary(*this), distance, 5.0);
	}

	Polygon Quad::calculateBuffer(const double distance) const
	{
		if (distance == 0)
		{
			return CornerPolygon({p0, p1, p2, p3});
		}
		return SharpBuffer(RingPolygon({p0, p1, p2, p3}), distance, 65536.0);
	}

	Polygon Triangle::calculateBuffer(const double distance) const
	{
		if (distance == 0)
		{
			return CornerPolygon({p0, p1, p2});
		}
		return SharpBuffer(RingPolygon({p0, p1, p2}), distance, 65536.0);
	}
}
