/*
 * Turns Cartesian offsets into a distance and a direction and back, either about the origin or
 * about a stored centre. Both types measure the direction with the same helper, so equal offsets
 * give equal angles in either. Rotation only adds to the angle, and the sine and cosine are taken
 * when a point is asked for. Conversion to a vector is implicit, so both types can stand where a
 * Vec2 is expected.
 */
#pragma once
// Polar coordinates in the screen convention: theta 0 points up (towards -y) and grows clockwise.
#include <cmath>
#include "Common.hpp"
#include "Math.hpp"
#include "PointVector.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	struct FormatState;

	namespace detail
	{
		// atan2(x, -y) moved into (-pi, pi]: the direction of (0, 0) and (0, +y) is pi, never -pi.
		[[nodiscard]] inline double PolarAngle(double x, double y) noexcept
		{
			// The arguments are swapped and y negated to put zero at the top: (0, -1) gives
			// atan2(0, 1) = 0 and (1, 0) gives pi/2. An x of -0.0 with y > 0 yields -pi, which the
			// next line turns into pi.
			const double theta = std::atan2(x, -y);
			return (theta <= -Math::Pi) ? (theta + Math::TwoPi) : theta;
		}
	}

	// A 2D offset given by its distance r and direction theta.
	struct Circular
	{
		double r = 0;
		double theta = 0;

		Circular() = default;
		constexpr Circular(double _r, double _theta) noexcept : r{_r}, theta{_theta} {}
		Circular(Vec2 v) noexcept : r{v.length()}, theta{detail::PolarAngle(v.x, v.y)} {}

		// The opposite point, with theta kept in (-pi, pi] as the constructor from a vector keeps it.
		[[nodiscard]] Circular operator-() const noexcept
		{
			// For theta in (-pi, pi] the difference lies in (-2pi, 0], so a single added turn is
			// enough. Theta 0 becomes -pi and then pi; theta pi/2 becomes -pi/2 and stays.
			double t = theta - Math::Pi;
			if (t <= -Math::Pi)
			{
				t += Math::TwoPi;
			}
			return {r, t};
		}
		[[nodiscard]] Vec2 operator+(Vec2 v) const noexcept { return toVec2() + v; }
		[[nodiscard]] Vec2 operator-(Vec2 v) const noexcept { return toVec2() - v; }

		// The sum is not wrapped, so repeated rotation can leave (-pi, pi] and the number of turns
		// is kept.
		[[nodiscard]] constexpr Circular rotated(double angle) const noexcept { return {r, theta + angle}; }
		constexpr Circular& rotate(double angle) noexcept
		{
			theta += angle;
			return *this;
		}

		[[nodiscard]] Vec2 toVec2() const noexcept { return {std::sin(theta) * r, -std::cos(theta) * r}; }
		[[nodiscard]] Vec2 toPosition() const noexcept { return toVec2(); }
		[[nodiscard]] Float2 toFloat2() const noexcept { return Float2{toVec2()}; }
		[[nodiscard]] Vec2 fastToVec2() const noexcept
		{
			const auto [s, c] = QuickTrig::SinCos(theta);
			return {s * r, -c * r};
		}
		[[nodiscard]] Float2 fastToFloat2() const noexcept { return Float2{fastToVec2()}; }
		operator Vec2() const noexcept { return toVec2(); }

		// Hashes the stored numbers, so angles a full turn apart hash differently although they
		// name the same direction.
		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }
	};

	// Polar coordinates about a centre point.
	struct OffsetCircular
	{
		Vec2 center{0, 0};
		double r = 0;
		double theta = 0;

		OffsetCircular() = default;
		constexpr explicit OffsetCircular(Vec2 _center, double _r = 0.0, double _theta = 0.0) noexcept
		    : center{_center}, r{_r}, theta{_theta}
		{
		}
		// The centre has to be set before the body runs, because setTarget measures from it.
		OffsetCircular(Vec2 _center, Vec2 target) noexcept : center{_center} { setTarget(target); }

		[[nodiscard]] OffsetCircular operator+(Vec2 v) const noexcept { return movedBy(v); }
		[[nodiscard]] OffsetCircular operator-(Vec2 v) const noexcept { return movedBy(-v); }
		constexpr OffsetCircular& operator+=(Vec2 v) noexcept { return moveBy(v); }
		constexpr OffsetCircular& operator-=(Vec2 v) noexcept { return moveBy(-v); }

		[[nodiscard]] constexpr OffsetCircular movedBy(double x, double y) const noexcept
		{
			return OffsetCircular{center.movedBy(x, y), r, theta};
		}
		[[nodiscard]] constexpr OffsetCircular movedBy(Vec2 v) const noexcept { return movedBy(v.x, v.y); }
		constexpr OffsetCircular& moveBy(double x, double y) noexcept
		{
			center.moveBy(x, y);
			return *this;
		}
		constexpr OffsetCircular& moveBy(Vec2 v) noexcept { return moveBy(v.x, v.y); }
		// Distance and angle stay as they are, so the described point travels with the centre;
		// setTarget does the reverse and keeps the centre.
		constexpr OffsetCircular& setCenter(double x, double y) noexcept
		{
			center.set(x, y);
			return *this;
		}
		constexpr OffsetCircular& setCenter(Vec2 v) noexcept { return setCenter(v.x, v.y); }
		OffsetCircular& setTarget(double x, double y) noexcept
		{
			// With centre (10, 10) and target (13, 6) the offset is (3, -4), so r is 5 and theta
			// about 0.64. A target equal to the centre gives r 0 and theta pi.
			const Vec2 d{x - center.x, y - center.y};
			r = d.length();
			theta = detail::PolarAngle(d.x, d.y);
			return *this;
		}
		OffsetCircular& setTarget(Vec2 v) noexcept { return setTarget(v.x, v.y); }

		[[nodiscard]] constexpr OffsetCircular rotated(double angle) const noexcept
		{
			return OffsetCircular{center, r, theta + angle};
		}
		constexpr OffsetCircular& rotate(double angle) noexcept
		{
			theta += angle;
			return *this;
		}

		[[nodiscard]] Vec2 toVec2() const noexcept
		{
			return {center.x + std::sin(theta) * r, center.y - std::cos(theta) * r};
		}
		[[nodiscard]] Vec2 toPosition() const noexcept { return toVec2(); }
		[[nodiscard]] Float2 toFloat2() const noexcept { return Float2{toVec2()}; }
		[[nodiscard]] Vec2 fastToVec2() const noexcept
		{
			const auto [s, c] = QuickTrig::SinCos(theta);
			return {center.x + s * r, center.y - c * r};
		}
		[[nodiscard]] Float2 fastToFloat2() const noexcept { return Float2{fastToVec2()}; }
		operator Vec2() const noexcept { return toVec2(); }

		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }
	};
}
