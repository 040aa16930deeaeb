// Everything the polygon code asks of Boost.Geometry lives in this one translation unit: validity codes,
// repair, union, the disjoint/intersects/relate tests, centroid, convex hull, buffers, simplify and densify.
// No Boost exception leaves it: every library call is fenced and failures become the empty result.
#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <absl/container/flat_hash_set.h>
#include <absl/hash/hash.h>
#include "PolygonDetail.hpp"
#include "RingRepair.hpp"
#include "../query/QueryPrimitives.hpp"
#include "zlv/Error.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Spline2D.hpp"

BOOST_GEOMETRY_REGISTER_POINT_2D(zlv::Vec2, double, boost::geometry::cs::cartesian, x, y)

namespace bg = boost::geometry;

namespace zlv
{
	namespace
	{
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

		[[nodiscard]] BPolygon ToLibrary(const Vec2* outer, const size_t count, const Array<Array<Vec2>>& holes)
		{
			BPolygon polygon;
			AssignClosed(polygon.outer(), outer, count);
			polygon.inners().resize(holes.size());
			for (size_t i = 0; i < holes.size(); ++i)
			{
				AssignClosed(polygon.inners()[i], holes[i].data(), holes[i].size());
			}
			return polygon;
		}

		[[nodiscard]] BPolygon ToLibrary(const Polygon& polygon)
		{
			return ToLibrary(polygon.outer().data(), polygon.outer().size(), polygon.inners());
		}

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

		[[nodiscard]] Array<Array<Vec2>> HolesOf(const BPolygon& polygon)
		{
			Array<Array<Vec2>> holes;
			holes.reserve(polygon.inners().size());
			for (const auto& inner : polygon.inners())
			{
				holes.push_back(ToOpen(inner));
			}
			return holes;
		}

		// Hashes what Vec2Equal compares: the two coordinates by value, so 0 and -0 fall together as they must.
		struct Vec2Hash
		{
			size_t operator()(const Vec2& v) const noexcept { return absl::HashOf(v.x, v.y); }
		};
		struct Vec2Equal
		{
			bool operator()(const Vec2& a, const Vec2& b) const noexcept { return (a.x == b.x) and (a.y == b.y); }
		};

		[[nodiscard]] bool HasDuplicates(const Vec2* points, const size_t count)
		{
			absl::flat_hash_set<Vec2, Vec2Hash, Vec2Equal> seen;
			seen.reserve(count);
			for (size_t i = 0; i < count; ++i)
			{
				seen.insert(points[i]);
			}
			return seen.size() < count;
		}

		[[nodiscard]] PolygonValidity FromLibraryCode(const bg::validity_failure_type code) noexcept
		{
			switch (code)
			{
				case bg::no_failure:
					return PolygonValidity::OK;
				case bg::failure_few_points:
					return PolygonValidity::FewPoints;
				case bg::failure_wrong_topological_dimension:
					return PolygonValidity::WrongTopologicalDimension;
				case bg::failure_spikes:
					return PolygonValidity::Spikes;
				case bg::failure_duplicate_points:
					return PolygonValidity::DuplicatePoints;
				case bg::failure_not_closed:
					return PolygonValidity::NotClosed;
				case bg::failure_self_intersections:
					return PolygonValidity::SelfIntersections;
				case bg::failure_wrong_orientation:
					return PolygonValidity::WrongOrientation;
				case bg::failure_interior_rings_outside:
					return PolygonValidity::InteriorRingsOutside;
				case bg::failure_nested_interior_rings:
					return PolygonValidity::NestedInteriorRings;
				case bg::failure_disconnected_interior:
					return PolygonValidity::DisconnectedInterior;
				case bg::failure_intersecting_interiors:
					return PolygonValidity::IntersectingInteriors;
				case bg::failure_wrong_corner_order:
					return PolygonValidity::WrongCornerOrder;
				case bg::failure_invalid_coordinate:
					return PolygonValidity::InvalidCoordinate;
				default:
					return PolygonValidity::Unknown;
			}
		}

