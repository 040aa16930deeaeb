/*
 * Gathers double-precision wrappers over the standard math functions, small constexpr helpers, and
 * interpolation for numbers, vectors and colours. Damp names two different operations told apart
 * by argument count: five arguments remap a value between ranges, four move a value towards a
 * target over a time step. Nearly everything is stateless; SmoothDamp instead carries its motion
 * in a velocity variable that the caller keeps. QuickTrig::SinCos stands apart, giving up double
 * precision for a short polynomial evaluation.
 */
#pragma once
// Scalar math, interpolation, the frame-rate independent followers SmoothDamp and Damp,
// the 64-bit primality test and the single-precision sine-and-cosine approximation.
#include <cmath>
#include <utility>
#include "Color.hpp"
#include "Common.hpp"
#include "MathConstants.hpp"
#include "PointVector.hpp"
#include "Scene.hpp"

namespace zlv
{
	namespace Math
	{
		[[nodiscard]] inline double Fmod(double x, double y) noexcept
		{
			// The result takes the sign of x: Fmod(-1, 3) is -1, not 2.
			return std::fmod(x, y);
		}
		[[nodiscard]] inline double Fraction(double x) noexcept
		{
			// Measured from the floor, so negative input still gives a non-negative result: -1.25
			// gives 0.75, where Modf gives -0.25.
			return x - std::floor(x);
		}
		// Returns the mantissa and stores the binary exponent.
		[[nodiscard]] inline double Frexp(double x, double& exponent) noexcept
		{
			int e = 0;
			// std::frexp writes an int, hence the local before the double output. For finite
			// non-zero x the mantissa's magnitude is in [0.5, 1): 8 gives 0.5 and exponent 4. Zero
			// gives 0 and 0.
			const double m = std::frexp(x, &e);
			exponent = e;
			return m;
		}
		[[nodiscard]] inline double Ldexp(double x, double exponent) noexcept
		{
			// Using pow lets the exponent be fractional, which std::ldexp does not accept.
			return x * std::pow(2.0, exponent);
		}
		[[nodiscard]] inline double Log(double x) noexcept
		{
			return std::log(x);
		}
		[[nodiscard]] inline double Log2(double x) noexcept
		{
			return std::log2(x);
		}
		[[nodiscard]] inline double Log10(double x) noexcept
		{
			return std::log10(x);
		}
		// Returns the signed fractional part and stores the integral part.
		[[nodiscard]] inline double Modf(double x, double& integral) noexcept
		{
			return std::modf(x, &integral);
		}
		[[nodiscard]] inline double Pow(double x, double y) noexcept
		{
			return std::pow(x, y);
		}
		[[nodiscard]] constexpr int32 Sign(double x) noexcept
		{
			// Either zero and NaN fail both comparisons and give 0.
			return (x < 0) ? -1 : (x > 0) ? 1 : 0;
		}
		[[nodiscard]] constexpr double ToRadians(double degrees) noexcept
		{
			return degrees * 0.017453292519943295;
		}
		[[nodiscard]] constexpr double ToDegrees(double radians) noexcept
		{
			return radians * 57.29577951308232;
		}

