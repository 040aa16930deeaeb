/*
 * Provides the integer pixel pair Point and the floating-point vectors of two, three and four
 * components, all plain values without hidden state. Point computes through the wrapping helpers
 * in detail; as soon as a float or double operand takes part, the result becomes a Float2 or Vec2.
 * Those mixed members are declared inside Point and defined after the vector templates, because
 * they need the complete types. Methods such as rotated or movedBy return a changed copy, and
 * their twins rotate and moveBy assign that copy to the object itself. The way back to pixels is
 * asPoint, which truncates and saturates. Text output goes through FormatTo or, for a Point in an
 * fmt pattern, through the formatter at the end.
 */
#pragma once
// Point, Float2/Vec2, Float3/Vec3 and Float4/Vec4: the engine's plain vector values.
// Screen convention for every 2D angle: x right, y down, angle 0 points up, positive turns clockwise.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <fmt/format.h>
#include <fmt/xchar.h>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include "Common.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	// Incomplete types are enough here: these names are used as reference parameters and as return
	// types in declarations, so the headers that define them need not be included.
	struct Point;
	struct Color;
	class Image;
	struct Circle;
	struct RectF;
	template <class Type>
	struct Vector2D;
	template <class Type>
	struct Vector3D;
	template <class Type>
	struct Vector4D;

	using Float2 = Vector2D<float>;
	using Vec2 = Vector2D<double>;
	using Float3 = Vector3D<float>;
	using Vec3 = Vector3D<double>;
	using Float4 = Vector4D<float>;
	using Vec4 = Vector4D<double>;

	namespace detail
	{
		// Integer arithmetic of Point wraps in two's complement instead of overflowing into undefined behaviour.
		[[nodiscard]] constexpr int32 WrapAdd(int32 a, int32 b) noexcept
		{
			// Unsigned addition is defined modulo 2^32 and C++20 converts the result back modulo
			// 2^32 too, so 2147483647 + 1 gives -2147483648.
			return static_cast<int32>(static_cast<uint32>(a) + static_cast<uint32>(b));
		}
		[[nodiscard]] constexpr int32 WrapSub(int32 a, int32 b) noexcept
		{
			return static_cast<int32>(static_cast<uint32>(a) - static_cast<uint32>(b));
		}
		[[nodiscard]] constexpr int32 WrapMul(int32 a, int32 b) noexcept
		{
			// The low 32 bits of a product are the same for signed and unsigned operands, so small
			// values multiply as usual and 65536 * 65536 gives 0.
			return static_cast<int32>(static_cast<uint32>(a) * static_cast<uint32>(b));
		}
		[[nodiscard]] constexpr int32 WrapNeg(int32 a) noexcept
		{
			// Subtracting from an unsigned zero avoids negating a signed value: INT32_MIN has no
			// positive counterpart and comes back as itself.
			return static_cast<int32>(0u - static_cast<uint32>(a));
		}
		// A zero divisor gives 0 rather than a trap; INT32_MIN / -1 wraps to INT32_MIN.
		[[nodiscard]] constexpr int32 SafeDiv(int32 a, int32 b) noexcept
		{
			// Tested first, since an integer division by zero is undefined behaviour in C++.
			if (b == 0)
			{
				return 0;
			}
			// INT32_MIN / -1 would be 2147483648, which does not fit an int32, so a division by -1
			// is carried out as a wrapping negation.
			if (b == -1)
			{
				return WrapNeg(a);
			}
			// The built-in division cuts towards zero: 7 / 2 gives 3 and -7 / 2 gives -3.
			return a / b;
		}
		// |a - b| formed as larger minus smaller, in wrapping arithmetic.
		[[nodiscard]] constexpr int32 AbsDiff(int32 a, int32 b) noexcept
		{
			// The result is negative when the true difference exceeds 2147483647: 2147483647 and
			// -1 lie 2147483648 apart, which wraps to INT32_MIN.
			return (a > b) ? WrapSub(a, b) : WrapSub(b, a);
		}
		[[nodiscard]] constexpr int32 WrapAbs(int32 a) noexcept
		{
			// INT32_MIN stays negative, because its negation wraps back to itself.
			return (a < 0) ? WrapNeg(a) : a;
		}
		// Truncation towards zero; NaN gives 0 and values beyond the int32 range saturate.
		[[nodiscard]] constexpr int32 TruncToInt32(double v) noexcept
		{
			// NaN is the one value that differs from itself. It has to be caught here: both range
			// tests below are false for it, and converting it to an integer is undefined.
			if (!(v == v))
			{
				return 0;
			}
			// Both limits are exactly representable as doubles, so the comparison itself does not
			// round; infinity ends up here as well.
			if (v >= 2147483647.0)
			{
				return std::numeric_limits<int32>::max();
			}
			if (v <= -2147483648.0)
			{
				return std::numeric_limits<int32>::min();
			}
			// What remains lies strictly between the limits, where the conversion is defined: 2.9
			// gives 2 and -1.9 gives -1.
			return static_cast<int32>(v);
		}
	}

	// A position or size in whole pixels.
	struct Point
	{
		using value_type = int32;

		// Two int32 side by side leave no padding, which hash() relies on when it reads the
		// object's bytes.
		value_type x = 0;
		value_type y = 0;

		// The defaulted constructor uses the member initializers, so a Point declared without
		// values is (0, 0).
		Point() = default;
		constexpr Point(value_type _x, value_type _y) noexcept : x{_x}, y{_y} {}

		[[nodiscard]] constexpr value_type elem(size_t index) const noexcept
		{
			// An index beyond 1 gives 0 instead of failing, so callers get no signal for a wrong
			// index.
			return (index == 0) ? x : (index == 1) ? y : 0;
		}

		[[nodiscard]] constexpr Point operator+() const noexcept { return *this; }
		// A component of INT32_MIN stays as it is, as WrapNeg describes.
		[[nodiscard]] constexpr Point operator-() const noexcept { return {detail::WrapNeg(x), detail::WrapNeg(y)}; }
		[[nodiscard]] constexpr Point operator+(Point p) const noexcept
		{
			return {detail::WrapAdd(x, p.x), detail::WrapAdd(y, p.y)};
		}
		[[nodiscard]] constexpr Point operator-(Point p) const noexcept
		{
			return {detail::WrapSub(x, p.x), detail::WrapSub(y, p.y)};
		}
		// Declared here and defined further down, because Float2 and Vec2 are still incomplete at
		// this point.
		[[nodiscard]] constexpr Float2 operator+(Float2 v) const noexcept;
		[[nodiscard]] constexpr Float2 operator-(Float2 v) const noexcept;
		[[nodiscard]] constexpr Vec2 operator+(Vec2 v) const noexcept;
		[[nodiscard]] constexpr Vec2 operator-(Vec2 v) const noexcept;
		// An int32, float or double factor matches its own overload exactly. A 64-bit integer
		// converts equally well to the three, so that call is ambiguous and needs a cast.
		[[nodiscard]] constexpr Point operator*(int32 s) const noexcept
		{
			return {detail::WrapMul(x, s), detail::WrapMul(y, s)};
		}
		[[nodiscard]] constexpr Float2 operator*(float s) const noexcept;
		[[nodiscard]] constexpr Vec2 operator*(double s) const noexcept;
		[[nodiscard]] constexpr Point operator*(Point p) const noexcept
		{
			return {detail::WrapMul(x, p.x), detail::WrapMul(y, p.y)};
		}
		[[nodiscard]] constexpr Float2 operator*(Float2 v) const noexcept;
		[[nodiscard]] constexpr Vec2 operator*(Vec2 v) const noexcept;
		[[nodiscard]] constexpr Point operator/(int32 s) const noexcept
		{
			// Each quotient is cut towards zero, so (7, -7) / 2 gives (3, -3), and dividing by 0
			// gives (0, 0).
			return {detail::SafeDiv(x, s), detail::SafeDiv(y, s)};
		}
		[[nodiscard]] constexpr Float2 operator/(float s) const noexcept;
		[[nodiscard]] constexpr Vec2 operator/(double s) const noexcept;
		[[nodiscard]] constexpr Point operator/(Point p) const noexcept
		{
			// The zero check works per component: (6, 5) / (3, 0) gives (2, 0).
			return {detail::SafeDiv(x, p.x), detail::SafeDiv(y, p.y)};
		}
		[[nodiscard]] constexpr Float2 operator/(Float2 v) const noexcept;
		[[nodiscard]] constexpr Vec2 operator/(Vec2 v) const noexcept;

		// Takes the scalar on the left for int32; the float and double forms are free functions
		// after the vector templates, since they return types that are incomplete here.
		[[nodiscard]] friend constexpr Point operator*(int32 s, Point p) noexcept { return p * s; }

		// The compound operators take integer operands, because a fractional result could not be
		// stored back into a Point.
		constexpr Point& operator+=(Point p) noexcept { return *this = *this + p; }
		constexpr Point& operator-=(Point p) noexcept { return *this = *this - p; }
		// The factor is an int32, so p *= 1.5 converts it to 1 first, whereas p * 1.5 yields a
		// Vec2 with the fraction kept.
		constexpr Point& operator*=(int32 s) noexcept { return *this = *this * s; }
		constexpr Point& operator/=(int32 s) noexcept { return *this = *this / s; }

		[[nodiscard]] friend constexpr bool operator==(const Point&, const Point&) noexcept = default;

		[[nodiscard]] constexpr bool isZero() const noexcept { return x == 0 && y == 0; }
		[[nodiscard]] constexpr value_type minComponent() const noexcept { return (y < x) ? y : x; }
		[[nodiscard]] constexpr value_type maxComponent() const noexcept { return (y > x) ? y : x; }
		constexpr void clear() noexcept { x = y = 0; }
		constexpr Point& set(value_type _x, value_type _y) noexcept
		{
			x = _x;
			y = _y;
			return *this;
		}
		constexpr Point& set(Point p) noexcept { return *this = p; }

		[[nodiscard]] constexpr Point movedBy(value_type _x, value_type _y) const noexcept
		{
			// Goes through operator+, so the sum wraps in the same way.
			return *this + Point{_x, _y};
		}
		[[nodiscard]] constexpr Point movedBy(Point p) const noexcept { return *this + p; }
		[[nodiscard]] constexpr Float2 movedBy(Float2 v) const noexcept;
		[[nodiscard]] constexpr Vec2 movedBy(Vec2 v) const noexcept;
		constexpr Point& moveBy(value_type _x, value_type _y) noexcept { return *this += Point{_x, _y}; }
		constexpr Point& moveBy(Point p) noexcept { return *this += p; }

		// The squares are summed in 64 bits so that large points cannot overflow.
		[[nodiscard]] constexpr double lengthSq() const noexcept
		{
			// One operand is widened before the multiplication; int32 * int32 would be computed in
			// 32 bits and could overflow first.
			const int64 xx = static_cast<int64>(x) * x;
			const int64 yy = static_cast<int64>(y) * y;
			// A square can reach 2^62, so the sum can reach 2^63, one more than int64 holds. The
			// unsigned addition has room for it.
			return static_cast<double>(static_cast<uint64>(xx) + static_cast<uint64>(yy));
		}
		[[nodiscard]] double length() const noexcept { return std::sqrt(lengthSq()); }
		[[nodiscard]] constexpr int32 manhattanLength() const noexcept
		{
			// The sum stays in int32 and wraps: (2147483647, 1) gives -2147483648. length() works
			// in double and has no such limit.
			return detail::WrapAdd(detail::WrapAbs(x), detail::WrapAbs(y));
		}
		[[nodiscard]] constexpr int32 manhattanDistanceFrom(value_type _x, value_type _y) const noexcept
		{
			// Wraps when the distance exceeds the int32 range, unlike distanceFromSq, which
			// subtracts in double.
			return detail::WrapAdd(detail::AbsDiff(x, _x), detail::AbsDiff(y, _y));
		}
		[[nodiscard]] constexpr int32 manhattanDistanceFrom(Point p) const noexcept
		{
			return manhattanDistanceFrom(p.x, p.y);
		}
		[[nodiscard]] constexpr double distanceFromSq(double _x, double _y) const noexcept
		{
			// The double operand turns x into a double before the subtraction, so distant points
			// do not wrap; (0, 0) to (3, 4) gives 9 + 16 = 25.
			const double dx = x - _x;
			const double dy = y - _y;
			return dx * dx + dy * dy;
		}
		[[nodiscard]] constexpr double distanceFromSq(Point p) const noexcept { return distanceFromSq(p.x, p.y); }
		[[nodiscard]] constexpr double distanceFromSq(Float2 v) const noexcept;
		[[nodiscard]] constexpr double distanceFromSq(Vec2 v) const noexcept;
		[[nodiscard]] double distanceFrom(double _x, double _y) const noexcept
		{
			return std::sqrt(distanceFromSq(_x, _y));
		}
		[[nodiscard]] double distanceFrom(Point p) const noexcept { return std::sqrt(distanceFromSq(p)); }
		[[nodiscard]] double distanceFrom(Float2 v) const noexcept;
		[[nodiscard]] double distanceFrom(Vec2 v) const noexcept;

		// The product is signed and wraps: a size with one negative side has a negative area, and
		// 65536 by 65536 gives 0.
		[[nodiscard]] constexpr int32 area() const noexcept { return detail::WrapMul(x, y); }

		[[nodiscard]] double getAngle() const noexcept
		{
			// A zero vector has no direction. Without this test atan2 would still return a number
			// that looks like a real angle.
			if (x == 0 && y == 0)
			{
				return std::numeric_limits<double>::quiet_NaN();
			}
			// Passing x first and -y second measures from the upward direction clockwise: (0, -1)
			// gives 0, (1, 0) gives pi / 2 and (0, 1) gives pi. y is negated after the cast, where
			// INT32_MIN cannot overflow.
			return std::atan2(static_cast<double>(x), -static_cast<double>(y));
		}
		[[nodiscard]] float getAngle(Float2 v) const noexcept;
		[[nodiscard]] double getAngle(Vec2 v) const noexcept;

		// A quarter turn on a y-down screen: up (0, -1) becomes right (1, 0). The
		// counter-clockwise twin below turns it into left (-1, 0).
		[[nodiscard]] constexpr Point getPerpendicularCW() const noexcept { return {detail::WrapNeg(y), x}; }
		[[nodiscard]] constexpr Point getPerpendicularCCW() const noexcept { return {y, detail::WrapNeg(x)}; }

		// Returns a Vec2, since the middle between two pixels may fall on a half.
		[[nodiscard]] constexpr Vec2 getMidpoint(Point p) const noexcept;
		[[nodiscard]] constexpr Float2 getMidpoint(Float2 v) const noexcept;
		[[nodiscard]] constexpr Vec2 getMidpoint(Vec2 v) const noexcept;

		[[nodiscard]] Vec2 getPointByAngleAndDistance(double angle, double distance) const noexcept;

		[[nodiscard]] constexpr Vec2 lerp(Point p, double t) const noexcept;
		[[nodiscard]] constexpr Float2 lerp(Float2 v, double t) const noexcept;
		[[nodiscard]] constexpr Vec2 lerp(Vec2 v, double t) const noexcept;

		// Shape-pair queries: ShapeQuery (Geometry2D.hpp) through the forwarders found by argument lookup.
		template <class Shape>
		[[nodiscard]] bool intersects(const Shape& other) const
		{
			// The call depends on Shape, so the name is looked up where this template is used; the
			// code that calls intersects has to see the forwarder for that pair of shapes.
			return ShapeQueryIntersect(*this, other);
		}
		[[nodiscard]] Circle asCircle(double r) const noexcept;

		// Works on the raw bytes. With two int32 and no padding, points that compare equal have
		// the same bytes and so the same hash.
		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }

		// The cursor lies within a distance of 1 of this point. The button queries test the button first and
		// ask for the cursor only while the button reports the state.
		[[nodiscard]] bool mouseOver() const;
		[[nodiscard]] bool leftClicked() const;
		[[nodiscard]] bool leftPressed() const;
		[[nodiscard]] bool leftReleased() const;
		[[nodiscard]] bool rightClicked() const;
		[[nodiscard]] bool rightPressed() const;
		[[nodiscard]] bool rightReleased() const;

		// Single-pixel writes; a point outside the image changes nothing. paint blends r, g, b by the colour's
		// alpha and keeps the stored alpha, overwrite stores all four channels.
		const Point& paint(Image& image, const Color& color) const;
		const Point& overwrite(Image& image, const Color& color) const;

		[[nodiscard]] constexpr Point xx() const noexcept { return {x, x}; }
		[[nodiscard]] constexpr Point xy() const noexcept { return {x, y}; }
		[[nodiscard]] constexpr Point yx() const noexcept { return {y, x}; }
		[[nodiscard]] constexpr Point yy() const noexcept { return {y, y}; }
		[[nodiscard]] constexpr Point x0() const noexcept { return {x, 0}; }
		// The name lists the result's components in order: y moves into x and 0 into y, so (3, 5)
		// gives (5, 0), not (0, 5).
		[[nodiscard]] constexpr Point y0() const noexcept { return {y, 0}; }

		[[nodiscard]] static constexpr Point Zero() noexcept { return {0, 0}; }
		[[nodiscard]] static constexpr Point One() noexcept { return {1, 1}; }
		[[nodiscard]] static constexpr Point All(value_type value = 1) noexcept { return {value, value}; }
		[[nodiscard]] static constexpr Point UnitX() noexcept { return {1, 0}; }
		[[nodiscard]] static constexpr Point UnitY() noexcept { return {0, 1}; }
		// Left and Up carry the minus sign, because screen x grows to the right and y downwards:
		// Left(3) is (-3, 0) and Up(3) is (0, -3).
		[[nodiscard]] static constexpr Point Left(value_type length = 1) noexcept
		{
			return {detail::WrapNeg(length), 0};
		}
		[[nodiscard]] static constexpr Point Right(value_type length = 1) noexcept { return {length, 0}; }
		[[nodiscard]] static constexpr Point Up(value_type length = 1) noexcept { return {0, detail::WrapNeg(length)}; }
		[[nodiscard]] static constexpr Point Down(value_type length = 1) noexcept { return {0, length}; }
	};

	// Two-component floating-point vector: Float2 (single precision) and Vec2 (double precision).
	template <class Type>
	struct Vector2D
	{
		using value_type = Type;

		// Starts at zero like Point; both components have the same type, so they lie next to each
		// other without padding.
		value_type x = 0;
		value_type y = 0;

		Vector2D() = default;
		constexpr Vector2D(value_type _x, value_type _y) noexcept : x{_x}, y{_y} {}
		// Accepts mixed arithmetic types, so that braces such as {0.5, 0} or {1, 2.5f} compile;
		// with the plain constructor alone a brace list would reject narrowing conversions. Two
		// arguments of value_type still pick the plain constructor.
		template <class X, class Y>
		requires(std::is_arithmetic_v<X>&& std::is_arithmetic_v<Y>) constexpr Vector2D(X _x, Y _y) noexcept
		    : x{static_cast<value_type>(_x)}, y{static_cast<value_type>(_y)}
		{
		}
		// Implicit, so a Point can be passed where a vector is expected. A float holds whole
		// numbers exactly up to 16777216, so 16777217 becomes 16777216 in a Float2, while a Vec2
		// holds each int32 exactly.
		constexpr Vector2D(Point p) noexcept : x{static_cast<value_type>(p.x)}, y{static_cast<value_type>(p.y)} {}
		// Converts between the two precisions without a cast in the calling code; going from Vec2
		// to Float2 rounds silently.
		template <class U>
		constexpr Vector2D(const Vector2D<U>& v) noexcept
		    : x{static_cast<value_type>(v.x)}, y{static_cast<value_type>(v.y)}
		{
		}

		[[nodiscard]] constexpr value_type elem(size_t index) const noexcept
		{
			// An index beyond 1 reads as 0, as in Point::elem.
			return (index == 0) ? x : (index == 1) ? y : 0;
		}

		[[nodiscard]] constexpr Vector2D operator+() const noexcept { return *this; }
		[[nodiscard]] constexpr Vector2D operator-() const noexcept { return {-x, -y}; }
		[[nodiscard]] constexpr Vector2D operator+(Vector2D v) const noexcept { return {x + v.x, y + v.y}; }
		[[nodiscard]] constexpr Vector2D operator-(Vector2D v) const noexcept { return {x - v.x, y - v.y}; }
		[[nodiscard]] constexpr Vector2D operator*(value_type s) const noexcept { return {x * s, y * s}; }
		[[nodiscard]] constexpr Vector2D operator*(Vector2D v) const noexcept { return {x * v.x, y * v.y}; }
		// Forms the reciprocal once and multiplies, so the last bit can differ from a direct x /
		// s. Dividing by 0 gives infinities, and NaN for a component that is 0 itself.
		[[nodiscard]] constexpr Vector2D operator/(value_type s) const noexcept { return *this * (1 / s); }
		// Divides component by component, without the detour over a reciprocal.
		[[nodiscard]] constexpr Vector2D operator/(Vector2D v) const noexcept { return {x / v.x, y / v.y}; }
		// A friend that is no template of its own, so the scalar may convert: 2 * v works for a
		// Float2 although 2 is an int.
		[[nodiscard]] friend constexpr Vector2D operator*(value_type s, const Vector2D& v) noexcept
		{
			return {v.x * s, v.y * s};
		}

		constexpr Vector2D& operator+=(Vector2D v) noexcept { return *this = *this + v; }
		constexpr Vector2D& operator-=(Vector2D v) noexcept { return *this = *this - v; }
		constexpr Vector2D& operator*=(value_type s) noexcept { return *this = *this * s; }
		constexpr Vector2D& operator*=(Vector2D v) noexcept { return *this = *this * v; }
		constexpr Vector2D& operator/=(value_type s) noexcept { return *this = *this / s; }
		constexpr Vector2D& operator/=(Vector2D v) noexcept { return *this = *this / v; }

		// Compares exactly: values that differ by rounding are unequal, and a vector holding NaN
		// is unequal even to itself. epsilonEquals is the tolerant form.
		[[nodiscard]] friend constexpr bool operator==(const Vector2D&, const Vector2D&) noexcept = default;

		[[nodiscard]] constexpr bool epsilonEquals(Vector2D v, value_type epsilon) const noexcept
		{
			// The tolerance applies per axis and includes its limit, so the accepted area is a
			// square around v, not a circle. A NaN component makes the result false.
			return AbsDiff(x, v.x) <= epsilon && AbsDiff(y, v.y) <= epsilon;
		}
		// True for an angle below 90 degrees, not just for parallel vectors: (1, 0) and (1, 5)
		// pass with a dot product of 1. Perpendicular and zero vectors fail both this test and the
		// next.
		[[nodiscard]] constexpr bool hasSameDirection(Vector2D v) const noexcept { return dot(v) > 0; }
		[[nodiscard]] constexpr bool hasOppositeDirection(Vector2D v) const noexcept { return dot(v) < 0; }
		[[nodiscard]] constexpr bool isZero() const noexcept { return x == 0 && y == 0; }
		[[nodiscard]] bool hasNaN() const noexcept { return std::isnan(x) || std::isnan(y); }
		[[nodiscard]] constexpr value_type minComponent() const noexcept { return (y < x) ? y : x; }
		[[nodiscard]] constexpr value_type maxComponent() const noexcept { return (y > x) ? y : x; }
		constexpr void clear() noexcept { x = y = 0; }
		constexpr Vector2D& set(value_type _x, value_type _y) noexcept
		{
			x = _x;
			y = _y;
			return *this;
		}
		constexpr Vector2D& set(Vector2D v) noexcept { return *this = v; }

		[[nodiscard]] constexpr Vector2D movedBy(value_type _x, value_type _y) const noexcept
		{
			return {x + _x, y + _y};
		}
		[[nodiscard]] constexpr Vector2D movedBy(Vector2D v) const noexcept { return *this + v; }
		// Goes through the copying form and assigns the result, so both forms follow one formula.
		constexpr Vector2D& moveBy(value_type _x, value_type _y) noexcept { return *this = movedBy(_x, _y); }
		constexpr Vector2D& moveBy(Vector2D v) noexcept { return *this += v; }

		[[nodiscard]] constexpr value_type dot(Vector2D v) const noexcept { return x * v.x + y * v.y; }
		// The signed area of the parallelogram the two vectors span. With y pointing down it is
		// positive when v lies clockwise from this vector: right (1, 0) and down (0, 1) give 1.
		[[nodiscard]] constexpr value_type cross(Vector2D v) const noexcept { return x * v.y - y * v.x; }
		[[nodiscard]] constexpr value_type lengthSq() const noexcept { return x * x + y * y; }
		[[nodiscard]] value_type length() const noexcept { return std::sqrt(lengthSq()); }
		// A zero vector gives infinity, which normalized() then multiplies by 0.
		[[nodiscard]] value_type invLength() const noexcept { return static_cast<value_type>(1) / length(); }
		[[nodiscard]] value_type manhattanLength() const noexcept { return std::abs(x) + std::abs(y); }
		[[nodiscard]] constexpr value_type manhattanDistanceFrom(value_type _x, value_type _y) const noexcept
		{
			// The differences are formed in value_type, so large distances do not wrap as they do
			// for Point.
			return AbsDiff(x, _x) + AbsDiff(y, _y);
		}
		[[nodiscard]] constexpr value_type manhattanDistanceFrom(Vector2D v) const noexcept
		{
			return manhattanDistanceFrom(v.x, v.y);
		}
		[[nodiscard]] constexpr value_type distanceFromSq(value_type _x, value_type _y) const noexcept
		{
			const value_type dx = x - _x;
			const value_type dy = y - _y;
			return dx * dx + dy * dy;
		}
		[[nodiscard]] constexpr value_type distanceFromSq(Vector2D v) const noexcept
		{
			// Forwards to the component form, so both overloads give the same result.
			return distanceFromSq(v.x, v.y);
		}
		[[nodiscard]] value_type distanceFrom(value_type _x, value_type _y) const noexcept
		{
			return std::sqrt(distanceFromSq(_x, _y));
		}
		[[nodiscard]] value_type distanceFrom(Vector2D v) const noexcept { return std::sqrt(distanceFromSq(v)); }

		[[nodiscard]] Vector2D withLength(value_type len) const noexcept
		{
			// The zero vector has no direction to stretch along and is returned unchanged, which
			// also avoids the division by 0.
			if (const value_type l = length(); l != 0)
			{
				// One factor scales both components: (3, 4) with len 10 has length 5, factor 2 and
				// result (6, 8). A negative len turns the vector round.
				return *this * (len / l);
			}
			return *this;
		}
		Vector2D& setLength(value_type len) noexcept { return *this = withLength(len); }
		[[nodiscard]] Vector2D limitLength(value_type maxLength) const noexcept
		{
			// Vectors at or below the limit are returned bit for bit. A zero vector does not get
			// to the division as long as maxLength is 0 or more.
			if (const value_type l = length(); l > maxLength)
			{
				// (6, 8) limited to 5 has length 10, so the factor is 0.5 and the result (3, 4).
				return *this * (maxLength / l);
			}
			return *this;
		}
		Vector2D& limitLengthSelf(value_type maxLength) noexcept { return *this = limitLength(maxLength); }
		// The vector must not be zero: 0 times infinity gives NaN components. withLength(1) is the
		// form that returns a zero vector unchanged. For (3, 4) the factor is 0.2 and the result
		// about (0.6, 0.8).
		[[nodiscard]] Vector2D normalized() const noexcept { return *this * invLength(); }
		Vector2D& normalize() noexcept { return *this = normalized(); }

		[[nodiscard]] Vector2D rotated(value_type angle) const noexcept
		{
			const value_type s = std::sin(angle);
			const value_type c = std::cos(angle);
			// The usual rotation matrix, which turns clockwise on a y-down screen: up (0, -1)
			// rotated by pi / 2 gives (1, 0), right, up to rounding.
			return {x * c - y * s, y * c + x * s};
		}
		Vector2D& rotate(value_type angle) noexcept { return *this = rotated(angle); }
		[[nodiscard]] Vector2D rotatedAt(Vector2D center, value_type angle) const noexcept
		{
			// Moves center to the origin, rotates there and moves back; rotating first would swing
			// the point around (0, 0) instead.
			return (*this - center).rotated(angle) + center;
		}
		Vector2D& rotateAt(Vector2D center, value_type angle) noexcept { return *this = rotatedAt(center, angle); }

		[[nodiscard]] value_type getAngle() const noexcept
		{
			// The comparison also holds for -0.0, so each form of the zero vector gives NaN
			// instead of an angle without meaning.
			if (x == 0 && y == 0)
			{
				return std::numeric_limits<value_type>::quiet_NaN();
			}
			// The swapped arguments and the minus on y put angle 0 at the top and let it grow
			// clockwise; left (-1, 0) gives -pi / 2.
			return std::atan2(x, -y);
		}
		[[nodiscard]] value_type getAngle(Vector2D v) const noexcept
		{
			// With a zero vector on either side there is no angle between the two.
			if (isZero() || v.isZero())
			{
				return std::numeric_limits<value_type>::quiet_NaN();
			}
			// atan2 of cross and dot product gives the signed turn from this vector to v, from -pi
			// to pi and clockwise positive. Both products scale with the two lengths, so nothing
			// has to be normalized: up (0, -1) to right (1, 0) gives atan2(1, 0) = pi / 2.
			return std::atan2(x * v.y - y * v.x, y * v.y + x * v.x);
		}
		[[nodiscard]] constexpr Vector2D getPerpendicularCW() const noexcept { return {-y, x}; }
		[[nodiscard]] constexpr Vector2D getPerpendicularCCW() const noexcept { return {y, -x}; }
		[[nodiscard]] constexpr Vector2D getMidpoint(Vector2D v) const noexcept
		{
			constexpr value_type half = static_cast<value_type>(0.5);
			// Halving before adding keeps the sum in range: two floats near 3e38 would overflow to
			// infinity if added first.
			return {x * half + v.x * half, y * half + v.y * half};
		}
		[[nodiscard]] constexpr Vector2D projection(Vector2D onto) const noexcept
		{
			const value_type s = onto.x * onto.x + onto.y * onto.y;
			// Without this test a zero target would mean a division by 0; the projection onto it
			// is taken as the zero vector.
			if (s == 0)
			{
				return {0, 0};
			}
			// Dividing by the squared length means onto need not be a unit vector: (3, 4) onto (2,
			// 0) has dot 6 and s 4, so the factor is 1.5 and the result (3, 0).
			return onto * (dot(onto) * (static_cast<value_type>(1) / s));
		}
		[[nodiscard]] Vector2D getPointByAngleAndDistance(value_type angle, value_type distance) const noexcept
		{
			// Treats this vector as the starting position. Sine goes with x and minus cosine with
			// y, which matches getAngle: from (10, 10), angle pi / 2 and distance 5 lead to about
			// (15, 10).
			return {x + std::sin(angle) * distance, y - std::cos(angle) * distance};
		}
		[[nodiscard]] constexpr Vector2D lerp(Vector2D v, double t) const noexcept
		{
			// t is a double for both precisions and is narrowed once, so a Float2 interpolates in
			// single precision. It is not clamped: a t below 0 or above 1 continues the line
			// beyond its ends.
			const value_type f = static_cast<value_type>(t);
			return {(v.x - x) * f + x, (v.y - y) * f + y};
		}

		[[nodiscard]] constexpr Point asPoint() const noexcept
		{
			// Cuts towards zero and does not round: (2.9, -2.9) becomes (2, -2). NaN becomes 0 and
			// large values stop at the int32 limits.
			return {detail::TruncToInt32(static_cast<double>(x)), detail::TruncToInt32(static_cast<double>(y))};
		}

		// Shape-pair queries: ShapeQuery (Geometry2D.hpp) through the forwarders found by argument lookup.
		template <class Shape>
		[[nodiscard]] bool intersects(const Shape& other) const
		{
			return ShapeQueryIntersect(*this, other);
		}
		[[nodiscard]] Circle asCircle(double r) const noexcept;
		// x and y clamped to [rect.x, rect.x + rect.w] and [rect.y, rect.y + rect.h].
		Vector2D& clamp(const RectF& rect) noexcept;
		[[nodiscard]] Vector2D clamped(const RectF& rect) const noexcept;

		// Reads the bytes of x and y, so the hash depends on the exact bits and not on numeric
		// closeness.
		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }

		[[nodiscard]] constexpr Vector2D xx() const noexcept { return {x, x}; }
		[[nodiscard]] constexpr Vector2D xy() const noexcept { return {x, y}; }
		[[nodiscard]] constexpr Vector2D yx() const noexcept { return {y, x}; }
		[[nodiscard]] constexpr Vector2D yy() const noexcept { return {y, y}; }
		[[nodiscard]] constexpr Vector2D x0() const noexcept { return {x, 0}; }
		[[nodiscard]] constexpr Vector2D y0() const noexcept { return {y, 0}; }
		// Defined after Vector3D, which is still incomplete here.
		[[nodiscard]] constexpr Vector3D<value_type> xy0() const noexcept;

		[[nodiscard]] static constexpr Vector2D Zero() noexcept { return {0, 0}; }
		[[nodiscard]] static constexpr Vector2D One() noexcept { return {1, 1}; }
		[[nodiscard]] static constexpr Vector2D All(value_type value = 1) noexcept { return {value, value}; }
		[[nodiscard]] static constexpr Vector2D UnitX() noexcept { return {1, 0}; }
		[[nodiscard]] static constexpr Vector2D UnitY() noexcept { return {0, 1}; }
		[[nodiscard]] static constexpr Vector2D Left(value_type length = 1) noexcept { return {-length, 0}; }
		[[nodiscard]] static constexpr Vector2D Right(value_type length = 1) noexcept { return {length, 0}; }
		// Up is negative y here, in contrast to Vector3D, whose Up is positive y.
		[[nodiscard]] static constexpr Vector2D Up(value_type length = 1) noexcept { return {0, -length}; }
		[[nodiscard]] static constexpr Vector2D Down(value_type length = 1) noexcept { return {0, length}; }
		// The anchors are fractions of a width and a height measured from the top left corner with
		// y down, so the bottom centre is (0.5, 1).
		[[nodiscard]] static constexpr Vector2D AnchorCenter() noexcept { return {0.5, 0.5}; }
		[[nodiscard]] static constexpr Vector2D AnchorTopLeft() noexcept { return {0, 0}; }
		[[nodiscard]] static constexpr Vector2D AnchorTopCenter() noexcept { return {0.5, 0}; }
		[[nodiscard]] static constexpr Vector2D AnchorTopRight() noexcept { return {1, 0}; }
		[[nodiscard]] static constexpr Vector2D AnchorRightCenter() noexcept { return {1, 0.5}; }
		[[nodiscard]] static constexpr Vector2D AnchorBottomRight() noexcept { return {1, 1}; }
		[[nodiscard]] static constexpr Vector2D AnchorBottomCenter() noexcept { return {0.5, 1}; }
		[[nodiscard]] static constexpr Vector2D AnchorBottomLeft() noexcept { return {0, 1}; }
		[[nodiscard]] static constexpr Vector2D AnchorLeftCenter() noexcept { return {0, 0.5}; }

	private:
		[[nodiscard]] static constexpr value_type AbsDiff(value_type a, value_type b) noexcept
		{
			// Subtracting the smaller from the larger works in constant expressions, where
			// std::abs for floating point is not available in C++20. A NaN operand gives NaN.
			return (a > b) ? (a - b) : (b - a);
		}
	};

	// Three-component vector: Float3 and Vec3. The 3D direction constants are y-up.
	template <class Type>
	struct Vector3D
	{
		using value_type = Type;

		value_type x = 0;
		value_type y = 0;
		value_type z = 0;

		Vector3D() = default;
		constexpr Vector3D(value_type _x, value_type _y, value_type _z) noexcept : x{_x}, y{_y}, z{_z} {}
		// The counterpart of the mixed-type constructor of Vector2D: it lets ints, floats and
		// doubles stand together in braces.
		template <class X, class Y, class Z>
		requires(std::is_arithmetic_v<X>&& std::is_arithmetic_v<Y>&& std::is_arithmetic_v<Z>) constexpr Vector3D(
		    X _x, Y _y, Z _z) noexcept
		    : x{static_cast<value_type>(_x)}, y{static_cast<value_type>(_y)}, z{static_cast<value_type>(_z)}
		{
		}
		// The pair fills two neighbouring components in order. A Point works as the pair too,
		// since it converts implicitly.
		constexpr Vector3D(Vector2D<value_type> xy, value_type _z) noexcept : x{xy.x}, y{xy.y}, z{_z} {}
		// Here the pair supplies y and z, so its own x lands in y: 1 with (2, 3) gives (1, 2, 3).
		constexpr Vector3D(value_type _x, Vector2D<value_type> yz) noexcept : x{_x}, y{yz.x}, z{yz.y} {}
		template <class U>
		constexpr Vector3D(const Vector3D<U>& v) noexcept
		    : x{static_cast<value_type>(v.x)}, y{static_cast<value_type>(v.y)}, z{static_cast<value_type>(v.z)}
		{
		}

		[[nodiscard]] constexpr value_type elem(size_t index) const noexcept
		{
			// An index beyond 2 reads as 0.
			return (index == 0) ? x : (index == 1) ? y : (index == 2) ? z : 0;
		}

		[[nodiscard]] constexpr Vector3D operator+() const noexcept { return *this; }
		[[nodiscard]] constexpr Vector3D operator-() const noexcept { return {-x, -y, -z}; }
		[[nodiscard]] constexpr Vector3D operator+(Vector3D v) const noexcept { return {x + v.x, y + v.y, z + v.z}; }
		[[nodiscard]] constexpr Vector3D operator-(Vector3D v) const noexcept { return {x - v.x, y - v.y, z - v.z}; }
		[[nodiscard]] constexpr Vector3D operator*(value_type s) const noexcept { return {x * s, y * s, z * s}; }
		[[nodiscard]] constexpr Vector3D operator*(Vector3D v) const noexcept { return {x * v.x, y * v.y, z * v.z}; }
		// Multiplies by the reciprocal, with the same rounding and zero behaviour as in Vector2D.
		[[nodiscard]] constexpr Vector3D operator/(value_type s) const noexcept { return *this * (1 / s); }
		[[nodiscard]] constexpr Vector3D operator/(Vector3D v) const noexcept { return {x / v.x, y / v.y, z / v.z}; }
		[[nodiscard]] friend constexpr Vector3D operator*(value_type s, const Vector3D& v) noexcept { return v * s; }

		constexpr Vector3D& operator+=(Vector3D v) noexcept { return *this = *this + v; }
		constexpr Vector3D& operator-=(Vector3D v) noexcept { return *this = *this - v; }
		constexpr Vector3D& operator*=(value_type s) noexcept { return *this = *this * s; }
		constexpr Vector3D& operator*=(Vector3D v) noexcept { return *this = *this * v; }
		constexpr Vector3D& operator/=(value_type s) noexcept { return *this = *this / s; }
		constexpr Vector3D& operator/=(Vector3D v) noexcept { return *this = *this / v; }

		[[nodiscard]] friend constexpr bool operator==(const Vector3D&, const Vector3D&) noexcept = default;

		[[nodiscard]] constexpr bool epsilonEquals(Vector3D v, value_type epsilon) const noexcept
		{
			// The accepted region is a cube around v with its faces included.
			return AbsDiff(x, v.x) <= epsilon && AbsDiff(y, v.y) <= epsilon && AbsDiff(z, v.z) <= epsilon;
		}
		[[nodiscard]] constexpr bool hasSameDirection(Vector3D v) const noexcept { return dot(v) > 0; }
		[[nodiscard]] constexpr bool hasOppositeDirection(Vector3D v) const noexcept { return dot(v) < 0; }
		[[nodiscard]] constexpr bool isZero() const noexcept { return x == 0 && y == 0 && z == 0; }
		[[nodiscard]] bool hasNaN() const noexcept { return std::isnan(x) || std::isnan(y) || std::isnan(z); }
		[[nodiscard]] constexpr value_type minComponent() const noexcept
		{
			// A comparison with NaN is false, so a NaN in x stays as the result, while a NaN in y
			// or z is passed over.
			value_type m = x;
			if (y < m)
			{
				m = y;
			}
			if (z < m)
			{
				m = z;
			}
			return m;
		}
		[[nodiscard]] constexpr value_type maxComponent() const noexcept
		{
			value_type m = x;
			if (y > m)
			{
				m = y;
			}
			if (z > m)
			{
				m = z;
			}
			return m;
		}
		constexpr void clear() noexcept { x = y = z = 0; }
		constexpr Vector3D& set(value_type _x, value_type _y, value_type _z) noexcept
		{
			return *this = Vector3D{_x, _y, _z};
		}
		constexpr Vector3D& set(Vector2D<value_type> xy, value_type _z) noexcept { return *this = Vector3D{xy, _z}; }
		constexpr Vector3D& set(value_type _x, Vector2D<value_type> yz) noexcept { return *this = Vector3D{_x, yz}; }
		constexpr Vector3D& set(Vector3D v) noexcept { return *this = v; }

		[[nodiscard]] constexpr Vector3D movedBy(value_type _x, value_type _y, value_type _z) const noexcept
		{
			return {x + _x, y + _y, z + _z};
		}
		[[nodiscard]] constexpr Vector3D movedBy(Vector3D v) const noexcept { return *this + v; }
		constexpr Vector3D& moveBy(value_type _x, value_type _y, value_type _z) noexcept
		{
			return *this = movedBy(_x, _y, _z);
		}
		constexpr Vector3D& moveBy(Vector3D v) noexcept { return *this += v; }

		[[nodiscard]] constexpr value_type dot(Vector3D v) const noexcept { return x * v.x + y * v.y + z * v.z; }
		[[nodiscard]] constexpr Vector3D cross(Vector3D v) const noexcept
		{
			// The order of the operands matters, since swapping them flips the sign: UnitX cross
			// UnitY gives UnitZ. Parallel vectors give zero.
			return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
		}
		[[nodiscard]] value_type angleTo(Vector3D v) const noexcept
		{
			// One square root over the product of both squared lengths replaces two separate ones.
			const value_type s = std::sqrt(lengthSq() * v.lengthSq());
			// Guards the division below. The test is on the product of the lengths, so two short
			// vectors of length 0.0001 end up here as well and pi is returned.
			if (s < static_cast<value_type>(1e-7))
			{
				return static_cast<value_type>(3.141592653589793);
			}
			value_type c = dot(v) / s;
			// Rounding can push the cosine of nearly parallel vectors slightly past 1, and acos
			// would then return NaN. The casts keep both branches of the conditional in
			// value_type.
			c = (c < -1) ? static_cast<value_type>(-1) : (c > 1) ? static_cast<value_type>(1) : c;
			return std::acos(c);
		}
		[[nodiscard]] constexpr Vector3D projectOnVector(Vector3D v) const noexcept
		{
			const value_type s = v.lengthSq();
			// The limit applies to the squared length, so a v shorter than about 0.0003 counts as
			// zero and gives the zero vector.
			if (s < 1e-7)
			{
				return {0, 0, 0};
			}
			// v need not have unit length: (1, 2, 3) on (0, 2, 0) has dot 4 and s 4, which gives
			// (0, 2, 0).
			return v * (dot(v) / s);
		}
		[[nodiscard]] constexpr Vector3D projectOnPlane(Vector3D normal) const noexcept
		{
			const value_type s = normal.lengthSq();
			// With too short a normal there is no plane to project onto, so the vector is returned
			// as it is.
			if (s < 1e-7)
			{
				return *this;
			}
			// Removes the part that points along the normal, which may have any usable length: (1,
			// 2, 3) with normal (0, 2, 0) loses (0, 2, 0) and becomes (1, 0, 3).
			return *this - normal * (dot(normal) / s);
		}

		[[nodiscard]] constexpr value_type lengthSq() const noexcept { return x * x + y * y + z * z; }
		[[nodiscard]] value_type length() const noexcept { return std::sqrt(lengthSq()); }
		[[nodiscard]] value_type invLength() const noexcept { return static_cast<value_type>(1) / length(); }
		[[nodiscard]] value_type manhattanLength() const noexcept { return std::abs(x) + std::abs(y) + std::abs(z); }
		[[nodiscard]] constexpr value_type manhattanDistanceFrom(value_type _x, value_type _y,
		                                                         value_type _z) const noexcept
		{
			return AbsDiff(x, _x) + AbsDiff(y, _y) + AbsDiff(z, _z);
		}
		[[nodiscard]] constexpr value_type manhattanDistanceFrom(Vector3D v) const noexcept
		{
			return manhattanDistanceFrom(v.x, v.y, v.z);
		}
		[[nodiscard]] constexpr value_type distanceFromSq(value_type _x, value_type _y, value_type _z) const noexcept
		{
			// Goes through the vector subtraction, so it gives the same as the overload that takes
			// a vector.
			return (*this - Vector3D{_x, _y, _z}).lengthSq();
		}
		[[nodiscard]] constexpr value_type distanceFromSq(Vector3D v) const noexcept { return (*this - v).lengthSq(); }
		[[nodiscard]] value_type distanceFrom(value_type _x, value_type _y, value_type _z) const noexcept
		{
			return std::sqrt(distanceFromSq(_x, _y, _z));
		}
		[[nodiscard]] value_type distanceFrom(Vector3D v) const noexcept { return std::sqrt(distanceFromSq(v)); }

		[[nodiscard]] Vector3D withLength(value_type len) const noexcept
		{
			// A zero vector is returned unchanged instead of being divided by its length of 0.
			if (const value_type l = length(); l != 0)
			{
				return *this * (len / l);
			}
			return *this;
		}
		Vector3D& setLength(value_type len) noexcept { return *this = withLength(len); }
		[[nodiscard]] Vector3D limitLength(value_type maxLength) const noexcept
		{
			// Shorter vectors pass through without rounding; (0, 6, 8) limited to 5 gets the
			// factor 0.5 and becomes (0, 3, 4).
			if (const value_type l = length(); l > maxLength)
			{
				return *this * (maxLength / l);
			}
			return *this;
		}
		Vector3D& limitLengthSelf(value_type maxLength) noexcept { return *this = limitLength(maxLength); }
		// Needs a non-zero vector, since the reciprocal of length 0 is infinity and 0 times
		// infinity is NaN.
		[[nodiscard]] Vector3D normalized() const noexcept { return *this * invLength(); }
		Vector3D& normalize() noexcept { return *this = normalized(); }

		[[nodiscard]] constexpr Vector3D getMidpoint(Vector3D v) const noexcept
		{
			constexpr value_type half = static_cast<value_type>(0.5);
			// Halves first, so that two large components cannot overflow in the sum.
			return {x * half + v.x * half, y * half + v.y * half, z * half + v.z * half};
		}
		[[nodiscard]] constexpr Vector3D lerp(Vector3D v, double t) const noexcept
		{
			const value_type f = static_cast<value_type>(t);
			// f = 0 gives this vector and f = 1 gives v up to rounding, because x is subtracted
			// and added again. Values of f outside 0..1 extrapolate.
			return {(v.x - x) * f + x, (v.y - y) * f + y, (v.z - z) * f + z};
		}

		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }

		// The letters name the source of each result component in order, and their number picks
		// the result type: two give a Vector2D, three a Vector3D. For (1, 2, 3), zx gives (3, 1).
		[[nodiscard]] constexpr Vector2D<value_type> xx() const noexcept { return {x, x}; }
		[[nodiscard]] constexpr Vector2D<value_type> xy() const noexcept { return {x, y}; }
		[[nodiscard]] constexpr Vector2D<value_type> xz() const noexcept { return {x, z}; }
		[[nodiscard]] constexpr Vector2D<value_type> yx() const noexcept { return {y, x}; }
		[[nodiscard]] constexpr Vector2D<value_type> yy() const noexcept { return {y, y}; }
		[[nodiscard]] constexpr Vector2D<value_type> yz() const noexcept { return {y, z}; }
		[[nodiscard]] constexpr Vector2D<value_type> zx() const noexcept { return {z, x}; }
		[[nodiscard]] constexpr Vector2D<value_type> zy() const noexcept { return {z, y}; }
		[[nodiscard]] constexpr Vector2D<value_type> zz() const noexcept { return {z, z}; }
		[[nodiscard]] constexpr Vector3D xxx() const noexcept { return {x, x, x}; }
		[[nodiscard]] constexpr Vector3D xyz() const noexcept { return {x, y, z}; }
		[[nodiscard]] constexpr Vector3D xzy() const noexcept { return {x, z, y}; }
		[[nodiscard]] constexpr Vector3D yyy() const noexcept { return {y, y, y}; }
		[[nodiscard]] constexpr Vector3D yxz() const noexcept { return {y, x, z}; }
		[[nodiscard]] constexpr Vector3D yzx() const noexcept { return {y, z, x}; }
		[[nodiscard]] constexpr Vector3D zzz() const noexcept { return {z, z, z}; }
		[[nodiscard]] constexpr Vector3D zxy() const noexcept { return {z, x, y}; }
		[[nodiscard]] constexpr Vector3D zyx() const noexcept { return {z, y, x}; }
		// The fourth component decides how a 4x4 transform acts in homogeneous coordinates: 0
		// leaves out the translation, as for a direction, and 1 applies it, as for a position.
		[[nodiscard]] constexpr Vector4D<value_type> xyz0() const noexcept;
		[[nodiscard]] constexpr Vector4D<value_type> xyz1() const noexcept;

		[[nodiscard]] static constexpr Vector3D Zero() noexcept { return {0, 0, 0}; }
		[[nodiscard]] static constexpr Vector3D One() noexcept { return {1, 1, 1}; }
		[[nodiscard]] static constexpr Vector3D All(value_type value = 1) noexcept { return {value, value, value}; }
		[[nodiscard]] static constexpr Vector3D UnitX() noexcept { return {1, 0, 0}; }
		[[nodiscard]] static constexpr Vector3D UnitY() noexcept { return {0, 1, 0}; }
		[[nodiscard]] static constexpr Vector3D UnitZ() noexcept { return {0, 0, 1}; }
		[[nodiscard]] static constexpr Vector3D Left(value_type length = 1) noexcept { return {-length, 0, 0}; }
		[[nodiscard]] static constexpr Vector3D Right(value_type length = 1) noexcept { return {length, 0, 0}; }
		// Positive y is up here, so a 2D Up and a 3D Up of the same length have opposite signs in
		// y.
		[[nodiscard]] static constexpr Vector3D Up(value_type length = 1) noexcept { return {0, length, 0}; }
		[[nodiscard]] static constexpr Vector3D Down(value_type length = 1) noexcept { return {0, -length, 0}; }
		// Forward is positive z in these constants.
		[[nodiscard]] static constexpr Vector3D Forward(value_type length = 1) noexcept { return {0, 0, length}; }
		[[nodiscard]] static constexpr Vector3D Backward(value_type length = 1) noexcept { return {0, 0, -length}; }

	private:
		[[nodiscard]] static constexpr value_type AbsDiff(value_type a, value_type b) noexcept
		{
			return (a > b) ? (a - b) : (b - a);
		}
	};

	// Four-component vector: Float4 and Vec4 (also the layout of ColorF and HSV).
	template <class Type>
	struct Vector4D
	{
		using value_type = Type;
		using vec2 = Vector2D<Type>;
		using vec3 = Vector3D<Type>;

		// The components lie in the order x, y, z, w without padding, which hash() relies on.
		value_type x = 0;
		value_type y = 0;
		value_type z = 0;
		value_type w = 0;

		Vector4D() = default;
		constexpr Vector4D(value_type _x, value_type _y, value_type _z, value_type _w) noexcept
		    : x{_x}, y{_y}, z{_z}, w{_w}
		{
		}
		// Takes mixed arithmetic types, as in the smaller vectors, and converts each component to
		// value_type.
		template <class X, class Y, class Z, class W>
		requires(std::is_arithmetic_v<X>&& std::is_arithmetic_v<Y>&& std::is_arithmetic_v<Z>&&
		             std::is_arithmetic_v<W>) constexpr Vector4D(X _x, Y _y, Z _z, W _w) noexcept
		    : x{static_cast<value_type>(_x)}, y{static_cast<value_type>(_y)}, z{static_cast<value_type>(_z)},
		      w{static_cast<value_type>(_w)}
		{
		}
		// The overloads from here on differ in where the shorter vector stands, and its components
		// fill the free places in order: 1, (2, 3), 4 gives (1, 2, 3, 4).
		constexpr Vector4D(value_type _x, value_type _y, vec2 zw) noexcept : x{_x}, y{_y}, z{zw.x}, w{zw.y} {}
		constexpr Vector4D(value_type _x, vec2 yz, value_type _w) noexcept : x{_x}, y{yz.x}, z{yz.y}, w{_w} {}
		constexpr Vector4D(vec2 xy, value_type _z, value_type _w) noexcept : x{xy.x}, y{xy.y}, z{_z}, w{_w} {}
		constexpr Vector4D(vec2 xy, vec2 zw) noexcept : x{xy.x}, y{xy.y}, z{zw.x}, w{zw.y} {}
		constexpr Vector4D(vec3 xyz, value_type _w) noexcept : x{xyz.x}, y{xyz.y}, z{xyz.z}, w{_w} {}
		constexpr Vector4D(value_type _x, vec3 yzw) noexcept : x{_x}, y{yzw.x}, z{yzw.y}, w{yzw.z} {}
		template <class U>
		constexpr Vector4D(const Vector4D<U>& v) noexcept
		    : x{static_cast<value_type>(v.x)}, y{static_cast<value_type>(v.y)}, z{static_cast<value_type>(v.z)},
		      w{static_cast<value_type>(v.w)}
		{
		}

		[[nodiscard]] constexpr value_type elem(size_t index) const noexcept
		{
			// An index beyond 3 reads as 0.
			return (index == 0) ? x : (index == 1) ? y : (index == 2) ? z : (index == 3) ? w : 0;
		}

		[[nodiscard]] constexpr Vector4D operator+() const noexcept { return *this; }
		[[nodiscard]] constexpr Vector4D operator-() const noexcept { return {-x, -y, -z, -w}; }
		[[nodiscard]] constexpr Vector4D operator+(Vector4D v) const noexcept
		{
			return {x + v.x, y + v.y, z + v.z, w + v.w};
		}
		[[nodiscard]] constexpr Vector4D operator-(Vector4D v) const noexcept
		{
			return {x - v.x, y - v.y, z - v.z, w - v.w};
		}
		[[nodiscard]] constexpr Vector4D operator*(value_type s) const noexcept { return {x * s, y * s, z * s, w * s}; }
		[[nodiscard]] constexpr Vector4D operator*(Vector4D v) const noexcept
		{
			return {x * v.x, y * v.y, z * v.z, w * v.w};
		}
		// Scales by 1 / s, w included.
		[[nodiscard]] constexpr Vector4D operator/(value_type s) const noexcept { return *this * (1 / s); }
		[[nodiscard]] constexpr Vector4D operator/(Vector4D v) const noexcept
		{
			return {x / v.x, y / v.y, z / v.z, w / v.w};
		}
		[[nodiscard]] friend constexpr Vector4D operator*(value_type s, const Vector4D& v) noexcept { return v * s; }

		constexpr Vector4D& operator+=(Vector4D v) noexcept { return *this = *this + v; }
		constexpr Vector4D& operator-=(Vector4D v) noexcept { return *this = *this - v; }
		constexpr Vector4D& operator*=(value_type s) noexcept { return *this = *this * s; }
		constexpr Vector4D& operator*=(Vector4D v) noexcept { return *this = *this * v; }
		constexpr Vector4D& operator/=(value_type s) noexcept { return *this = *this / s; }
		constexpr Vector4D& operator/=(Vector4D v) noexcept { return *this = *this / v; }

		[[nodiscard]] friend constexpr bool operator==(const Vector4D&, const Vector4D&) noexcept = default;

		[[nodiscard]] constexpr bool epsilonEquals(Vector4D v, value_type epsilon) const noexcept
		{
			return AbsDiff(x, v.x) <= epsilon && AbsDiff(y, v.y) <= epsilon && AbsDiff(z, v.z) <= epsilon &&
			       AbsDiff(w, v.w) <= epsilon;
		}
		// The dot product runs over four components, so w takes part in deciding the direction.
		[[nodiscard]] constexpr bool hasSameDirection(Vector4D v) const noexcept { return dot(v) > 0; }
		[[nodiscard]] constexpr bool hasOppositeDirection(Vector4D v) const noexcept { return dot(v) < 0; }
		[[nodiscard]] constexpr bool isZero() const noexcept { return x == 0 && y == 0 && z == 0 && w == 0; }
		[[nodiscard]] bool hasNaN() const noexcept
		{
			return std::isnan(x) || std::isnan(y) || std::isnan(z) || std::isnan(w);
		}
		// min(min(w, z), min(y, x)) with min(a, b) = (a < b ? a : b), and max likewise: the same for ordinary
		// values as any order, and the order fixes which component a NaN hides (Vec4(3, 2, NaN, 1) gives 2 and 3).
		[[nodiscard]] constexpr value_type minComponent() const noexcept
		{
			// A comparison with NaN is false, so lesser then returns its second argument. Swapping
			// arguments would leave ordinary results alone but change which NaN gets through.
			constexpr auto lesser = [](const value_type a, const value_type b) { return (a < b) ? a : b; };
			return lesser(lesser(w, z), lesser(y, x));
		}
		[[nodiscard]] constexpr value_type maxComponent() const noexcept
		{
			constexpr auto greater = [](const value_type a, const value_type b) { return (a > b) ? a : b; };
			// Keeps the same pairing as minComponent, so a NaN is hidden or passed on in the same
			// positions for both.
			return greater(greater(w, z), greater(y, x));
		}
		constexpr void clear() noexcept { x = y = z = w = 0; }
		constexpr Vector4D& set(value_type _x, value_type _y, value_type _z, value_type _w) noexcept
		{
			// Builds a new value through the matching constructor, so set and construction place
			// the components alike.
			return *this = Vector4D{_x, _y, _z, _w};
		}
		constexpr Vector4D& set(value_type _x, value_type _y, vec2 zw) noexcept { return *this = Vector4D{_x, _y, zw}; }
		constexpr Vector4D& set(value_type _x, vec2 yz, value_type _w) noexcept { return *this = Vector4D{_x, yz, _w}; }
		constexpr Vector4D& set(vec2 xy, value_type _z, value_type _w) noexcept { return *this = Vector4D{xy, _z, _w}; }
		constexpr Vector4D& set(vec2 xy, vec2 zw) noexcept { return *this = Vector4D{xy, zw}; }
		constexpr Vector4D& set(vec3 xyz, value_type _w) noexcept { return *this = Vector4D{xyz, _w}; }
		constexpr Vector4D& set(value_type _x, vec3 yzw) noexcept { return *this = Vector4D{_x, yzw}; }
		constexpr Vector4D& set(Vector4D v) noexcept { return *this = v; }

		[[nodiscard]] constexpr Vector4D movedBy(value_type _x, value_type _y, value_type _z,
		                                         value_type _w) const noexcept
		{
			return {x + _x, y + _y, z + _z, w + _w};
		}
		[[nodiscard]] constexpr Vector4D movedBy(Vector4D v) const noexcept { return *this + v; }
		constexpr Vector4D& moveBy(value_type _x, value_type _y, value_type _z, value_type _w) noexcept
		{
			return *this = movedBy(_x, _y, _z, _w);
		}
		constexpr Vector4D& moveBy(Vector4D v) noexcept { return *this += v; }

		[[nodiscard]] constexpr value_type dot(Vector4D v) const noexcept
		{
			return x * v.x + y * v.y + z * v.z + w * v.w;
		}
		// w counts like the other components: a vector made by xyz1 has a squared length 1 larger
		// than its 3D part.
		[[nodiscard]] constexpr value_type lengthSq() const noexcept { return x * x + y * y + z * z + w * w; }
		[[nodiscard]] value_type length() const noexcept { return std::sqrt(lengthSq()); }
		[[nodiscard]] value_type invLength() const noexcept { return static_cast<value_type>(1) / length(); }
		[[nodiscard]] value_type manhattanLength() const noexcept
		{
			return std::abs(x) + std::abs(y) + std::abs(z) + std::abs(w);
		}
		[[nodiscard]] constexpr value_type manhattanDistanceFrom(value_type _x, value_type _y, value_type _z,
		                                                         value_type _w) const noexcept
		{
			return AbsDiff(x, _x) + AbsDiff(y, _y) + AbsDiff(z, _z) + AbsDiff(w, _w);
		}
		[[nodiscard]] constexpr value_type manhattanDistanceFrom(Vector4D v) const noexcept
		{
			return manhattanDistanceFrom(v.x, v.y, v.z, v.w);
		}
		[[nodiscard]] constexpr value_type distanceFromSq(value_type _x, value_type _y, value_type _z,
		                                                  value_type _w) const noexcept
		{
			return (*this - Vector4D{_x, _y, _z, _w}).lengthSq();
		}
		[[nodiscard]] constexpr value_type distanceFromSq(Vector4D v) const noexcept { return (*this - v).lengthSq(); }
		[[nodiscard]] value_type distanceFrom(value_type _x, value_type _y, value_type _z, value_type _w) const noexcept
		{
			return std::sqrt(distanceFromSq(_x, _y, _z, _w));
		}
		[[nodiscard]] value_type distanceFrom(Vector4D v) const noexcept { return std::sqrt(distanceFromSq(v)); }

		[[nodiscard]] Vector4D withLength(value_type len) const noexcept
		{
			// Leaves the zero vector as it is, which also keeps the division by l away from 0.
			if (const value_type l = length(); l != 0)
			{
				return *this * (len / l);
			}
			return *this;
		}
		Vector4D& setLength(value_type len) noexcept { return *this = withLength(len); }
		[[nodiscard]] Vector4D limitLength(value_type maxLength) const noexcept
		{
			// Scales down when the length is above the limit and otherwise returns the same bits.
			if (const value_type l = length(); l > maxLength)
			{
				return *this * (maxLength / l);
			}
			return *this;
		}
		Vector4D& limitLengthSelf(value_type maxLength) noexcept { return *this = limitLength(maxLength); }
		// Must not be called on a zero vector, whose components would become NaN; w is scaled
		// along with the rest.
		[[nodiscard]] Vector4D normalized() const noexcept { return *this * invLength(); }
		Vector4D& normalize() noexcept { return *this = normalized(); }

		[[nodiscard]] constexpr Vector4D getMidpoint(Vector4D v) const noexcept
		{
			constexpr value_type half = static_cast<value_type>(0.5);
			// The halves are taken before the sum to avoid an overflow between large components.
			return {x * half + v.x * half, y * half + v.y * half, z * half + v.z * half, w * half + v.w * half};
		}
		[[nodiscard]] constexpr Vector4D lerp(Vector4D v, double t) const noexcept
		{
			// Narrowed once here, so that the products below stay in value_type for the float
			// vector.
			const value_type f = static_cast<value_type>(t);
			return {(v.x - x) * f + x, (v.y - y) * f + y, (v.z - z) * f + z, (v.w - w) * f + w};
		}

		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }

		// As in Vector3D, the letters give the source of each result component: for (1, 2, 3, 4),
		// wy gives (4, 2).
		[[nodiscard]] constexpr vec2 xx() const noexcept { return {x, x}; }
		[[nodiscard]] constexpr vec2 xy() const noexcept { return {x, y}; }
		[[nodiscard]] constexpr vec2 xz() const noexcept { return {x, z}; }
		[[nodiscard]] constexpr vec2 xw() const noexcept { return {x, w}; }
		[[nodiscard]] constexpr vec2 yx() const noexcept { return {y, x}; }
		[[nodiscard]] constexpr vec2 yy() const noexcept { return {y, y}; }
		[[nodiscard]] constexpr vec2 yz() const noexcept { return {y, z}; }
		[[nodiscard]] constexpr vec2 yw() const noexcept { return {y, w}; }
		[[nodiscard]] constexpr vec2 zx() const noexcept { return {z, x}; }
		[[nodiscard]] constexpr vec2 zy() const noexcept { return {z, y}; }
		[[nodiscard]] constexpr vec2 zz() const noexcept { return {z, z}; }
		[[nodiscard]] constexpr vec2 zw() const noexcept { return {z, w}; }
		[[nodiscard]] constexpr vec2 wx() const noexcept { return {w, x}; }
		[[nodiscard]] constexpr vec2 wy() const noexcept { return {w, y}; }
		[[nodiscard]] constexpr vec2 wz() const noexcept { return {w, z}; }
		[[nodiscard]] constexpr vec2 ww() const noexcept { return {w, w}; }
		[[nodiscard]] constexpr vec3 xxx() const noexcept { return {x, x, x}; }
		[[nodiscard]] constexpr vec3 xyz() const noexcept { return {x, y, z}; }
		[[nodiscard]] constexpr vec3 yyy() const noexcept { return {y, y, y}; }
		[[nodiscard]] constexpr vec3 yxz() const noexcept { return {y, x, z}; }
		[[nodiscard]] constexpr vec3 yzw() const noexcept { return {y, z, w}; }
		[[nodiscard]] constexpr vec3 zzz() const noexcept { return {z, z, z}; }
		[[nodiscard]] constexpr vec3 zyx() const noexcept { return {z, y, x}; }
		[[nodiscard]] constexpr vec3 www() const noexcept { return {w, w, w}; }
		[[nodiscard]] constexpr vec3 wzy() const noexcept { return {w, z, y}; }
		// Replaces w with a fixed 0 or, in the twin below, 1, whatever this vector held there.
		[[nodiscard]] constexpr Vector4D xyz0() const noexcept { return {x, y, z, 0}; }
		[[nodiscard]] constexpr Vector4D xyz1() const noexcept { return {x, y, z, 1}; }
		[[nodiscard]] constexpr Vector4D xyzw() const noexcept { return {x, y, z, w}; }
		[[nodiscard]] constexpr Vector4D xxxx() const noexcept { return {x, x, x, x}; }
		[[nodiscard]] constexpr Vector4D yyyy() const noexcept { return {y, y, y, y}; }
		[[nodiscard]] constexpr Vector4D zzzz() const noexcept { return {z, z, z, z}; }
		[[nodiscard]] constexpr Vector4D wwww() const noexcept { return {w, w, w, w}; }
		[[nodiscard]] constexpr Vector4D wzyx() const noexcept { return {w, z, y, x}; }

		[[nodiscard]] static constexpr Vector4D Zero() noexcept { return {0, 0, 0, 0}; }
		[[nodiscard]] static constexpr Vector4D One() noexcept { return {1, 1, 1, 1}; }
		[[nodiscard]] static constexpr Vector4D All(value_type value = 1) noexcept
		{
			return {value, value, value, value};
		}
		[[nodiscard]] static constexpr Vector4D UnitX() noexcept { return {1, 0, 0, 0}; }
		[[nodiscard]] static constexpr Vector4D UnitY() noexcept { return {0, 1, 0, 0}; }
		[[nodiscard]] static constexpr Vector4D UnitZ() noexcept { return {0, 0, 1, 0}; }
		[[nodiscard]] static constexpr Vector4D UnitW() noexcept { return {0, 0, 0, 1}; }

	private:
		[[nodiscard]] static constexpr value_type AbsDiff(value_type a, value_type b) noexcept
		{
			// The sign of the difference is settled by the comparison, which keeps this helper
			// constexpr.
			return (a > b) ? (a - b) : (b - a);
		}
	};

	// Members that need the later vector types.

	template <class Type>
	constexpr Vector3D<Type> Vector2D<Type>::xy0() const noexcept
	{
		// y is carried over with its sign, so screen coordinates are not turned into the y-up
		// convention of the 3D constants.
		return {x, y, 0};
	}
	template <class Type>
	constexpr Vector4D<Type> Vector3D<Type>::xyz0() const noexcept
	{
		return {x, y, z, 0};
	}
	template <class Type>
	constexpr Vector4D<Type> Vector3D<Type>::xyz1() const noexcept
	{
		return {x, y, z, 1};
	}

	// Point mixed with the floating-point vectors: a Float2 operand computes in single precision,
	// a Vec2 or double operand in double precision.

	constexpr Float2 Point::operator+(Float2 v) const noexcept
	{
		// The cast comes first, so a coordinate beyond 16777216 may already be rounded before the
		// addition. The Vec2 overloads hold each int32 exactly.
		return {static_cast<float>(x) + v.x, static_cast<float>(y) + v.y};
	}
	constexpr Float2 Point::operator-(Float2 v) const noexcept
	{
		return {static_cast<float>(x) - v.x, static_cast<float>(y) - v.y};
	}
	constexpr Vec2 Point::operator+(Vec2 v) const noexcept
	{
		// The sum is formed in double, so it does not wrap at the int32 limits as Point + Point
		// does.
		return {static_cast<double>(x) + v.x, static_cast<double>(y) + v.y};
	}
	constexpr Vec2 Point::operator-(Vec2 v) const noexcept
	{
		return {static_cast<double>(x) - v.x, static_cast<double>(y) - v.y};
	}
	constexpr Float2 Point::operator*(float s) const noexcept
	{
		// Yields a fractional vector, so (3, 5) * 0.5f gives (1.5, 2.5) with nothing cut off.
		return {static_cast<float>(x) * s, static_cast<float>(y) * s};
	}
	constexpr Vec2 Point::operator*(double s) const noexcept
	{
		return {static_cast<double>(x) * s, static_cast<double>(y) * s};
	}
	constexpr Float2 Point::operator*(Float2 v) const noexcept
	{
		return {static_cast<float>(x) * v.x, static_cast<float>(y) * v.y};
	}
	constexpr Vec2 Point::operator*(Vec2 v) const noexcept
	{
		return {static_cast<double>(x) * v.x, static_cast<double>(y) * v.y};
	}
	constexpr Float2 Point::operator/(float s) const noexcept
	{
		// Follows floating-point rules and not SafeDiv: dividing by 0 gives infinity, or NaN for a
		// component of 0. Unlike Vector2D, it divides each component directly instead of
		// multiplying by a reciprocal.
		return {static_cast<float>(x) / s, static_cast<float>(y) / s};
	}
	constexpr Vec2 Point::operator/(double s) const noexcept
	{
		return {static_cast<double>(x) / s, static_cast<double>(y) / s};
	}
	constexpr Float2 Point::operator/(Float2 v) const noexcept
	{
		return {static_cast<float>(x) / v.x, static_cast<float>(y) / v.y};
	}
	constexpr Vec2 Point::operator/(Vec2 v) const noexcept
	{
		// A zero in v affects its own component alone: (6, 5) / (3, 0) gives 2 and infinity.
		return {static_cast<double>(x) / v.x, static_cast<double>(y) / v.y};
	}
	[[nodiscard]] constexpr Float2 operator*(float s, Point p) noexcept
	{
		// Hands over to the member with the scalar on the right, so both orders round alike.
		return p * s;
	}
	[[nodiscard]] constexpr Vec2 operator*(double s, Point p) noexcept
	{
		return p * s;
	}

	constexpr Float2 Point::movedBy(Float2 v) const noexcept
	{
		// The result is a new vector; a Point has no moveBy for fractional offsets, since it could
		// not store them.
		return *this + v;
	}
	constexpr Vec2 Point::movedBy(Vec2 v) const noexcept
	{
		return *this + v;
	}

	constexpr double Point::distanceFromSq(Float2 v) const noexcept
	{
		// The float components widen to double without loss, so this distance is computed in
		// double even for a Float2.
		return distanceFromSq(v.x, v.y);
	}
	constexpr double Point::distanceFromSq(Vec2 v) const noexcept
	{
		return distanceFromSq(v.x, v.y);
	}
	inline double Point::distanceFrom(Float2 v) const noexcept
	{
		return std::sqrt(distanceFromSq(v));
	}
	inline double Point::distanceFrom(Vec2 v) const noexcept
	{
		return std::sqrt(distanceFromSq(v));
	}

	inline float Point::getAngle(Float2 v) const noexcept
	{
		// atan2 would return a plain number for a zero vector, so the undefined case is reported
		// as NaN first.
		if (isZero() || v.isZero())
		{
			return std::numeric_limits<float>::quiet_NaN();
		}
		const float fx = static_cast<float>(x);
		const float fy = static_cast<float>(y);
		// The signed turn from this point's direction to v, clockwise positive, from the cross
		// product and the dot product: (0, -1) to (1, 0) gives pi / 2.
		return std::atan2(fx * v.y - fy * v.x, fy * v.y + fx * v.x);
	}
	inline double Point::getAngle(Vec2 v) const noexcept
	{
		if (isZero() || v.isZero())
		{
			return std::numeric_limits<double>::quiet_NaN();
		}
		const double dx = x;
		const double dy = y;
		// The same formula in double; converting x and y beforehand keeps the products out of
		// int32 arithmetic.
		return std::atan2(dx * v.y - dy * v.x, dy * v.y + dx * v.x);
	}

	constexpr Vec2 Point::getMidpoint(Point p) const noexcept
	{
		// Adds half the difference to this point: (0, 0) and (3, 5) give (1.5, 2.5). The
		// difference is taken in int32, so the two points have to lie less than 2^31 apart on each
		// axis.
		return {x + detail::WrapSub(p.x, x) * 0.5, y + detail::WrapSub(p.y, y) * 0.5};
	}
	constexpr Float2 Point::getMidpoint(Float2 v) const noexcept
	{
		// Computes in double and rounds to float once at the end, so a large x is not rounded
		// before it is halved.
		return {static_cast<float>(x * 0.5 + static_cast<double>(v.x) * 0.5),
		        static_cast<float>(y * 0.5 + static_cast<double>(v.y) * 0.5)};
	}
	constexpr Vec2 Point::getMidpoint(Vec2 v) const noexcept
	{
		return {x * 0.5 + v.x * 0.5, y * 0.5 + v.y * 0.5};
	}

	inline Vec2 Point::getPointByAngleAndDistance(double angle, double distance) const noexcept
	{
		// x and y become doubles in the sums, so the target keeps its fraction; angle 0 leads
		// straight up to (x, y - distance).
		return {x + std::sin(angle) * distance, y - std::cos(angle) * distance};
	}

	constexpr Vec2 Point::lerp(Point p, double t) const noexcept
	{
		// Needs the two points less than 2^31 apart per axis, as getMidpoint does. From (10, 0) to
		// (20, 0), t = 0.25 gives 10 * 0.25 + 10 = 12.5.
		return {detail::WrapSub(p.x, x) * t + x, detail::WrapSub(p.y, y) * t + y};
	}
	constexpr Float2 Point::lerp(Float2 v, double t) const noexcept
	{
		// The difference is taken in float, while the scaling and the final addition run in
		// double; the result is rounded to float at the end.
		const double dx = static_cast<double>(v.x - static_cast<float>(x));
		const double dy = static_cast<double>(v.y - static_cast<float>(y));
		return {static_cast<float>(dx * t + x), static_cast<float>(dy * t + y)};
	}
	constexpr Vec2 Point::lerp(Vec2 v, double t) const noexcept
	{
		// t is not clamped, so a value of 2 lands as far beyond v as v is from this point.
		return {(v.x - x) * t + x, (v.y - y) * t + y};
	}

	// Text forms: "(x, y)" and so on, integers for Point, reals with the state's decimal places otherwise.
	struct FormatState;
	// Point needs an overload of its own: it converts implicitly to both Float2 and Vec2, so
	// without this one the call would be ambiguous.
	void FormatTo(FormatState& state, const Point& value);
	void FormatTo(FormatState& state, const Float2& value);
	void FormatTo(FormatState& state, const Vec2& value);
	void FormatTo(FormatState& state, const Float3& value);
	void FormatTo(FormatState& state, const Vec3& value);
	void FormatTo(FormatState& state, const Float4& value);
	void FormatTo(FormatState& state, const Vec4& value);

	namespace detail
	{
		// Formats a Point for an fmt replacement field: each component gets the whole specification.
		[[nodiscard]] std::u32string FormatPointArg(const Point& point, std::u32string_view spec);
	}
}