		[[nodiscard]] PolygonValidity ValidateLibrary(const BPolygon& polygon, const Vec2* outer, const size_t count,
		                                              const Array<Array<Vec2>>& holes)
		{
			bg::validity_failure_type failure = bg::no_failure;
			try
			{
				if (not bg::is_valid(polygon, failure))
				{
					return FromLibraryCode(failure);
				}
			}
			catch (...)
			{
				return PolygonValidity::Unknown;
			}
			if (HasDuplicates(outer, count))
			{
				return PolygonValidity::DuplicatePoints;
			}
			for (const auto& hole : holes)
			{
				if (HasDuplicates(hole.data(), hole.size()))
				{
					return PolygonValidity::DuplicatePoints;
				}
			}
			return PolygonValidity::OK;
		}

		template <class Ring>
		[[nodiscard]] bool IsClosed(const Ring& ring) noexcept
		{
			return (ring.size() >= 3) and (ring.front() == ring.back());
		}

		// Exactly one library polygon becomes an engine polygon (validated unless told otherwise).
		[[nodiscard]] Polygon FromSingle(const BMultiPolygon& result, const SkipValidation skip, const bool dropRepeats)
		{
			if (result.size() != 1)
			{
				return {};
			}
			const BPolygon& piece = result[0];
			// When every ring of the result comes closed, reopening and closing it again gives back the very same
			// rings, so the result itself is what the validation would be handed: validate it as it stands.
			if ((skip == SkipValidation::No) and (not dropRepeats) and IsClosed(piece.outer()) and
			    std::all_of(piece.inners().begin(), piece.inners().end(), [](const auto& ring) { return IsClosed(ring); }))
			{
				Array<Vec2> outer = ToOpen(piece.outer());
				if (outer.size() < 3)
				{
					return {};
				}
				Array<Array<Vec2>> holes = HolesOf(piece);
				if (ValidateLibrary(piece, outer.data(), outer.size(), holes) != PolygonValidity::OK)
				{
					return {};
				}
				return Polygon{outer, std::move(holes), SkipValidation::Yes};
			}
			Array<Vec2> outer = ToOpen(result[0].outer());
			if (dropRepeats)
			{
				Array<Vec2> kept;
				kept.reserve(outer.size());
				for (const Vec2& p : outer)
				{
					if (kept.empty() or (kept.back() != p))
					{
						kept.push_back(p);
					}
				}
				outer = std::move(kept);
			}
			return Polygon{outer, HolesOf(result[0]), skip};
		}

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

		[[nodiscard]] BPolygon RingPolygon(std::initializer_list<Vec2> corners)
		{
			BPolygon polygon;
			polygon.outer().assign(corners.begin(), corners.end());
			polygon.outer().push_back(*corners.begin());
			// Corners given counter-clockwise on screen still grow outwards.
			bg::correct(polygon);
			return polygon;
		}

		[[nodiscard]] Polygon SharpBuffer(const BPolygon& polygon, const double distance, const double miterLimit)
		{
			return FromSingle(Buffer(polygon, distance, bg::strategy::buffer::join_miter{miterLimit},
			                         bg::strategy::buffer::end_round{4}, bg::strategy::buffer::point_circle{3}),
			                  SkipValidation::No, false);
		}

		[[nodiscard]] Polygon RoundBuffer(const BPolygon& polygon, const double distance)
		{
			return FromSingle(Buffer(polygon, distance, bg::strategy::buffer::join_round_by_divide{4},
			                         bg::strategy::buffer::end_round{4}, bg::strategy::buffer::point_circle{3}),
			                  SkipValidation::No, false);
		}

		[[nodiscard]] BLineString ToLineString(const LineString& points, const bool closing)
		{
			BLineString line(points.begin(), points.end());
			if (closing and (points.size() >= 3))
			{
				line.push_back(points[0]);
				line.push_back(points[1]);
			}
			return line;
		}

		// Douglas-Peucker through the library; a ring is closed first and reopened afterwards.
		[[nodiscard]] Array<Vec2> SimplifyRing(const Array<Vec2>& ring, const double maxDistance)
		{
			BLineString closed(ring.begin(), ring.end());
			closed.push_back(ring.front());
			BLineString out;
			bg::simplify(closed, out, maxDistance);
			Array<Vec2> result(out.begin(), out.end());
			if (result.size() >= 4)
			{
				result.pop_back();
			}
			return result;
		}
	}

