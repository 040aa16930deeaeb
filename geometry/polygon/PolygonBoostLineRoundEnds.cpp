// The round-joined, round-ended buffer of a line through Boost.Geometry (PolygonBoost.hpp).
#include "PolygonBoost.hpp"

namespace zlv::detail::polygon_boost
{
	BMultiPolygon RoundEndedBuffer(const BLineString& line, const double distance,
	                               const bg::strategy::buffer::join_round& join, const std::size_t endPoints,
	                               const bg::strategy::buffer::point_circle& point)
	{
		return Buffer(line, distance, join, bg::strategy::buffer::end_round{endPoints}, point);
	}
}
