#include "script/bindings/Bindings.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Math.hpp"

// Registers the scalar math functions of namespace Math: the engine's own functions, bound directly. The integer
// Abs, GCD and LCM work in unsigned arithmetic, so the most negative values wrap instead of overflowing. Those taking
// and returning plain numbers go through the generic convention, which costs well under half of the library's native
// call in a script loop.
namespace zlv::ScriptBinding
{
	void BindMath(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Math"),
		    GlobalFunction("double Fmod(double, double)", GenericFunction<static_cast<double (*)(double, double)>(&Math::Fmod)>(), asCALL_GENERIC),
		    GlobalFunction("double Fraction(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Fraction)>(), asCALL_GENERIC),
		    GlobalFunction("double Frexp(double, double& inout)", asFUNCTIONPR(Math::Frexp, (double, double&), double)),
		    GlobalFunction("double Ldexp(double, double)", GenericFunction<static_cast<double (*)(double, double)>(&Math::Ldexp)>(), asCALL_GENERIC),
		    GlobalFunction("double Log(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Log)>(), asCALL_GENERIC),
		    GlobalFunction("double Log2(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Log2)>(), asCALL_GENERIC),
		    GlobalFunction("double Log10(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Log10)>(), asCALL_GENERIC),
		    GlobalFunction("double Modf(double, double& inout)", asFUNCTIONPR(Math::Modf, (double, double&), double)),
		    GlobalFunction("double Pow(double, double)", GenericFunction<static_cast<double (*)(double, double)>(&Math::Pow)>(), asCALL_GENERIC),
		    GlobalFunction("int32 Sign(double)", GenericFunction<static_cast<int32 (*)(double)>(&Math::Sign)>(), asCALL_GENERIC),
		    GlobalFunction("double ToRadians(double)", GenericFunction<static_cast<double (*)(double)>(&Math::ToRadians)>(), asCALL_GENERIC),
		    GlobalFunction("double ToDegrees(double)", GenericFunction<static_cast<double (*)(double)>(&Math::ToDegrees)>(), asCALL_GENERIC),
		    GlobalFunction("int32 Abs(int8)", GenericFunction<static_cast<int32 (*)(int8)>(&Math::Abs)>(), asCALL_GENERIC),
		    GlobalFunction("int32 Abs(int16)", GenericFunction<static_cast<int32 (*)(int16)>(&Math::Abs)>(), asCALL_GENERIC),
		    GlobalFunction("int32 Abs(int32)", GenericFunction<static_cast<int32 (*)(int32)>(&Math::Abs)>(), asCALL_GENERIC),
		    GlobalFunction("int64 Abs(int64)", GenericFunction<static_cast<int64 (*)(int64)>(&Math::Abs)>(), asCALL_GENERIC),
		    GlobalFunction("float Abs(float)", GenericFunction<static_cast<float (*)(float)>(&Math::Abs)>(), asCALL_GENERIC),
		    GlobalFunction("double Abs(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Abs)>(), asCALL_GENERIC),
		    GlobalFunction("double AbsDiff(double, double)", GenericFunction<static_cast<double (*)(double, double)>(&Math::AbsDiff)>(), asCALL_GENERIC),
		    GlobalFunction("double Square(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Square)>(), asCALL_GENERIC),
		    GlobalFunction("double Exp(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Exp)>(), asCALL_GENERIC),
		    GlobalFunction("double Exp2(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Exp2)>(), asCALL_GENERIC),
		    GlobalFunction("double Rsqrt(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Rsqrt)>(), asCALL_GENERIC),
		    GlobalFunction("double Sqrt(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Sqrt)>(), asCALL_GENERIC),
		    GlobalFunction("double Ceil(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Ceil)>(), asCALL_GENERIC),
		    GlobalFunction("double Floor(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Floor)>(), asCALL_GENERIC),
		    GlobalFunction("double Round(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Round)>(), asCALL_GENERIC),
		    GlobalFunction("double Clamp(double, double, double)",
		                   GenericFunction<static_cast<double (*)(double, double, double)>(&Math::Clamp)>(), asCALL_GENERIC),
		    GlobalFunction("double Saturate(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Saturate)>(), asCALL_GENERIC),
		    GlobalFunction("double Acos(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Acos)>(), asCALL_GENERIC),
		    GlobalFunction("double Asin(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Asin)>(), asCALL_GENERIC),
		    GlobalFunction("double Atan(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Atan)>(), asCALL_GENERIC),
		    GlobalFunction("double Atan2(double, double)", GenericFunction<static_cast<double (*)(double, double)>(&Math::Atan2)>(), asCALL_GENERIC),
		    GlobalFunction("double Cos(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Cos)>(), asCALL_GENERIC),
		    GlobalFunction("double Cosh(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Cosh)>(), asCALL_GENERIC),
		    GlobalFunction("double Sin(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Sin)>(), asCALL_GENERIC),
		    GlobalFunction("double Sinh(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Sinh)>(), asCALL_GENERIC),
		    GlobalFunction("double Tan(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Tan)>(), asCALL_GENERIC),
		    GlobalFunction("double Tanh(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Tanh)>(), asCALL_GENERIC),
		    GlobalFunction("double Normalize(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Normalize)>(), asCALL_GENERIC),
		    GlobalFunction("double Smoothstep(double)", GenericFunction<static_cast<double (*)(double)>(&Math::Smoothstep)>(), asCALL_GENERIC),
		    GlobalFunction("double Smoothstep(double, double, double)",
		                   GenericFunction<static_cast<double (*)(double, double, double)>(&Math::Smoothstep)>(), asCALL_GENERIC),
		    GlobalFunction("int64 GCD(int64, int64)", GenericFunction<static_cast<int64 (*)(int64, int64)>(&Math::GCD)>(), asCALL_GENERIC),
		    GlobalFunction("int64 LCM(int64, int64)", GenericFunction<static_cast<int64 (*)(int64, int64)>(&Math::LCM)>(), asCALL_GENERIC),
		    Namespace(""),
		};
		// With IsPrime (a group of its own) namespace Math holds 45 functions.
		static_assert(std::size(rows) == 44 + 2, "44 functions and two namespace switches");
		Apply(engine, rows);
	}
}
