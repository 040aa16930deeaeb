#pragma once
// Bezier2: the quadratic Bezier curve from p0 through the control point p1 to p2.
#include <cmath>
#include <stdexcept>
#include <utility>
#include "Common.hpp"
#include "PointVector.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	struct FormatState;
	struct RectF;
	class LineString;

	namespace detail
	{
		// Extent of one axis of a quadratic curve: the end points, widened by the interior extremum.
		[[nodiscard]] inline std::pair<double, double> QuadraticAxisBounds(double p0, double p1, double p2) noexcept
		{
			double lo = (p0 < p2) ? p0 : p2;
			double hi = (p0 < p2) ? p2 : p0;
			const double a = p0 - 2 * p1 + p2;
			const double b = -2 * (p0 - p1);
			if (a != 0)
			{
				const double t = -0.5 * b / a;
				if (0 <= t && t <= 1)
				{
					const double v = std::fma(std::fma(a, t, b), t, p0);
					if (v < lo)
					{
						lo = v;
					}
					if (v > hi)
					{
						hi = v;
					}
				}
			}
			return {lo, hi};
		}
	}

	struct Bezier2
	{
		Vec2 p0{0, 0};
		Vec2 p1{0, 0};
		Vec2 p2{0, 0};

		Bezier2() = default;
		constexpr Bezier2(const Vec2& _p0, const Vec2& _p1, const Vec2& _p2) noexcept : p0{_p0}, p1{_p1}, p2{_p2} {}

		// Control point i; an index past the last point throws rather than reaching outside the curve.
		[[nodiscard]] Vec2& p(size_t index)
		{
			return (index == 0) ? p0 : (index == 1) ? p1 : (index == 2) ? p2 : Fail();
		}
		[[nodiscard]] const Vec2& p(size_t index) const { return const_cast<Bezier2*>(this)->p(index); }
		[[nodiscard]] Vec2 point(size_t index) const
		{
			if (index > 2)
			{
				throw std::out_of_range("Bezier2::point() index out of range");
			}
			return p(index);
		}

		[[nodiscard]] constexpr Vec2 getPos(double t) const noexcept
		{
			const double u = 1 - t;
			return p0 * (u * u) + p1 * (u * 2 * t) + p2 * (t * t);
		}
		// The unit tangent; coincident points give NaN components.
		[[nodiscard]] Vec2 getTangent(double t) const noexcept
		{
			const Vec2 d = (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
			return d * (1.0 / d.length());
		}

		// quality + 1 points from getPos(0) to getPos(1); a quality below 2 counts as 2.
		[[nodiscard]] LineString getLineString(int32 quality = 24) const;
		[[nodiscard]] LineString getLineString(double start, double end, int32 quality = 24) const;
		[[nodiscard]] RectF boundingRect() const noexcept;

		[[nodiscard]] constexpr bool operator==(const Bezier2&) const noexcept = default;
		// Shape-pair queries: ShapeQuery (Geometry2D.hpp) through the forwarders found by argument lookup.
		template <class Shape>
		[[nodiscard]] bool intersects(const Shape& other) const
		{
			return ShapeQueryIntersect(*this, other);
		}
		template <class Shape>
		[[nodiscard]] auto intersectsAt(const Shape& other) const
		{
			return ShapeQueryIntersectAt(*this, other);
		}

		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }

	private:
		[[noreturn]] static Vec2& Fail() { throw std::out_of_range("Bezier2::p() index out of range"); }
	};
	static_assert(sizeof(Bezier2) == 48);

	// "((x0, y0), (x1, y1), (x2, y2))".
	void FormatTo(FormatState& state, const Bezier2& value);
}
#include "Geometry2D.hpp"
