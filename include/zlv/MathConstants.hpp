/*
 * Gives angle and scale constants at compile time and turns literals such as 2_pi or 90_deg into
 * radians. The float constants are written as literals of their own, so float code needs no
 * conversion from double, and the Tau names are aliases of the TwoPi ones, which keeps the two in
 * step. Each suffix narrows its argument to the result type first and then multiplies by one
 * factor.
 */
#pragma once
// Mathematical constants (nearest double, or nearest float for the names ending in F) and the
// angle literals 90_deg, 2_pi, 1_tau.
#include <bit>
#include <limits>
#include "Common.hpp"

namespace zlv
{
	namespace Math
	{
		inline constexpr float PiF = 3.1415927f;
		inline constexpr double Pi = 3.141592653589793;
		inline constexpr float QuarterPiF = 0.7853982f;
		inline constexpr double QuarterPi = 0.7853981633974483;
		inline constexpr float OneThirdPiF = 1.0471976f;
		inline constexpr double OneThirdPi = 1.0471975511965979;
		inline constexpr float HalfPiF = 1.5707964f;
		inline constexpr double HalfPi = 1.5707963267948966;
		inline constexpr float TwoPiF = 6.2831855f;
		inline constexpr double TwoPi = 6.283185307179586;
		inline constexpr float TauF = TwoPiF;
		inline constexpr double Tau = TwoPi;
		inline constexpr float InvTwoPiF = 0.15915494f;
		inline constexpr double InvTwoPi = 0.15915494309189535;
		inline constexpr float InvPiF = 0.31830987f;
		inline constexpr double InvPi = 0.3183098861837907;
		inline constexpr float InvSqrtPiF = 0.5641896f;
		inline constexpr double InvSqrtPi = 0.5641895835477563;
		inline constexpr double E = 2.718281828459045;
		inline constexpr double Log2E = 1.4426950408889634;
		inline constexpr double Log10E = 0.4342944819032518;
		inline constexpr double Ln2 = 0.6931471805599453;
		inline constexpr double Ln10 = 2.302585092994046;
		inline constexpr double Sqrt2 = 1.4142135623730951;
		inline constexpr double Sqrt3 = 1.7320508075688772;
		inline constexpr double InvSqrt2 = 0.7071067811865476;
		inline constexpr double InvSqrt3 = 0.5773502691896257;
		inline constexpr double EGamma = 0.5772156649015329;
		inline constexpr double Phi = 1.618033988749895;
		// The bits are spelled out: an exponent of all ones with the top fraction bit set makes a
		// quiet NaN, which passes through arithmetic and compares unequal to itself.
		inline constexpr float QNaNF = std::bit_cast<float>(0x7FC00000u);
		inline constexpr double QNaN = std::bit_cast<double>(0x7FF8000000000000ull);
		inline constexpr float NaNF = std::bit_cast<float>(0x7FC00001u);
		inline constexpr double NaN = std::bit_cast<double>(0x7FF0000000000001ull);
		inline constexpr float InfF = std::numeric_limits<float>::infinity();
		inline constexpr double Inf = std::numeric_limits<double>::infinity();
	}

	// Both namespaces are inline, so using namespace zlv already brings the suffixes in, while
	// code that wants them alone can name zlv::Literals.
	inline namespace Literals
	{
		inline namespace MathLiterals
		{
			// A suffix needs two overloads: 0.5_pi arrives as long double and 2_pi as unsigned
			// long long, and the language does not convert one form into the other. A minus sign
			// is not part of the literal, so -1_pi negates the finished product.
			[[nodiscard]] constexpr double operator""_pi(long double x) noexcept
			{
				return static_cast<double>(x) * Math::Pi;
			}
			[[nodiscard]] constexpr double operator""_pi(unsigned long long x) noexcept
			{
				return static_cast<double>(x) * Math::Pi;
			}
			// Rounds the argument to float before multiplying, so 0.5_piF is computed in single
			// precision.
			[[nodiscard]] constexpr float operator""_piF(long double x) noexcept
			{
				return static_cast<float>(x) * Math::PiF;
			}
			[[nodiscard]] constexpr float operator""_piF(unsigned long long x) noexcept
			{
				return static_cast<float>(x) * Math::PiF;
			}
			[[nodiscard]] constexpr double operator""_tau(long double x) noexcept
			{
				return static_cast<double>(x) * Math::Tau;
			}
			[[nodiscard]] constexpr double operator""_tau(unsigned long long x) noexcept
			{
				return static_cast<double>(x) * Math::Tau;
			}
			[[nodiscard]] constexpr float operator""_tauF(long double x) noexcept
			{
				return static_cast<float>(x) * Math::TauF;
			}
			[[nodiscard]] constexpr float operator""_tauF(unsigned long long x) noexcept
			{
				return static_cast<float>(x) * Math::TauF;
			}
			// Degrees to radians.
			[[nodiscard]] constexpr double operator""_deg(long double x) noexcept
			{
				// The factor is pi / 180: 90_deg gives 90 * 0.0174533, about 1.5708.
				return static_cast<double>(x) * 0.017453292519943295;
			}
			[[nodiscard]] constexpr double operator""_deg(unsigned long long x) noexcept
			{
				return static_cast<double>(x) * 0.017453292519943295;
			}
			[[nodiscard]] constexpr float operator""_degF(long double x) noexcept
			{
				// The factor is pi / 180 in single precision, given by its bits so that no decimal
				// conversion takes part; 180_degF is about 3.14159.
				return static_cast<float>(x) * std::bit_cast<float>(0x3C8EFA35u);
			}
			[[nodiscard]] constexpr float operator""_degF(unsigned long long x) noexcept
			{
				return static_cast<float>(x) * std::bit_cast<float>(0x3C8EFA35u);
			}
		}
	}
}