	PolygonValidity Polygon::Validate(const Vec2* outer, const size_t size, const Array<Array<Vec2>>& holes)
	{
		if (outer == nullptr)
		{
			return PolygonValidity::FewPoints;
		}
		return ValidateLibrary(ToLibrary(outer, size, holes), outer, size, holes);
	}

	Array<Polygon> Polygon::Repair(const Array<Vec2>& outer, const Array<Array<Vec2>>& holes)
	{
		Array<Polygon> polygons;
		if (Validate(outer.data(), outer.size(), holes) == PolygonValidity::OK)
		{
			polygons.push_back(Polygon{outer, holes, SkipValidation::No});
			return polygons;
		}
		try
		{
			// Each ring's enclosed area, whatever its orientation, self-crossings resolved into simple loops.
			const auto areaOf = [](const Array<Vec2>& ring) {
				BMultiPolygon area;
				for (const Array<Vec2>& loop : detail::SimpleLoops(ring))
				{
					BPolygon piece;
					AssignClosed(piece.outer(), loop.data(), loop.size());
					bg::correct(piece);
					BMultiPolygon merged;
					bg::union_(area, piece, merged);
					area = std::move(merged);
				}
				return area;
			};
			const BMultiPolygon outerArea = areaOf(outer);
			BMultiPolygon holeArea;
			for (const auto& hole : holes)
			{
				BMultiPolygon merged;
				bg::union_(holeArea, areaOf(hole), merged);
				holeArea = std::move(merged);
			}
			BMultiPolygon result;
			bg::sym_difference(outerArea, holeArea, result);
			for (const BPolygon& piece : result)
			{
				const Array<Vec2> ring = ToOpen(piece.outer());
				const Array<Array<Vec2>> pieceHoles = HolesOf(piece);
				if (Validate(ring.data(), ring.size(), pieceHoles) == PolygonValidity::OK)
				{
					polygons.push_back(Polygon{ring, pieceHoles, SkipValidation::No});
				}
			}
		}
		catch (...)
		{
			polygons.clear();
		}
		return polygons;
	}

	bool Polygon::append(const RectF& other)
	{
		if (isEmpty())
		{
			return false;
		}
		return append(Polygon{Array<Vec2>{{other.x, other.y}, {other.x + other.w, other.y},
		                                  {other.x + other.w, other.y + other.h}, {other.x, other.y + other.h}},
		                      {}, SkipValidation::Yes});
	}

