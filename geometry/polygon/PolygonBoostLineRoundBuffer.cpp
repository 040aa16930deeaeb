// The round buffers of line strings and splines through Boost.Geometry (PolygonBoost.hpp); the round-ended case
// is in PolygonBoostLineRoundEnds.cpp.
#include <algorithm>
#include "PolygonBoost.hpp"

namespace zlv
{
	using namespace detail::polygon_boost;

	namespace
	{
		[[nodiscard]] Polygon LineRoundBuffer(const LineString& points, const double distance, const int32 quality,
		                                      const bool closing)
		{
			if (points.size() < 2)
			{
				return {};
			}
			// Clamp before the cast: a quality of -1 would otherwise wrap round to a huge unsigned
			// point count.
			const std::size_t q = static_cast<std::size_t>(std::max(quality, 0));
			const BLineString line = ToLineString(points, closing);
			// A closed line has no free ends, so round caps would only bulge over the seam. Two
			// points with closing set do not make a ring and keep round ends, unless both points
			// are equal.
			const bool flatEnds = (closing and (points.size() >= 3)) or (points.front() == points.back());
			const bg::strategy::buffer::join_round join{q};
			// The joins take q as it is, while circles need at least 3 points and end caps 4:
			// quality 2 gives 2, 3 and 4.
			const bg::strategy::buffer::point_circle point{std::max<std::size_t>(q, 3)};
			if (flatEnds)
			{
				Polygon result = FromSingle(Buffer(line, distance, join, bg::strategy::buffer::end_flat{}, point),
				                            SkipValidation::No, true);
				// Only a requested ring is tried again; a line that was already closed by its own
				// points keeps its empty result.
				if (result.isEmpty() and closing and (points.size() >= 3))
				{
					// Round joins over the doubled first segment of a smooth ring can come back self-crossing;
					// the ring closed by its first point alone buffers cleanly.
					BLineString closed(points.begin(), points.end());
					closed.push_back(points[0]);
					result = FromSingle(Buffer(closed, distance, join, bg::strategy::buffer::end_flat{}, point),
					                    SkipValidation::No, true);
				}
				return result;
			}
			return FromSingle(RoundEndedBuffer(line, distance, join, std::max<std::size_t>(q, 4), point),
			                  SkipValidation::No, true);
		}
	}

	Polygon LineString::calculateRoundBuffer(const double distance, const int32 quality) const
	{
		return LineRoundBuffer(*this, distance, quality, false);
	}

	Polygon LineString::calculateRoundBufferClosed(const double distance, const int32 quality) const
	{
		return LineRoundBuffer(*this, distance, quality, true);
	}

	// The first quality sets how finely the curve is sampled, bufferQuality how finely the corners
	// of the sampled line are rounded.
	Polygon Spline2D::calculateRoundBuffer(const double distance, const int32 quality, const int32 bufferQuality) const
	{
		LineString line = asLineString(quality);
		if (isRing())
		{
			if (not line.empty())
			{
				// The closed buffer joins the last point back to the first by itself, so one end
				// of the sampled ring is dropped.
				line.erase(line.begin());
			}
			if (line.empty())
			{
				return {};
			}
			return line.calculateRoundBufferClosed(distance, bufferQuality);
		}
		return line.calculateRoundBuffer(distance, bufferQuality);
	}
}