		[[nodiscard]] constexpr int32 Abs(int8 x) noexcept
		{
			// Widened before negation, so -128 gives 128, which int8 could not hold.
			return (x < 0) ? -static_cast<int32>(x) : x;
		}
		[[nodiscard]] constexpr int32 Abs(int16 x) noexcept
		{
			return (x < 0) ? -static_cast<int32>(x) : x;
		}
		// The most negative value stays itself (two's-complement wrap, never undefined behaviour).
		[[nodiscard]] constexpr int32 Abs(int32 x) noexcept
		{
			return (x < 0) ? static_cast<int32>(0u - static_cast<uint32>(x)) : x;
		}
		[[nodiscard]] constexpr int64 Abs(int64 x) noexcept
		{
			return (x < 0) ? static_cast<int64>(0ull - static_cast<uint64>(x)) : x;
		}
		[[nodiscard]] constexpr float Abs(float x) noexcept
		{
			return (x < 0) ? -x : x;
		}
		[[nodiscard]] constexpr double Abs(double x) noexcept
		{
			// Negative zero is not less than 0, so it comes back with its sign.
			return (x < 0) ? -x : x;
		}
		[[nodiscard]] constexpr double AbsDiff(double a, double b) noexcept
		{
			const double d = a - b;
			return (d < 0) ? -d : d;
		}
		[[nodiscard]] constexpr double Square(double x) noexcept
		{
			return x * x;
		}
		[[nodiscard]] inline double Exp(double x) noexcept
		{
			return std::exp(x);
		}
		[[nodiscard]] inline double Exp2(double x) noexcept
		{
			return std::exp2(x);
		}
		[[nodiscard]] inline double Rsqrt(double x) noexcept
		{
			// +0 gives infinity and a negative x gives NaN.
			return 1.0 / std::sqrt(x);
		}
		[[nodiscard]] inline double Sqrt(double x) noexcept
		{
			return std::sqrt(x);
		}
		[[nodiscard]] inline double Ceil(double x) noexcept
		{
			return std::ceil(x);
		}
		[[nodiscard]] inline double Floor(double x) noexcept
		{
			return std::floor(x);
		}
		[[nodiscard]] inline double Round(double x) noexcept
		{
			// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
			return std::round(x);
		}
		// The upper bound is tested first.
		[[nodiscard]] constexpr double Clamp(double v, double lo, double hi) noexcept
		{
			// NaN fails both tests and passes through. The order shows only when lo exceeds hi:
			// Clamp(5, 10, 0) gives 0, while Clamp(-1, 10, 0) gives 10.
			return (v > hi) ? hi : (v < lo) ? lo : v;
		}
		[[nodiscard]] constexpr double Saturate(double x) noexcept
		{
			return (x < 0) ? 0.0 : (x > 1) ? 1.0 : x;
		}
		[[nodiscard]] inline double Acos(double x) noexcept
		{
			return std::acos(x);
		}
		[[nodiscard]] inline double Asin(double x) noexcept
		{
			return std::asin(x);
		}
		[[nodiscard]] inline double Atan(double x) noexcept
		{
			return std::atan(x);
		}
		[[nodiscard]] inline double Atan2(double y, double x) noexcept
		{
			// Takes y before x and uses both signs to find the quadrant, so the angle covers -pi
			// to pi.
			return std::atan2(y, x);
		}
		[[nodiscard]] inline double Cos(double x) noexcept
		{
			return std::cos(x);
		}
		[[nodiscard]] inline double Cosh(double x) noexcept
		{
			return std::cosh(x);
		}
		[[nodiscard]] inline double Sin(double x) noexcept
		{
			return std::sin(x);
		}
		[[nodiscard]] inline double Sinh(double x) noexcept
		{
			return std::sinh(x);
		}
		[[nodiscard]] inline double Tan(double x) noexcept
		{
			return std::tan(x);
		}
		[[nodiscard]] inline double Tanh(double x) noexcept
		{
			return std::tanh(x);
		}
		// +0 for either zero, 1 for everything else (negative numbers and NaN included).
		[[nodiscard]] constexpr double Normalize(double x) noexcept
		{
			return (x == 0) ? 0.0 : 1.0;
		}
		[[nodiscard]] constexpr double Smoothstep(double x) noexcept
		{
			if (x <= 0)
			{
				return 0.0;
			}
			if (x >= 1)
			{
				return 1.0;
			}
			// Slope is 0 at both ends, so the curve joins the constant parts smoothly: 0.25 gives
			// 0.0625 * 2.5 = 0.15625.
			return x * x * (3 - 2 * x);
		}
		[[nodiscard]] constexpr double Smoothstep(double min, double max, double x) noexcept
		{
			// These two tests also guard the division: with min equal to max, any x other than NaN
			// returns before it, making a step from 0 to 1 just above min.
			if (x <= min)
			{
				return 0.0;
			}
			if (x >= max)
			{
				return 1.0;
			}
			const double t = (x - min) / (max - min);
			return t * t * (3 - 2 * t);
		}
		// Greatest common divisor of the absolute values; GCD(0, 0) is 0.
		[[nodiscard]] int64 GCD(int64 a, int64 b) noexcept;
		// 0 when either is 0; the product wraps rather than overflowing.
		[[nodiscard]] int64 LCM(int64 a, int64 b) noexcept;

