// Centroid, convex hull, simplify and densify through Boost.Geometry (PolygonBoost.hpp).
#include "PolygonBoost.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"

namespace zlv
{
	using namespace detail::polygon_boost;

	namespace
	{
		// Douglas-Peucker through the library; a ring is closed first and reopened afterwards.
		[[nodiscard]] Array<Vec2> SimplifyRing(const Array<Vec2>& ring, const double maxDistance)
		{
			BLineString closed(ring.begin(), ring.end());
			// The ring must not be empty here. Its first vertex becomes both ends of the line, and
			// Douglas-Peucker keeps end points, so that vertex survives.
			closed.push_back(ring.front());
			BLineString out;
			bg::simplify(closed, out, maxDistance);
			Array<Vec2> result(out.begin(), out.end());
			// A closed triangle has four points, so the closing point is dropped only if three
			// corners remain. A shorter result is passed on as it is, for the validation in
			// Polygon::simplified() to judge.
			if (result.size() >= 4)
			{
				result.pop_back();
			}
			return result;
		}
	}

	Vec2 Polygon::centroid() const
	{
		if (isEmpty())
		{
			return Vec2{0, 0};
		}
		// Only the outer ring is measured, so holes do not shift the centroid.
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
			ZLV_LOG_FAIL(U"❌ Polygon::centroid(): the geometry library failed; the first vertex stands in");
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
			ZLV_LOG_FAIL(U"❌ Polygon::computeConvexHull(): the geometry library failed; the result is empty");
			return {};
		}
		return Polygon{ToOpen(hull), {}, SkipValidation::No};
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
			// Each ring is simplified without regard to the others, so a shortened outer ring may
			// cut across a hole. That is why the result is validated.
			Array<Array<Vec2>> holes;
			for (const auto& hole : inners())
			{
				holes.push_back(SimplifyRing(hole, maxDistance));
			}
			return Polygon{SimplifyRing(outer(), maxDistance), std::move(holes), SkipValidation::No};
		}
		catch (...)
		{
			ZLV_LOG_FAIL(U"❌ Polygon::simplified(): the geometry library failed; the result is empty");
			return {};
		}
	}

	LineString LineString::densified(const double maxDistance, const CloseRing closeRing) const
	{
		if (size() < 2)
		{
			return *this;
		}
		// The negated test also catches NaN. It stands outside the try block so that the caller
		// gets the error.
		if (not(maxDistance > 0))
		{
			throw Error{U"LineString::densified(): maxDistance must be positive"};
		}
		// A line whose ends already meet is not closed again, and keeps its last point.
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
			ZLV_LOG_FAIL(U"❌ LineString::densified(): the geometry library failed; the line is returned unchanged");
			return *this;
		}
		LineString result{Array<Vec2>(out.begin(), out.end())};
		if (closing and (not result.empty()))
		{
			// Removes the point added above: a square of side 3 with maxDistance 2 goes from 4
			// points to 5, then 9, and returns 8.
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
		// Closing lets the segment from the last point to the first take part in the
		// simplification.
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
			ZLV_LOG_FAIL(U"❌ LineString::simplified(): the geometry library failed; the line is returned unchanged");
			return *this;
		}
		LineString result{Array<Vec2>(out.begin(), out.end())};
		if (closing and (not result.empty()))
		{
			result.pop_back();
		}
		return result;
	}
}
