// The sharp buffers of line strings through Boost.Geometry (PolygonBoost.hpp).
#include "PolygonBoost.hpp"

namespace zlv
{
	using namespace detail::polygon_boost;

	namespace
	{
		[[nodiscard]] Polygon LineBuffer(const LineString& points, const double distance, const bool closing)
		{
			// A buffer needs at least one segment, so empty and single-point lines give an empty
			// polygon.
			if (points.size() < 2)
			{
				return {};
			}
			// The mitre limit is a multiple of the distance: with distance 2 a sharp corner
			// reaches at most 10 from its vertex.
			return FromSingle(Buffer(ToLineString(points, closing), distance, bg::strategy::buffer::join_miter{5.0},
			                         bg::strategy::buffer::end_flat{}, bg::strategy::buffer::point_square{}),
			                  SkipValidation::No, true);
		}
	}

	// The quality argument is ignored, since mitred joins and flat ends contain no arcs.
	Polygon LineString::calculateBuffer(const double distance, int32) const { return LineBuffer(*this, distance, false); }

	Polygon LineString::calculateBufferClosed(const double distance, int32) const
	{
		return LineBuffer(*this, distance, true);
	}
}