// A Point as an fmt argument in UTF-32 patterns: "({}, {})", or "({:spec}, {:spec})" with a specification.
template <>
struct fmt::formatter<zlv::Point, char32_t>
{
	// A view into the pattern's own text, not a copy, so it is valid as long as the pattern is.
	std::u32string_view spec;

	constexpr auto parse(fmt::basic_format_parse_context<char32_t>& ctx)
	{
		auto it = ctx.begin();
		const auto end = ctx.end();
		// Stops at the closing brace without checking the characters before it. The test for the
		// end comes first, so the end is not read.
		while (it != end && *it != U'}')
		{
			++it;
		}
		// Empty for a plain {} field; for {:04} it holds 04.
		spec = std::u32string_view(ctx.begin(), static_cast<size_t>(it - ctx.begin()));
		// fmt expects the position of the closing brace back and continues with the pattern from
		// there.
		return it;
	}

	template <class FormatContext>
	auto format(const zlv::Point& point, FormatContext& ctx) const
	{
		// The text is finished before anything is written. A width in the specification pads each
		// number by itself, not the whole pair.
		const std::u32string text = zlv::detail::FormatPointArg(point, spec);
		// std::copy returns the position after the last character, which fmt needs to go on
		// writing.
		return std::copy(text.begin(), text.end(), ctx.out());
	}
};
