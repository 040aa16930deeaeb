// The buffers of polygons, quads, triangles, line strings and splines through Boost.Geometry (PolygonBoost.hpp). They
// all go through one build of the library's buffer per kind of geometry, with the join, the ends and the point shape
// chosen at run time: the library's buffer is by far the heaviest part of compiling them, and is built once here.
#include <algorithm>
#include "PolygonBoost.hpp"

namespace zlv
{
	using namespace detail::polygon_boost;

	namespace
	{
		using PolygonJoin = EitherStrategy<bg::strategy::buffer::join_miter, bg::strategy::buffer::join_round_by_divide>;

		[[nodiscard]] Polygon PolygonBuffer(const BPolygon& polygon, const double distance, const PolygonJoin& join)
		{
			return FromSingle(Buffer(polygon, distance, join, bg::strategy::buffer::end_round{4},
			                         bg::strategy::buffer::point_circle{3}),
			                  SkipValidation::No, false);
		}

		[[nodiscard]] Polygon SharpBuffer(const BPolygon& polygon, const double distance, const double miterLimit)
		{
			return PolygonBuffer(polygon, distance, bg::strategy::buffer::join_miter{miterLimit});
		}

		[[nodiscard]] Polygon RoundBuffer(const BPolygon& polygon, const double distance)
		{
			return PolygonBuffer(polygon, distance, bg::strategy::buffer::join_round_by_divide{4});
		}

		using LineJoin = EitherStrategy<bg::strategy::buffer::join_miter, bg::strategy::buffer::join_round>;
		using LineEnd = EitherStrategy<bg::strategy::buffer::end_flat, bg::strategy::buffer::end_round>;
		using LinePoint = EitherStrategy<bg::strategy::buffer::point_square, bg::strategy::buffer::point_circle>;

		[[nodiscard]] Polygon FromLine(const BLineString& line, const double distance, const LineJoin& join,
		                               const LineEnd& end, const LinePoint& point)
		{
			return FromSingle(Buffer(line, distance, join, end, point), SkipValidation::No, true);
		}

		[[nodiscard]] Polygon LineBuffer(const LineString& points, const double distance, const bool closing)
		{
			if (points.size() < 2)
			{
				return {};
			}
			return FromLine(ToLineString(points, closing), distance, bg::strategy::buffer::join_miter{5.0},
			                bg::strategy::buffer::end_flat{}, bg::strategy::buffer::point_square{});
		}

		[[nodiscard]] Polygon LineRoundBuffer(const LineString& points, const double distance, const int32 quality,
		                                      const bool closing)
		{
			if (points.size() < 2)
			{
				return {};
			}
			const std::size_t q = static_cast<std::size_t>(std::max(quality, 0));
			const BLineString line = ToLineString(points, closing);
			const bool flatEnds = (closing and (points.size() >= 3)) or (points.front() == points.back());
			const LineJoin join{bg::strategy::buffer::join_round{q}};
			const LinePoint point{bg::strategy::buffer::point_circle{std::max<std::size_t>(q, 3)}};
			if (flatEnds)
			{
				const LineEnd flat{bg::strategy::buffer::end_flat{}};
				Polygon result = FromLine(line, distance, join, flat, point);
				if (closing and (points.size() >= 3) and (not result.isEmpty()) and (result.num_holes() == 0) and
				    (LineBuffer(points, distance, true).num_holes() != 0))
				{
					// Round joins over the doubled first segment can come back as the filled outline, the hole lost.
					// Round joins cover less than mitred ones, so where the sharp band keeps a hole the round band
					// has one too: the same ring started at a later point describes the same band.
					for (size_t start = 1; start < points.size(); ++start)
					{
						LineString rotated(points.begin() + start, points.end());
						rotated.insert(rotated.end(), points.begin(), points.begin() + start);
						Polygon retry = FromLine(ToLineString(rotated, true), distance, join, flat, point);
						if (retry.num_holes() != 0)
						{
							result = std::move(retry);
							break;
						}
					}
				}
				if (result.isEmpty() and closing and (points.size() >= 3))
				{
					// Round joins over the doubled first segment of a smooth ring can come back self-crossing;
					// the ring closed by its first point alone buffers cleanly.
					BLineString closed(points.begin(), points.end());
					closed.push_back(points[0]);
					result = FromLine(closed, distance, join, flat, point);
				}
				return result;
			}
			return FromLine(line, distance, join, bg::strategy::buffer::end_round{std::max<std::size_t>(q, 4)}, point);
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

	Polygon Polygon::calculateRoundBuffer(const double distance) const
	{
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

	Polygon LineString::calculateBuffer(const double distance, int32) const { return LineBuffer(*this, distance, false); }

	Polygon LineString::calculateBufferClosed(const double distance, int32) const
	{
		return LineBuffer(*this, distance, true);
	}

	Polygon LineString::calculateRoundBuffer(const double distance, const int32 quality) const
	{
		return LineRoundBuffer(*this, distance, quality, false);
	}

	Polygon LineString::calculateRoundBufferClosed(const double distance, const int32 quality) const
	{
		return LineRoundBuffer(*this, distance, quality, true);
	}

	Polygon Spline2D::calculateRoundBuffer(const double distance, const int32 quality, const int32 bufferQuality) const
	{
		LineString line = asLineString(quality);
		if (isRing())
		{
			if (not line.empty())
			{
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
