/*
 * Answers questions about a segment by working on its direction vector end - begin: the nearest
 * point by projection, a piece by fractions, the crossing with another segment by cross products.
 * The methods are const and return new values. closest and intersectsAt give a segment of zero
 * length its own path, since it has no direction to divide by or project onto.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include "zlv/Line.hpp"
#include "zlv/Rect.hpp"

namespace zlv
{
	Vec2 Line::closest(const Vec2 pos) const noexcept
	{
		const Vec2 d = end - begin;
		const double length = d.length();
		if (length == 0.0)
		{
			return begin;
		}
		const Vec2 unit = d / length;
		// A NaN projection passes both tests and yields the projected (NaN) point.
		const double t = unit.dot(pos - begin);
		if (t < 0)
		{
			return begin;
		}
		if (t > length)
		{
			return end;
		}
		return begin + unit * t;
	}

	RectF Line::boundingRect() const noexcept
	{
		return RectF::FromPoints(begin, end);
	}

	// from and length are fractions of the segment, not distances. A negative length moves from to
	// the lower end, so the piece still runs the way of the segment: from 0.75 with length -0.5
	// gives 0.25 to 0.75.
	Line Line::extractLine(double from, const double length) const noexcept
	{
		if (length <= 0)
		{
			from += length;
		}
		const Vec2 d = end - begin;
		const double t0 = std::clamp(from, 0.0, 1.0);
		const double t1 = std::clamp(from + std::abs(length), 0.0, 1.0);
		return {begin + d * t0, begin + d * t1};
	}

	Optional<Vec2> Line::intersectsAt(const Line& other) const noexcept
	{
		constexpr double Eps = 1e-10;
		const Vec2 p = begin;
		const Vec2 r = end - begin;
		const Vec2 q = other.begin;
		const Vec2 s = other.end - other.begin;
		const Vec2 m = q - p;

		// Solves p + r * t = q + s * u by cross products. For (0, 0)-(4, 4) and (0, 4)-(4, 0)
		// denom is -32, t and u are both 0.5, and the crossing is (2, 2).
		const double denom = r.x * s.y - s.x * r.y;
		if (not(std::abs(denom) < Eps))
		{
			const double t = (m.x * s.y - s.x * m.y) / denom;
			const double u = (r.y * m.x - r.x * m.y) / denom;
			if (0 <= t && t <= 1 && 0 <= u && u <= 1)
			{
				return p + r * t;
			}
			return none;
		}

		// Parallel: only collinear segments can meet.
		if (not(std::abs(r.y * m.x - r.x * m.y) < Eps && std::abs(m.x * s.y - s.x * m.y) < Eps))
		{
			return none;
		}

		constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
		const double rr = r.lengthSq();
		const double ss = s.lengthSq();
		const bool aDegenerate = rr < Eps;
		const bool bDegenerate = ss < Eps;

		if (not aDegenerate)
		{
			const auto projectsIntoA = [&](const Vec2 point)
			{
				const double k = r.dot(point - p);
				return 0 <= k && k <= rr;
			};
			if (projectsIntoA(q) || projectsIntoA(q + s))
			{
				// Collinear segments that overlap or touch have no single crossing to report, so
				// the result holds a NaN point, which differs from none. Only a segment shrunk to
				// a point gives a real position here.
				return bDegenerate ? q : Vec2{NaN, NaN};
			}
			if (bDegenerate)
			{
				return none;
			}
		}

		// Reached when neither end of the other segment lies on this one, or when this one is a
		// point. The other segment may still contain this one whole, so the test is repeated with
		// the roles swapped.
		if (not bDegenerate)
		{
			const auto projectsIntoB = [&](const Vec2 point)
			{
				const double k = s.dot(point - q);
				return 0 <= k && k <= ss;
			};
			if (projectsIntoB(p) || projectsIntoB(p + r))
			{
				return aDegenerate ? p : Vec2{NaN, NaN};
			}
			return none;
		}

		if (m.lengthSq() < Eps)
		{
			return p;
		}
		return none;
	}
}
