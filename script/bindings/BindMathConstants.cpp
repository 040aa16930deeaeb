/*
 * Exposes constants by address and adds a few small scaling functions, all through one table
 * passed to Apply. Scripts read the constants from the engine's storage, so nothing is copied
 * here. The scaling functions come in double and single precision; the single forms narrow the
 * argument first, so their results can differ from the double ones in the low digits. Constants go
 * into the namespace Math and the functions into the global one, which the order of the rows
 * decides.
 */
#include <bit>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "zlv/Math.hpp"
#include "zlv/MathConstants.hpp"

// Registers the mathematical constants of namespace Math as read-only properties over the engine's own constant
// storage, and the six literal functions that scale a number by pi, 2 pi or pi/180 (_deg is the
// native of Math::ToRadians).
namespace zlv::ScriptBinding
{
	namespace ScriptMathConstants
	{
		// Single-precision forms: the argument rounded to float, multiplied by the float constant, the float product
		// widened back.
		constexpr float PiSingle = std::bit_cast<float>(0x40490FDBu);
		// Has the same fraction bits as PiSingle and an exponent one higher, so it is exactly
		// twice that float.
		constexpr float TauSingle = std::bit_cast<float>(0x40C90FDBu);
		// About 0.0174533, the float for pi/180.
		constexpr float DegreeSingle = std::bit_cast<float>(0x3C8EFA35u);

		// Math::Pi has to be qualified: a plain Pi in this namespace is the function itself.
		[[nodiscard]] double Pi(const double x) noexcept
		{
			return x * Math::Pi;
		}

		// Rounds twice, once on narrowing and once on the product. An argument of 16777217 becomes
		// 16777216 before the multiplication, since a float holds 24 significant bits.
		[[nodiscard]] double PiF(const double x) noexcept
		{
			return static_cast<double>(static_cast<float>(x) * PiSingle);
		}

		[[nodiscard]] double Tau(const double x) noexcept
		{
			return x * Math::Tau;
		}

		[[nodiscard]] double TauF(const double x) noexcept
		{
			return static_cast<double>(static_cast<float>(x) * TauSingle);
		}

		// For 180 it gives about 3.14159, with float precision although the result is a double.
		[[nodiscard]] double DegreeF(const double x) noexcept
		{
			return static_cast<double>(static_cast<float>(x) * DegreeSingle);
		}
	}

	void BindMathConstants(asIScriptEngine* engine)
	{
		using namespace ScriptMathConstants;

		// The type in each declaration must match the storage behind the address: const double
		// over a float would make scripts read 8 bytes where 4 exist. The empty Namespace row
		// stands before the functions, so scripts see _pi without the prefix Math::.
		const Row rows[] = {
		    Namespace("Math"),
		    GlobalProperty("const float PiF", &Math::PiF),
		    GlobalProperty("const double Pi", &Math::Pi),
		    GlobalProperty("const float QuarterPiF", &Math::QuarterPiF),
		    GlobalProperty("const double QuarterPi", &Math::QuarterPi),
		    GlobalProperty("const float OneThirdPiF", &Math::OneThirdPiF),
		    GlobalProperty("const double OneThirdPi", &Math::OneThirdPi),
		    GlobalProperty("const float HalfPiF", &Math::HalfPiF),
		    GlobalProperty("const double HalfPi", &Math::HalfPi),
		    GlobalProperty("const float TwoPiF", &Math::TwoPiF),
		    GlobalProperty("const double TwoPi", &Math::TwoPi),
		    GlobalProperty("const float TauF", &Math::TauF),
		    GlobalProperty("const double Tau", &Math::Tau),
		    GlobalProperty("const float InvTwoPiF", &Math::InvTwoPiF),
		    GlobalProperty("const double InvTwoPi", &Math::InvTwoPi),
		    GlobalProperty("const float InvPiF", &Math::InvPiF),
		    GlobalProperty("const double InvPi", &Math::InvPi),
		    GlobalProperty("const float InvSqrtPiF", &Math::InvSqrtPiF),
		    GlobalProperty("const double InvSqrtPi", &Math::InvSqrtPi),
		    GlobalProperty("const double E", &Math::E),
		    GlobalProperty("const double Log2E", &Math::Log2E),
		    GlobalProperty("const double Log10E", &Math::Log10E),
		    GlobalProperty("const double Ln2", &Math::Ln2),
		    GlobalProperty("const double Ln10", &Math::Ln10),
		    GlobalProperty("const double Sqrt2", &Math::Sqrt2),
		    GlobalProperty("const double Sqrt3", &Math::Sqrt3),
		    GlobalProperty("const double InvSqrt2", &Math::InvSqrt2),
		    GlobalProperty("const double InvSqrt3", &Math::InvSqrt3),
		    GlobalProperty("const double EGamma", &Math::EGamma),
		    GlobalProperty("const double Phi", &Math::Phi),
		    GlobalProperty("const float QNaNF", &Math::QNaNF),
		    GlobalProperty("const double QNaN", &Math::QNaN),
		    GlobalProperty("const float NaNF", &Math::NaNF),
		    GlobalProperty("const double NaN", &Math::NaN),
		    GlobalProperty("const float InfF", &Math::InfF),
		    GlobalProperty("const double Inf", &Math::Inf),
		    Namespace(""),
		    Function<&Pi>("double _pi(double)"),
		    Function<&PiF>("double _piF(double)"),
		    Function<&Tau>("double _tau(double)"),
		    Function<&TauF>("double _tauF(double)"),
		    Function<&Math::ToRadians>("double _deg(double)"),
		    Function<&DegreeF>("double _degF(double)"),
		};
		// The sum is 43 rows. It catches a dropped or doubled row, but not a declaration paired
		// with the wrong constant.
		static_assert(std::size(rows) == 35 + 6 + 2, "35 constants, six literal functions, two namespace switches");
		Apply(engine, rows);
	}
}
