#pragma once
// The polygon code's bridge to Boost.Geometry, shared by the PolygonBoost*.cpp units: validity codes and the shared
// conversions (PolygonBoost.cpp), repair and union (PolygonBoostUnion.cpp), the disjoint/intersects/relate tests
// (PolygonBoostRelate.cpp), the polygon, shape, line and spline buffers (PolygonBoostBuffer.cpp), and centroid,
// convex hull, simplify and densify (PolygonBoostMisc.cpp). Each of the library's heavy algorithms is instantiated
// in one unit only, so that no unit takes long to compile.
// No Boost exception leaves these units: every library call is fenced and failures become the empty result.
// GCC's flow analysis, at -O1 with ThreadSanitizer's instrumentation, takes a member of Boost's rescale policy for
// uninitialised where Boost always sets it first; the warning is about Boost's own code, so it is off for its headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#pragma GCC diagnostic pop
#include <initializer_list>
#include <cstddef>
#include <utility>
#include "zlv/Array.hpp"
#include "zlv/LineString.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Polygon.hpp"

BOOST_GEOMETRY_REGISTER_POINT_2D(zlv::Vec2, double, boost::geometry::cs::cartesian, x, y)

namespace zlv::detail::polygon_boost
{
	namespace bg = boost::geometry;

	// The engine's outer rings run clockwise on screen, which is counter-clockwise for the library (y up).
	using BRing = bg::model::ring<Vec2, false, true>;
	using BPolygon = bg::model::polygon<Vec2, false, true>;
	using BMultiPolygon = bg::model::multi_polygon<BPolygon>;
	using BLineString = bg::model::linestring<Vec2>;
	using BBox = bg::model::box<Vec2>;

	// A closed library ring from an open engine ring.
	template <class Ring>
	void AssignClosed(Ring& ring, const Vec2* points, const size_t count)
	{
		ring.assign(points, points + count);
		if (count > 0)
		{
			ring.push_back(points[0]);
		}
	}

	[[nodiscard]] BPolygon ToLibrary(const Vec2* outer, size_t count, const Array<Array<Vec2>>& holes);

	[[nodiscard]] BPolygon ToLibrary(const Polygon& polygon);

	// An open engine ring from a library ring (the closing point dropped).
	template <class Ring>
	[[nodiscard]] Array<Vec2> ToOpen(const Ring& ring)
	{
		Array<Vec2> points(ring.begin(), ring.end());
		if ((points.size() >= 3) and (points.front() == points.back()))
		{
			points.pop_back();
		}
		return points;
	}

	[[nodiscard]] Array<Array<Vec2>> HolesOf(const BPolygon& polygon);

	// The library's validity code, then repeated points (which the library lets pass).
	[[nodiscard]] PolygonValidity ValidateLibrary(const BPolygon& polygon, const Vec2* outer, size_t count,
	                                              const Array<Array<Vec2>>& holes);

	// Exactly one library polygon becomes an engine polygon (validated unless told otherwise).
	[[nodiscard]] Polygon FromSingle(const BMultiPolygon& result, SkipValidation skip, bool dropRepeats);

	// A closed, correctly oriented library polygon from three or four corners in either order.
	[[nodiscard]] BPolygon RingPolygon(std::initializer_list<Vec2> corners);

	// A library line string from an engine one; a closed ring repeats its first two points, so that the first
	// corner is joined like every other.
	[[nodiscard]] inline BLineString ToLineString(const LineString& points, const bool closing)
	{
		BLineString line(points.begin(), points.end());
		if (closing and (points.size() >= 3))
		{
			line.push_back(points[0]);
			line.push_back(points[1]);
		}
		return line;
	}

	// The corners of a quad or a triangle with the fixed two-triangle split, as the shape's own polygon.
	[[nodiscard]] Polygon CornerPolygon(const Array<Vec2>& corners);

	// One of two library buffer strategies (joins, ends or point shapes), chosen at run time: each call goes to the
	// one held, with the same arguments. The buffer algorithm is then built once per kind of geometry rather than
	// once per combination of strategies, and every result is the one the held strategy gives by itself.
	template <class First, class Second>
	class EitherStrategy
	{
	public:
		EitherStrategy(const First& first) : m_useSecond{false}, m_first{first} {}

		EitherStrategy(const Second& second) : m_useSecond{true}, m_second{second} {}

		template <class... Args>
		decltype(auto) apply(Args&&... args) const
		{
			return m_useSecond ? m_second.apply(std::forward<Args>(args)...) : m_first.apply(std::forward<Args>(args)...);
		}

		template <class Numeric>
		[[nodiscard]] Numeric max_distance(const Numeric& distance) const
		{
			return m_useSecond ? m_second.max_distance(distance) : m_first.max_distance(distance);
		}

		// Ends only: whether the end is flat.
		[[nodiscard]] bg::strategy::buffer::piece_type get_piece_type() const
		{
			return m_useSecond ? m_second.get_piece_type() : m_first.get_piece_type();
		}

	private:
		bool m_useSecond;
		First m_first{};
		Second m_second{};
	};

	template <class Geometry, class Join, class End, class PointStrategy>
	[[nodiscard]] BMultiPolygon Buffer(const Geometry& geometry, const double distance, const Join& join,
	                                   const End& end, const PointStrategy& point)
	{
		BMultiPolygon result;
		try
		{
			bg::buffer(geometry, result, bg::strategy::buffer::distance_symmetric<double>{distance},
			           bg::strategy::buffer::side_straight{}, join, end, point);
		}
		catch (...)
		{
			result.clear();
		}
		return result;
	}
}
