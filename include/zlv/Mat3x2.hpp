/*
 * Builds, combines, inverts and applies 2D affine transforms stored as six floats, with the third
 * column (0, 0, 1) implied. The static factories make a matrix from scratch, while translated,
 * scaled, rotated and the sheared forms return a copy with that step appended after the existing
 * transform. The modifiers therefore chain in reading order, and transformPoint applies the result
 * to a point. TriangleIndex is a separate small record for indexed triangles.
 */
#pragma once
// Mat3x2: the single-precision 2D affine transform. Row-vector convention: a point is the row (x, y, 1)
// multiplied from the left, so A * B applies A first and B second.
#include <cmath>
#include "Common.hpp"
#include "PointVector.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	struct Mat3x2
	{
		using value_type = float;

		// Rows one and two are the images of the x and y axes, row three is the translation. The
		// defaults give the zero matrix, not the identity, so it sends every finite point to the
		// origin.
		value_type _11 = 0;
		value_type _12 = 0;
		value_type _21 = 0;
		value_type _22 = 0;
		value_type _31 = 0;
		value_type _32 = 0;

		Mat3x2() = default;
		constexpr Mat3x2(float m11, float m12, float m21, float m22, float m31, float m32) noexcept
		    : _11{m11}, _12{m12}, _21{m21}, _22{m22}, _31{m31}, _32{m32}
		{
		}

		[[nodiscard]] static constexpr Mat3x2 Identity() noexcept { return {1, 0, 0, 1, 0, 0}; }
		[[nodiscard]] static constexpr Mat3x2 Translate(Float2 t) noexcept { return {1, 0, 0, 1, t.x, t.y}; }
		[[nodiscard]] static constexpr Mat3x2 Translate(double x, double y) noexcept
		{
			return Translate(Float2{static_cast<float>(x), static_cast<float>(y)});
		}
		[[nodiscard]] static constexpr Mat3x2 Scale(Float2 s, Float2 center = Float2{0, 0}) noexcept
		{
			// The translation keeps center fixed: for s.x = 2 and center.x = 10 it is -10, so x =
			// 10 stays at 10 and x = 15 goes to 20.
			return {s.x, 0, 0, s.y, center.x - s.x * center.x, center.y - s.y * center.y};
		}
		[[nodiscard]] static constexpr Mat3x2 Scale(double s, Float2 center = Float2{0, 0}) noexcept
		{
			const float f = static_cast<float>(s);
			// Algebraically the same translation as in the Float2 overload, but rounded
			// differently, so the last bits of the two can differ.
			return {f, 0, 0, f, (1 - f) * center.x, (1 - f) * center.y};
		}
		[[nodiscard]] static constexpr Mat3x2 Scale(double sx, double sy, Float2 center = Float2{0, 0}) noexcept
		{
			const float fx = static_cast<float>(sx);
			const float fy = static_cast<float>(sy);
			return {fx, 0, 0, fy, (1 - fx) * center.x, (1 - fy) * center.y};
		}
		// Positive angles turn clockwise on screen: (1, 0) goes to (0, 1) for pi/2.
		[[nodiscard]] static Mat3x2 Rotate(double angle, Float2 center = Float2{0, 0}) noexcept
		{
			const float a = static_cast<float>(angle);
			const float s = std::sin(a);
			const float c = std::cos(a);
			// The last row is center minus the rotated center. For pi/2 about (10, 0) it is about
			// (10, -10), which takes (11, 0) to (10, 1).
			return {c, s, -s, c, center.x - center.x * c + center.y * s, center.y - center.x * s - center.y * c};
		}
		// The factor is stored negated: points with larger y move to smaller x.
		[[nodiscard]] static constexpr Mat3x2 ShearX(double sx) noexcept
		{
			return {1, 0, -static_cast<float>(sx), 1, 0, 0};
		}
		[[nodiscard]] static constexpr Mat3x2 ShearY(double sy) noexcept
		{
			return {1, static_cast<float>(sy), 0, 1, 0, 0};
		}
		// Maps the pixel rectangle (0, 0)-(width, height) onto the clip square, y up.
		[[nodiscard]] static constexpr Mat3x2 Screen(double width, double height) noexcept
		{
			// For 800 x 600, (0, 0) goes to (-1, 1) and (800, 600) to (1, -1). Both sizes must be
			// non-zero, since they are divisors.
			return {2.0f / static_cast<float>(width), 0, 0, -2.0f / static_cast<float>(height), -1, 1};
		}
		[[nodiscard]] static constexpr Mat3x2 Screen(Float2 size) noexcept { return Screen(size.x, size.y); }

		// this applied first, other second.
		[[nodiscard]] constexpr Mat3x2 operator*(const Mat3x2& o) const noexcept
		{
			// Only the third row adds o's translation, because of the implied column. Order
			// matters: Translate(10, 0) * Scale(2) has _31 = 20, the reverse order has 10.
			return {_11 * o._11 + _12 * o._21, _11 * o._12 + _12 * o._22,         _21 * o._11 + _22 * o._21,
			        _21 * o._12 + _22 * o._22, _31 * o._11 + _32 * o._21 + o._31, _31 * o._12 + _32 * o._22 + o._32};
		}
		// The product is complete before the assignment, so a or b may be this matrix itself.
		constexpr Mat3x2& setProduct(const Mat3x2& a, const Mat3x2& b) noexcept { return *this = a * b; }

		[[nodiscard]] constexpr Mat3x2 translated(Float2 t) const noexcept
		{
			// The offset is added after the existing transform, so it is not scaled or turned by
			// it.
			return {_11, _12, _21, _22, _31 + t.x, _32 + t.y};
		}
		[[nodiscard]] constexpr Mat3x2 translated(double x, double y) const noexcept
		{
			return translated(Float2{static_cast<float>(x), static_cast<float>(y)});
		}
		[[nodiscard]] constexpr Mat3x2 scaled(double s, Float2 center = Float2{0, 0}) const noexcept
		{
			return scaled(s, s, center);
		}
		[[nodiscard]] constexpr Mat3x2 scaled(Float2 s, Float2 center = Float2{0, 0}) const noexcept
		{
			// Equals *this * Scale(s, center) with the zero terms left out; the existing
			// translation is scaled too.
			return {_11 * s.x,
			        _12 * s.y,
			        _21 * s.x,
			        _22 * s.y,
			        (center.x - s.x * center.x) + s.x * _31,
			        (center.y - s.y * center.y) + s.y * _32};
		}
		[[nodiscard]] constexpr Mat3x2 scaled(double sx, double sy, Float2 center = Float2{0, 0}) const noexcept
		{
			const float fx = static_cast<float>(sx);
			const float fy = static_cast<float>(sy);
			return {
			    _11 * fx, _12 * fy, _21 * fx, _22 * fy, (1 - fx) * center.x + fx * _31, (1 - fy) * center.y + fy * _32};
		}
		[[nodiscard]] Mat3x2 rotated(double angle, Float2 center = Float2{0, 0}) const noexcept
		{
			return *this * Rotate(angle, center);
		}
		[[nodiscard]] constexpr Mat3x2 shearedX(double sx) const noexcept
		{
			// Negated as in ShearX, so that a transformed point (x, y) moves on to (x - sx * y,
			// y).
			const float f = -static_cast<float>(sx);
			return {_11 + _12 * f, _12, _21 + _22 * f, _22, _31 + _32 * f, _32};
		}
		[[nodiscard]] constexpr Mat3x2 shearedY(double sy) const noexcept
		{
			const float f = static_cast<float>(sy);
			return {_11, _11 * f + _12, _21, _21 * f + _22, _31, _31 * f + _32};
		}

		// The signed area factor: 0 means not invertible, and a negative value means mirrored, as
		// with Screen for positive sizes.
		[[nodiscard]] constexpr float determinant() const noexcept { return _11 * _22 - _12 * _21; }
		// No test for a singular matrix: its inverse holds infinities or NaN.
		[[nodiscard]] constexpr Mat3x2 inverse() const noexcept
		{
			// For a scale of 2 with translation (10, 0), d is 0.25 and the inverse has scale 0.5
			// and translation (-5, 0): 1 goes to 12 and back to 1.
			const float d = 1.0f / (_11 * _22 - _12 * _21);
			return {_22 * d, -(_12 * d), -(_21 * d), _11 * d, (_21 * _32 - _31 * _22) * d, (_31 * _12 - _32 * _11) * d};
		}

		[[nodiscard]] constexpr Float2 transformPoint(Float2 p) const noexcept
		{
			const float x = p.x * _11 + p.y * _21 + _31;
			const float y = p.x * _12 + p.y * _22 + _32;
			return Float2{x, y};
		}
		[[nodiscard]] constexpr Float2 transformPoint(Point p) const noexcept
		{
			return transformPoint(Float2{static_cast<float>(p.x), static_cast<float>(p.y)});
		}
		[[nodiscard]] constexpr Vec2 transformPoint(Vec2 p) const noexcept
		{
			// The entries are widened first, so the sums run in double, though the entries
			// themselves carry only float precision.
			return {p.x * static_cast<double>(_11) + p.y * static_cast<double>(_21) + static_cast<double>(_31),
			        p.x * static_cast<double>(_12) + p.y * static_cast<double>(_22) + static_cast<double>(_32)};
		}

		[[nodiscard]] friend constexpr bool operator==(const Mat3x2&, const Mat3x2&) noexcept = default;

		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }
	};
	// Six floats without padding, so hash reads nothing but the entries.
	static_assert(sizeof(Mat3x2) == 24);

	// The three vertex indices of one triangle in a vertex list.
	struct TriangleIndex
	{
		using value_type = uint16;

		// 16-bit indices reach vertices 0 to 65535 of one list.
		value_type i0 = 0;
		value_type i1 = 0;
		value_type i2 = 0;

		[[nodiscard]] friend constexpr bool operator==(const TriangleIndex&, const TriangleIndex&) noexcept = default;
	};
	static_assert(sizeof(TriangleIndex) == 6);

	struct FormatState;
	// "((_11, _12),(_21, _22),(_31, _32))".
	void FormatTo(FormatState& state, const Mat3x2& value);
}
