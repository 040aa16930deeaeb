/*
 * Fills one table with scalar functions and passes it to Apply, so that scripts call them under
 * the prefix Math::. Each row pairs a native function, fixed at compile time as a template
 * argument, with the declaration that scripts compile against. Nothing here computes a value:
 * results, ranges and special cases are those of the native functions. The table opens with a
 * switch into the namespace and closes with a switch back, so a new function belongs between the
 * two.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "zlv/Math.hpp"

// Registers the scalar math functions of namespace Math: the engine's own functions, bound directly. The integer
// Abs, GCD and LCM work in unsigned arithmetic, so the most negative values wrap instead of overflowing. Every one reads its
// arguments off the script's argument block (ClassRows.hpp), which costs a fraction of the library's native call in
// a script loop.
namespace zlv::ScriptBinding
{
	// Leaves the script engine in the global namespace, because the last row resets it; bindings
	// that run afterwards depend on that.
	void BindMath(asIScriptEngine* engine)
	{
		// The static_cast in each row picks one overload by its exact signature, and the string
		// beside it must name the same types, because the compiler checks only the cast. The int8
		// and int16 forms of Abs return int32, which has room for 128 and 32768, the magnitudes
		// that the narrow types cannot hold; the int32 and int64 forms return their own width.
		// Frexp and Modf hand back a second result through a double reference, declared inout.
		// AngelScript accepts inout references to primitives only if the engine allows unsafe
		// references, so that engine property has to be set before these rows are applied.
		const Row rows[] = {
		    Namespace("Math"),
		    Function<static_cast<double (*)(double, double)>(&Math::Fmod)>("double Fmod(double, double)"),
		    Function<static_cast<double (*)(double)>(&Math::Fraction)>("double Fraction(double)"),
		    Function<static_cast<double (*)(double, double&)>(&Math::Frexp)>("double Frexp(double, double& inout)"),
		    Function<static_cast<double (*)(double, double)>(&Math::Ldexp)>("double Ldexp(double, double)"),
		    Function<static_cast<double (*)(double)>(&Math::Log)>("double Log(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Log2)>("double Log2(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Log10)>("double Log10(double)"),
		    Function<static_cast<double (*)(double, double&)>(&Math::Modf)>("double Modf(double, double& inout)"),
		    Function<static_cast<double (*)(double, double)>(&Math::Pow)>("double Pow(double, double)"),
		    Function<static_cast<int32 (*)(double)>(&Math::Sign)>("int32 Sign(double)"),
		    Function<static_cast<double (*)(double)>(&Math::ToRadians)>("double ToRadians(double)"),
		    Function<static_cast<double (*)(double)>(&Math::ToDegrees)>("double ToDegrees(double)"),
		    Function<static_cast<int32 (*)(int8)>(&Math::Abs)>("int32 Abs(int8)"),
		    Function<static_cast<int32 (*)(int16)>(&Math::Abs)>("int32 Abs(int16)"),
		    Function<static_cast<int32 (*)(int32)>(&Math::Abs)>("int32 Abs(int32)"),
		    Function<static_cast<int64 (*)(int64)>(&Math::Abs)>("int64 Abs(int64)"),
		    Function<static_cast<float (*)(float)>(&Math::Abs)>("float Abs(float)"),
		    Function<static_cast<double (*)(double)>(&Math::Abs)>("double Abs(double)"),
		    Function<static_cast<double (*)(double, double)>(&Math::AbsDiff)>("double AbsDiff(double, double)"),
		    Function<static_cast<double (*)(double)>(&Math::Square)>("double Square(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Exp)>("double Exp(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Exp2)>("double Exp2(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Rsqrt)>("double Rsqrt(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Sqrt)>("double Sqrt(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Ceil)>("double Ceil(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Floor)>("double Floor(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Round)>("double Round(double)"),
		    Function<static_cast<double (*)(double, double, double)>(&Math::Clamp)>("double Clamp(double, double, double)"),
		    Function<static_cast<double (*)(double)>(&Math::Saturate)>("double Saturate(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Acos)>("double Acos(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Asin)>("double Asin(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Atan)>("double Atan(double)"),
		    Function<static_cast<double (*)(double, double)>(&Math::Atan2)>("double Atan2(double, double)"),
		    Function<static_cast<double (*)(double)>(&Math::Cos)>("double Cos(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Cosh)>("double Cosh(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Sin)>("double Sin(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Sinh)>("double Sinh(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Tan)>("double Tan(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Tanh)>("double Tanh(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Normalize)>("double Normalize(double)"),
		    Function<static_cast<double (*)(double)>(&Math::Smoothstep)>("double Smoothstep(double)"),
		    Function<static_cast<double (*)(double, double, double)>(&Math::Smoothstep)>("double Smoothstep(double, double, double)"),
		    Function<static_cast<int64 (*)(int64, int64)>(&Math::GCD)>("int64 GCD(int64, int64)"),
		    Function<static_cast<int64 (*)(int64, int64)>(&Math::LCM)>("int64 LCM(int64, int64)"),
		    Namespace(""),
		};
		// With IsPrime (a group of its own) namespace Math holds 45 functions.
		static_assert(std::size(rows) == 44 + 2, "44 functions and two namespace switches");
		// Reached only with a table of 46 rows, as the check above is made at compile time. Adding
		// or removing a function means changing the 44 there as well.
		Apply(engine, rows);
	}
}
