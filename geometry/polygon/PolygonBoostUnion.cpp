// Repair and union through Boost.Geometry (PolygonBoost.hpp). The union of two polygons goes through the union of
// multi-polygons that repair needs anyway (with the same result), so that the library's overlay is built for one pair
// of geometry types less.
#include "PolygonBoost.hpp"
#include "RingRepair.hpp"
#include "zlv/EngineLog.hpp"

namespace zlv
{
	using namespace detail::polygon_boost;

	Array<Polygon> Polygon::Repair(const Array<Vec2>& outer, const Array<Array<Vec2>>& holes)
	{
		Array<Polygon> polygons;
		// Valid input comes back as a single polygon with its rings untouched, and the library is
		// not called.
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
					// Gives every loop the orientation the library expects, so that loops wound
					// either way count as filled area.
					bg::correct(piece);
					// The library appends to its output, so each union is written to a fresh
					// multi-polygon and then moved back.
					BMultiPolygon merged;
					bg::union_(area, piece, merged);
					area = std::move(merged);
				}
				return area;
			};
			const BMultiPolygon outerArea = areaOf(outer);
			// The holes are merged first, so that where two overlap the area is cut once and not
			// filled again.
			BMultiPolygon holeArea;
			for (const auto& hole : holes)
			{
				BMultiPolygon merged;
				bg::union_(holeArea, areaOf(hole), merged);
				holeArea = std::move(merged);
			}
			BMultiPolygon result;
			// Hole area inside the outer ring is cut out, and hole area outside it becomes filled.
			// A 10x10 square with a 4x4 hole half outside gives 92 + 8 = 100.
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
			ZLV_LOG_FAIL(U"❌ Polygon::Repair(): the geometry library failed; no polygons result");
			// A failure part way through may leave some pieces behind; they are dropped so that
			// the result is complete or empty.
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
			const BMultiPolygon first{ToLibrary(*this)};
			const BMultiPolygon second{ToLibrary(other)};
			bg::union_(first, second, result);
		}
		catch (...)
		{
			ZLV_LOG_FAIL(U"❌ Polygon::append(): the geometry library failed; the polygon is unchanged");
			return false;
		}
		// Shapes that lie apart unite into two polygons, which one Polygon cannot hold.
		if (result.size() != 1)
		{
			return false;
		}
		Polygon united = FromSingle(result, SkipValidation::Yes, false);
		if (united.isEmpty())
		{
			return false;
		}
		// The swap comes after every check, so a false return leaves this polygon as it was.
		swap(united);
		return true;
	}
}