		// Deterministic for every 64-bit value.
		[[nodiscard]] bool IsPrime(uint64 n) noexcept;

		// Linear interpolation, t not clamped.
		[[nodiscard]] constexpr double Lerp(double a, double b, double t) noexcept
		{
			// Values of t outside 0 to 1 extrapolate: from 2 to 10, t = 0.25 gives 4 and t = 1.5
			// gives 14.
			return a + (b - a) * t;
		}
		[[nodiscard]] constexpr Vec2 Lerp(const Vec2& a, const Vec2& b, double t) noexcept
		{
			return a.lerp(b, t);
		}
		[[nodiscard]] constexpr Vec3 Lerp(const Vec3& a, const Vec3& b, double t) noexcept
		{
			return a.lerp(b, t);
		}
		[[nodiscard]] constexpr Vec4 Lerp(const Vec4& a, const Vec4& b, double t) noexcept
		{
			return a.lerp(b, t);
		}
		[[nodiscard]] constexpr Color Lerp(const Color& a, const Color& b, double t) noexcept
		{
			return a.lerp(b, t);
		}
		[[nodiscard]] constexpr ColorF Lerp(const ColorF& a, const ColorF& b, double t) noexcept
		{
			return a.lerp(b, t);
		}
		[[nodiscard]] constexpr HSV Lerp(const HSV& a, const HSV& b, double t) noexcept
		{
			return a.lerp(b, t);
		}
		[[nodiscard]] constexpr double InvLerp(double a, double b, double value) noexcept
		{
			// Undoes Lerp: for 2 and 10, the value 4 gives 0.25. It is not clamped, and a must
			// differ from b because their difference is the divisor.
			return (value - a) / (b - a);
		}
		// Remaps value from the range [a, b] onto [from, to], not clamped.
		[[nodiscard]] constexpr double Damp(double value, double a, double b, double from, double to) noexcept
		{
			// The position of value within [a, b] is reused in the target range: 5 in [0, 10] onto
			// [100, 200] gives 150. An empty source range divides by zero.
			return (to - from) * ((value - a) / (b - a)) + from;
		}
		template <class Vector>
		requires(std::is_same_v<Vector, Vec2> || std::is_same_v<Vector, Vec3> || std::is_same_v<Vector, Vec4>)
		    [[nodiscard]] constexpr Vector
		    Damp(double value, double a, double b, const Vector& from, const Vector& to) noexcept
		{
			return (to - from) * ((value - a) / (b - a)) + from;
		}
		// Moves along the shorter arc.
		[[nodiscard]] inline double LerpAngle(double from, double to, double t) noexcept
		{
			// fmod(2d) - d turns a difference of more than half a turn into its shorter
			// counterpart. From 0 to 1.5 pi, d is 1.5 pi and fmod(3 pi, 2 pi) is pi, leaving -0.5
			// pi. The result is not wrapped, so at t = 1 it may differ from to by whole turns.
			const double d = std::fmod(to - from, TwoPi);
			return from + (std::fmod(2 * d, TwoPi) - d) * t;
		}
		[[nodiscard]] inline double Eerp(double a, double b, double t) noexcept
		{
			// Interpolates by ratio, not difference: from 2 to 8, t = 0.5 gives 4, not 5. a must
			// be non-zero, and operands of opposite sign give NaN for a fractional t.
			return std::pow(b / a, t) * a;
		}

