// The round buffers of polygons, quads and triangles through Boost.Geometry (PolygonBoost.hpp).
#include "PolygonBoost.hpp"

namespace zlv
{
	using namespace detail::polygon_boost;

	namespace
	{
		[[nodiscard]] Polygon RoundBuffer(const BPolygon& polygon, const double distance)
		{
			// The join halves each corner's arc repeatedly, in four levels, instead of taking a
			// point count for a full circle. The library's buffer wants an end strategy too,
			// though polygons have no line ends.
			return FromSingle(Buffer(polygon, distance, bg::strategy::buffer::join_round_by_divide{4},
			                         bg::strategy::buffer::end_round{4}, bg::strategy::buffer::point_circle{3}),
			                  SkipValidation::No, false);
		}
	}

	Polygon Polygon::calculateRoundBuffer(const double distance) const
	{
		// Distance zero returns the shape as it stands, without a trip through the library.
		if (distance == 0)
		{
			return *this;
		}
		if (isEmpty())
		{
			return {};
		}
		return RoundBuffer(ToLibrary(*this), distance);
	}

	Polygon Quad::calculateRoundBuffer(const double distance) const
	{
		if (distance == 0)
		{
			// The corners are kept in their stored order, with no arcs added.
			return CornerPolygon({p0, p1, p2, p3});
		}
		return RoundBuffer(RingPolygon({p0, p1, p2, p3}), distance);
	}

	Polygon Triangle::calculateRoundBuffer(const double distance) const
	{
		if (distance == 0)
		{
			return CornerPolygon({p0, p1, p2});
		}
		return RoundBuffer(RingPolygon({p0, p1, p2}), distance);
	}
}
