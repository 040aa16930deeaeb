// The shared conversions to and from Boost.Geometry's models, the validity codes and the one-result checks that
// every other PolygonBoost*.cpp unit uses (PolygonBoost.hpp says which unit holds what).
#include "PolygonBoost.hpp"
#include <algorithm>
#include <absl/container/flat_hash_set.h>
#include <absl/hash/hash.h>

namespace zlv
{
	namespace detail::polygon_boost
	{
		// Each non-empty ring gets its first point again at the end, so 4 corners become 5
		// entries. The winding is kept as given, which lets validation report a wrong one.
		BPolygon ToLibrary(const Vec2* outer, const size_t count, const Array<Array<Vec2>>& holes)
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

		BPolygon ToLibrary(const Polygon& polygon)
		{
			return ToLibrary(polygon.outer().data(), polygon.outer().size(), polygon.inners());
		}

		Array<Array<Vec2>> HolesOf(const BPolygon& polygon)
		{
			Array<Array<Vec2>> holes;
			holes.reserve(polygon.inners().size());
			for (const auto& inner : polygon.inners())
			{
				holes.push_back(ToOpen(inner));
			}
			return holes;
		}

		namespace
		{
			// Hashes what Vec2Equal compares: the two coordinates by value, so 0 and -0 fall together as they must.
			struct Vec2Hash
			{
				size_t operator()(const Vec2& v) const noexcept { return absl::HashOf(v.x, v.y); }
			};
			struct Vec2Equal
			{
				bool operator()(const Vec2& a, const Vec2& b) const noexcept { return (a.x == b.x) and (a.y == b.y); }
			};

			// Finds repeats anywhere in the ring, not just between neighbours: equal points
			// collapse in the set and leave it smaller than count. The ring must be open, as a
			// closing point would count as a repeat.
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
					// Library codes without a case above end up here.
					default:
						return PolygonValidity::Unknown;
				}
			}

			// The same test as in ToOpen(): true exactly when ToOpen() would drop a point.
			template <class Ring>
			[[nodiscard]] bool IsClosed(const Ring& ring) noexcept
			{
				return (ring.size() >= 3) and (ring.front() == ring.back());
			}
		}

		// The library check reads the closed polygon and the repeat check the open rings, so both
		// forms must describe the same points. The library's code wins when both would fail.
		// Repeats are sought ring by ring, so HasDuplicates() does not see a point shared by two
		// rings.
		PolygonValidity ValidateLibrary(const BPolygon& polygon, const Vec2* outer, const size_t count,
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
				// No line: the answer Unknown is itself the report, and validation runs for every polygon built.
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

		Polygon FromSingle(const BMultiPolygon& result, const SkipValidation skip, const bool dropRepeats)
		{
			// No piece, or several, cannot become one polygon, so the answer is the empty one.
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
				// A closed ring of three entries such as A, B, A opens to two points, which
				// enclose no area.
				if (outer.size() < 3)
				{
					return {};
				}
				Array<Array<Vec2>> holes = HolesOf(piece);
				if (ValidateLibrary(piece, outer.data(), outer.size(), holes) != PolygonValidity::OK)
				{
					return {};
				}
				// The rings have just been validated, so the constructor is told not to do it
				// again.
				return Polygon{outer, std::move(holes), SkipValidation::Yes};
			}
			Array<Vec2> outer = ToOpen(result[0].outer());
			if (dropRepeats)
			{
				Array<Vec2> kept;
				kept.reserve(outer.size());
				for (const Vec2& p : outer)
				{
					// Drops a point only directly after its twin: A, A, B, C becomes A, B, C. The
					// holes are not filtered.
					if (kept.empty() or (kept.back() != p))
					{
						kept.push_back(p);
					}
				}
				outer = std::move(kept);
			}
			// On this path validation is left to the constructor, which turns failing rings into
			// an empty polygon.
			return Polygon{outer, HolesOf(result[0]), skip};
		}

		BPolygon RingPolygon(std::initializer_list<Vec2> corners)
		{
			BPolygon polygon;
			polygon.outer().assign(corners.begin(), corners.end());
			// Closes the ring by reading the first corner again, so the list must not be empty.
			polygon.outer().push_back(*corners.begin());
			// Corners given counter-clockwise on screen still grow outwards.
			bg::correct(polygon);
			return polygon;
		}

		Polygon CornerPolygon(const Array<Vec2>& corners)
		{
			Array<TriangleIndex> indices{{0, 1, 2}};
			if (corners.size() == 4)
			{
				// The quad is cut along the diagonal from corner 1 to corner 3, and both halves
				// keep the same winding. Corners 0 and 2 must not be reflex, or the diagonal would
				// leave the quad.
				indices = {{0, 1, 3}, {3, 1, 2}};
			}
			// The corners are not validated here; with fewer than three the constructor gives the
			// empty polygon.
			return Polygon{corners, std::move(indices), ShapeQuery::BoundingRect(corners), SkipValidation::Yes};
		}
	}

	using namespace detail::polygon_boost;

	PolygonValidity Polygon::Validate(const Vec2* outer, const size_t size, const Array<Array<Vec2>>& holes)
	{
		// Must come before the conversion, which reads the points through this pointer.
		if (outer == nullptr)
		{
			return PolygonValidity::FewPoints;
		}
		return ValidateLibrary(ToLibrary(outer, size, holes), outer, size, holes);
	}
}
