#pragma once
// Bezier3: the cubic Bezier curve from p0 through the control points p1 and p2 to p3.
#include <cmath>
#include <stdexcept>
#include "Common.hpp"
#include "PointVector.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	struct FormatState;
	struct RectF;
	class LineString;

	struct Bezier3
	{
		Vec2 p0{0, 0};
		Vec2 p1{0, 0};
		Vec2 p2{0, 0};
		Vec2 p3{0, 0};

		Bezier3() = default;
		constexpr Bezier3(const Vec2& _p0, const Vec2& _p1, const Vec2& _p2, const Vec2& _p3) noexcept
		    : p0{_p0}, p1{_p1}, p2{_p2}, p3{_p3}
		{
		}

		// Control point i; an index past the last point throws rather than reaching outside the curve.
		[[nodiscard]] Vec2& p(size_t index)
		{
			return (index == 0) ? p0 : (index == 1) ? p1 : (index == 2) ? p2 : (index == 3) ? p3 : Fail();
		}
		[[nodiscard]] const Vec2& p(size_t index) const { return const_cast<Bezier3*>(this)->p(index); }
		[[nodiscard]] Vec2 point(size_t index) const
		{
			if (index > 3)
			{
				throw std::out_of_range("Bezier3::point() index out of range");
			}
			return p(index);
		}

		[[nodiscard]] constexpr Vec2 getPos(double t) const noexcept
		{
			const double u = 1 - t;
			const double w = u * 3;
			return p0 * (u * u * u) + p1 * (w * u * t) + p2 * (w * t * t) + p3 * (t * t * t);
		}
		// The unit tangent; coincident points give NaN components.
		[[nodiscard]] Vec2 getTangent(double t) const noexcept
		{
			const double u = 1 - t;
			const Vec2 d =
			    p0 * (-3 * u * u) + p1 * (3 * u * u - 6 * u * t) + p2 * (6 * u * t - 3 * t * t) + p3 * (3 * t * t);
			return d * (1.0 / d.length());
		}

		// quality + 1 points from getPos(0) to getPos(1); a quality below 2 counts as 2.
		[[nodiscard]] LineString getLineString(int32 quality = 24) const;
		[[nodiscard]] LineString getLineString(double start, double end, int32 quality = 24) const;

		[[nodiscard]] constexpr bool operator==(const Bezier3&) const noexcept = default;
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
		[[nodiscard]] RectF boundingRect() const;

		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }

	private:
		[[noreturn]] static Vec2& Fail() { throw std::out_of_range("Bezier3::p() index out of range"); }
	};
	static_assert(sizeof(Bezier3) == 64);

	// "((x0, y0), (x1, y1), (x2, y2), (x3, y3))".
	void FormatTo(FormatState& state, const Bezier3& value);
}
#include "Geometry2D.hpp"