	bool Polygon::append(const Polygon& other)
	{
		if (isEmpty() or other.isEmpty())
		{
			return false;
		}
		BMultiPolygon result;
		try
		{
			bg::union_(ToLibrary(*this), ToLibrary(other), result);
		}
		catch (...)
		{
			return false;
		}
		if (result.size() != 1)
		{
			return false;
		}
		Polygon united = FromSingle(result, SkipValidation::Yes, false);
		if (united.isEmpty())
		{
			return false;
		}
		swap(united);
		return true;
	}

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
			return false;
		}
	}

	Vec2 Polygon::centroid() const
	{
		if (isEmpty())
		{
			return Vec2{0, 0};
		}
		BRing ring;
		AssignClosed(ring, outer().data(), outer().size());
		try
		{
			Vec2 c{0, 0};
			bg::centroid(ring, c);
			return c;
		}
		catch (...)
		{
			return outer().front();
		}
	}

	Polygon Polygon::computeConvexHull() const
	{
		if (isEmpty())
		{
			return {};
		}
		BRing ring;
		AssignClosed(ring, outer().data(), outer().size());
		BRing hull;
		try
		{
			bg::convex_hull(ring, hull);
		}
		catch (...)
		{
			return {};
		}
		return Polygon{ToOpen(hull), {}, SkipValidation::No};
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

	Polygon Polygon::simplified(const double maxDistance) const
	{
		if (isEmpty())
		{
			return {};
		}
		if (maxDistance <= 0)
		{
			return *this;
		}
		try
		{
			Array<Array<Vec2>> holes;
			for (const auto& hole : inners())
			{
				holes.push_back(SimplifyRing(hole, maxDistance));
			}
			return Polygon{SimplifyRing(outer(), maxDistance), std::move(holes), SkipValidation::No};
		}
		catch (...)
		{
			return {};
		}
	}

	namespace
	{
		// The corners with the fixed two-triangle split, as the shape's own polygon.
		[[nodiscard]] Polygon CornerPolygon(const Array<Vec2>& corners)
		{
			Array<TriangleIndex> indices{{0, 1, 2}};
			if (corners.size() == 4)
			{
				indices = {{0, 1, 3}, {3, 1, 2}};
			}
			return Polygon{corners, std::move(indices), ShapeQuery::BoundingRect(corners), SkipValidation::Yes};
		}
	}

	Polygon Quad::calculateBuffer(const double distance) const
	{
		if (distance == 0)
		{
			return CornerPolygon({p0, p1, p2, p3});
		}
		return SharpBuffer(RingPolygon({p0, p1, p2, p3}), distance, 65536.0);
	}

	Polygon Quad::calculateRoundBuffer(const double distance) const
	{
		if (distance == 0)
		{
			return CornerPolygon({p0, p1, p2, p3});
		}
		return RoundBuffer(RingPolygon({p0, p1, p2, p3}), distance);
	}

	Polygon Triangle::calculateBuffer(const double distance) const
	{
		if (distance == 0)
		{
			return CornerPolygon({p0, p1, p2});
		}
		return SharpBuffer(RingPolygon({p0, p1, p2}), distance, 65536.0);
	}

	Polygon Triangle::calculateRoundBuffer(const double distance) const
	{
		if (distance == 0)
		{
			return CornerPolygon({p0, p1, p2});
		}
		return RoundBuffer(RingPolygon({p0, p1, p2}), distance);
	}

	namespace
	{
		[[nodiscard]] Polygon LineBuffer(const LineString& points, const double distance, const bool closing)
		{
			if (points.size() < 2)
			{
				return {};
			}
			return FromSingle(Buffer(ToLineString(points, closing), distance, bg::strategy::buffer::join_miter{5.0},
			                         bg::strategy::buffer::end_flat{}, bg::strategy::buffer::point_square{}),
			                  SkipValidation::No, true);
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
			const bg::strategy::buffer::join_round join{q};
			const bg::strategy::buffer::point_circle point{std::max<std::size_t>(q, 3)};
			if (flatEnds)
			{
				Polygon result = FromSingle(Buffer(line, distance, join, bg::strategy::buffer::end_flat{}, point),
				                            SkipValidation::No, true);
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
			return FromSingle(Buffer(line, distance, join, bg::strategy::buffer::end_round{std::max<std::size_t>(q, 4)}, point),
			                  SkipValidation::No, true);
		}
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

	LineString LineString::densified(const double maxDistance, const CloseRing closeRing) const
	{
		if (size() < 2)
		{
			return *this;
		}
		if (not(maxDistance > 0))
		{
			throw Error{U"LineString::densified(): maxDistance must be positive"};
		}
		const bool closing = (closeRing == CloseRing::Yes) and (front() != back());
		BLineString line(begin(), end());
		if (closing)
		{
			line.push_back(front());
		}
		BLineString out;
		try
		{
			bg::densify(line, out, maxDistance);
		}
		catch (...)
		{
			return *this;
		}
		LineString result{Array<Vec2>(out.begin(), out.end())};
		if (closing and (not result.empty()))
		{
			result.pop_back();
		}
		return result;
	}

	LineString LineString::simplified(const double maxDistance, const CloseRing closeRing) const
	{
		if (size() < 2)
		{
			return *this;
		}
		const bool closing = (closeRing == CloseRing::Yes) and (front() != back());
		BLineString line(begin(), end());
		if (closing)
		{
			line.push_back(front());
		}
		BLineString out;
		try
		{
			bg::simplify(line, out, maxDistance);
		}
		catch (...)
		{
			return *this;
		}
		LineString result{Array<Vec2>(out.begin(), out.end())};
		if (closing and (not result.empty()))
		{
			result.pop_back();
		}
		return result;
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
