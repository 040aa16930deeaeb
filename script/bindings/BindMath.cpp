#include "script/bindings/Bindings.hpp"
#include "zlv/Math.hpp"

// Registers the scalar math functions of namespace Math: the engine's own functions, bound directly. The integer
// Abs, GCD and LCM work in unsigned arithmetic, so the most negative values wrap instead of overflowing.
namespace zlv::ScriptBinding
{
	void BindMath(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Math"),
		    GlobalFunction("double Fmod(double, double)", asFUNCTIONPR(Math::Fmod, (double, double), double)),
		    GlobalFunction("double Fraction(double)", asFUNCTIONPR(Math::Fraction, (double), double)),
		    GlobalFunction("double Frexp(double, double& inout)", asFUNCTIONPR(Math::Frexp, (double, double&), double)),
		    GlobalFunction("double Ldexp(double, double)", asFUNCTIONPR(Math::Ldexp, (double, double), double)),
		    GlobalFunction("double Log(double)", asFUNCTIONPR(Math::Log, (double), double)),
		    GlobalFunction("double Log2(double)", asFUNCTIONPR(Math::Log2, (double), double)),
		    GlobalFunction("double Log10(double)", asFUNCTIONPR(Math::Log10, (double), double)),
		    GlobalFunction("double Modf(double, double& inout)", asFUNCTIONPR(Math::Modf, (double, double&), double)),
		    GlobalFunction("double Pow(double, double)", asFUNCTIONPR(Math::Pow, (double, double), double)),
		    GlobalFunction("int32 Sign(double)", asFUNCTIONPR(Math::Sign, (double), int32)),
		    GlobalFunction("double ToRadians(double)", asFUNCTIONPR(Math::ToRadians, (double), double)),
		    GlobalFunction("double ToDegrees(double)", asFUNCTIONPR(Math::ToDegrees, (double), double)),
		    GlobalFunction("int32 Abs(int8)", asFUNCTIONPR(Math::Abs, (int8), int32)),
		    GlobalFunction("int32 Abs(int16)", asFUNCTIONPR(Math::Abs, (int16), int32)),
		    GlobalFunction("int32 Abs(int32)", asFUNCTIONPR(Math::Abs, (int32), int32)),
		    GlobalFunction("int64 Abs(int64)", asFUNCTIONPR(Math::Abs, (int64), int64)),
		    GlobalFunction("float Abs(float)", asFUNCTIONPR(Math::Abs, (float), float)),
		    GlobalFunction("double Abs(double)", asFUNCTIONPR(Math::Abs, (double), double)),
		    GlobalFunction("double AbsDiff(double, double)", asFUNCTIONPR(Math::AbsDiff, (double, double), double)),
		    GlobalFunction("double Square(double)", asFUNCTIONPR(Math::Square, (double), double)),
		    GlobalFunction("double Exp(double)", asFUNCTIONPR(Math::Exp, (double), double)),
		    GlobalFunction("double Exp2(double)", asFUNCTIONPR(Math::Exp2, (double), double)),
		    GlobalFunction("double Rsqrt(double)", asFUNCTIONPR(Math::Rsqrt, (double), double)),
		    GlobalFunction("double Sqrt(double)", asFUNCTIONPR(Math::Sqrt, (double), double)),
		    GlobalFunction("double Ceil(double)", asFUNCTIONPR(Math::Ceil, (double), double)),
		    GlobalFunction("double Floor(double)", asFUNCTIONPR(Math::Floor, (double), double)),
		    GlobalFunction("double Round(double)", asFUNCTIONPR(Math::Round, (double), double)),
		    GlobalFunction("double Clamp(double, double, double)",
		                   asFUNCTIONPR(Math::Clamp, (double, double, double), double)),
		    GlobalFunction("double Saturate(double)", asFUNCTIONPR(Math::Saturate, (double), double)),
		    GlobalFunction("double Acos(double)", asFUNCTIONPR(Math::Acos, (double), double)),
		    GlobalFunction("double Asin(double)", asFUNCTIONPR(Math::Asin, (double), double)),
		    GlobalFunction("double Atan(double)", asFUNCTIONPR(Math::Atan, (double), double)),
		    GlobalFunction("double Atan2(double, double)", asFUNCTIONPR(Math::Atan2, (double, double), double)),
		    GlobalFunction("double Cos(double)", asFUNCTIONPR(Math::Cos, (double), double)),
		    GlobalFunction("double Cosh(double)", asFUNCTIONPR(Math::Cosh, (double), double)),
		    GlobalFunction("double Sin(double)", asFUNCTIONPR(Math::Sin, (double), double)),
		    GlobalFunction("double Sinh(double)", asFUNCTIONPR(Math::Sinh, (double), double)),
		    GlobalFunction("double Tan(double)", asFUNCTIONPR(Math::Tan, (double), double)),
		    GlobalFunction("double Tanh(double)", asFUNCTIONPR(Math::Tanh, (double), double)),
		    GlobalFunction("double Normalize(double)", asFUNCTIONPR(Math::Normalize, (double), double)),
		    GlobalFunction("double Smoothstep(double)", asFUNCTIONPR(Math::Smoothstep, (double), double)),
		    GlobalFunction("double Smoothstep(double, double, double)",
		                   asFUNCTIONPR(Math::Smoothstep, (double, double, double), double)),
		    GlobalFunction("int64 GCD(int64, int64)", asFUNCTIONPR(Math::GCD, (int64, int64), int64)),
		    GlobalFunction("int64 LCM(int64, int64)", asFUNCTIONPR(Math::LCM, (int64, int64), int64)),
		    Namespace(""),
		};
		// With IsPrime (a group of its own) namespace Math holds 45 functions.
		static_assert(std::size(rows) == 44 + 2, "44 functions and two namespace switches");
		Apply(engine, rows);
	}
}