		// Frame-rate independent approach of from towards to with rate r.
		[[nodiscard]] inline double Damp(double from, double to, double r, double deltaTime) noexcept
		{
			// The remaining gap shrinks by exp(-r * deltaTime), and such factors multiply, so
			// splitting a step does not change the result beyond rounding. With r near 0.693, two
			// steps of 1 from 0 towards 100 give 50 then 75, as does one step of 2.
			return (1 - std::exp(-r * deltaTime)) * (to - from) + from;
		}
		[[nodiscard]] inline Vec2 Damp(const Vec2& from, const Vec2& to, double r, double deltaTime) noexcept
		{
			return (to - from) * (1 - std::exp(-r * deltaTime)) + from;
		}
		[[nodiscard]] inline Vec3 Damp(const Vec3& from, const Vec3& to, double r, double deltaTime) noexcept
		{
			return (to - from) * (1 - std::exp(-r * deltaTime)) + from;
		}
		[[nodiscard]] inline Vec4 Damp(const Vec4& from, const Vec4& to, double r, double deltaTime) noexcept
		{
			return (to - from) * (1 - std::exp(-r * deltaTime)) + from;
		}

		// Critically damped spring; velocity is the caller's state between frames (initially zero).
		[[nodiscard]] double SmoothDamp(double from, double to, double& velocity, double smoothTime,
		                                const Optional<double>& maxSpeed = none,
		                                double deltaTime = Scene::DeltaTime()) noexcept;
		// velocity is passed by reference, so each followed value needs its own variable. The
		// default deltaTime is evaluated anew at each call that omits it.
		[[nodiscard]] Vec2 SmoothDamp(const Vec2& from, const Vec2& to, Vec2& velocity, double smoothTime,
		                              const Optional<double>& maxSpeed = none,
		                              double deltaTime = Scene::DeltaTime()) noexcept;
		[[nodiscard]] Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, double smoothTime,
		                              const Optional<double>& maxSpeed = none,
		                              double deltaTime = Scene::DeltaTime()) noexcept;
		[[nodiscard]] Vec4 SmoothDamp(const Vec4& from, const Vec4& to, Vec4& velocity, double smoothTime,
		                              const Optional<double>& maxSpeed = none,
		                              double deltaTime = Scene::DeltaTime()) noexcept;
	}

	namespace QuickTrig
	{
		// Single-precision sine and cosine by two short polynomials; absolute error below 3e-7.
		[[nodiscard]] inline std::pair<float, float> SinCos(double angle) noexcept
		{
			// Turn counts beyond the int32 range saturate instead of overflowing.
			const double turns = std::round(angle * 0.15915494309189535);
			// NaN is the one value unequal to itself; it takes 0 turns here and still reaches both
			// results through angle below.
			const double q = (turns >= 2147483647.0)    ? 2147483647.0
			                 : (turns <= -2147483648.0) ? -2147483648.0
			                 : (turns == turns)         ? turns
			                                            : 0.0;
			// Subtracting whole turns in double before narrowing keeps the precision of larger
			// angles. An angle of 7 is one turn, leaving about 0.7168; within the turn range y
			// ends up between about -pi and pi.
			float y = static_cast<float>(angle - q * 6.283185307179586);
			float sign = 1.0f;
			if (y > 1.5707964f)
			{
				// Folds into the quarter turn either side of 0, where the polynomials apply. Since
				// sin(pi - y) = sin(y) and cos(pi - y) = -cos(y), only the cosine needs the sign:
				// 2.5 becomes about 0.6416 with sign -1.
				y = 3.1415927f - y;
				sign = -1.0f;
			}
			else if (y < -1.5707964f)
			{
				// The mirror case: -2.5 becomes about -0.6416, again flipping only the cosine.
				y = -3.1415927f - y;
				sign = -1.0f;
			}
			// Both polynomials run in y squared; the sine is odd and gets its sign from the factor
			// y, while the even cosine loses it and relies on sign.
			const float z = y * y;
			const float s =
			    y * (1.0f + z * (-0.16666667f +
			                     z * (0.008333331f + z * (-0.00019840874f + z * (2.7525562e-6f - z * 2.3889859e-8f)))));
			const float c =
			    sign * (1.0f + z * (-0.5f + z * (0.041666638f +
			                                     z * (-0.0013888378f + z * (2.4760495e-5f - z * 2.6051615e-7f)))));
			// Sine is first, cosine second.
			return {s, c};
		}
	}
}
