// The constants and scalar functions of namespace Math, compared with the same values and calls in C++ (the C
// library's results taken in this process).
#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "script/bindings/Bindings.hpp"
#include "zlv/Math.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::MathBindingTests
{
	namespace
	{
		using namespace AngelScript;

		// A script expression of exactly this double: a quotient of integers (the library misreads some decimal
		// literals by one unit in the last place).
		std::string Exact(const double value)
		{
			// Scaling by 1024, a power of two, only shifts the exponent, so -2.5 becomes "(-2560.0
			// / 1024)" without rounding. The value must be a multiple of 1/1024, or the appended
			// ".0" would follow a fraction and spoil the literal. The sign is taken from signbit
			// so that -0.0 keeps it, and the parentheses double as the call's own in "_pi" +
			// Exact(x).
			return fmt::format("({}{}.0 / 1024)", std::signbit(value) ? "-" : "", std::fabs(value) * 1024);
		}

		// Each is a multiple of 1/8, as Exact requires a multiple of 1/1024. They include negative
		// values, zero and values on both sides of 1, so functions such as Log, Sqrt and Acos are
		// also called outside their domain.
		const std::vector<double> Samples = {-10.0, -2.5, -1.0, -0.25, 0.0, 0.375, 0.5, 0.75, 1.0, 2.75, 10.0, 1000.125};

		// Counts what one group registers, on an engine of its own: global properties and functions by namespace.
		struct Registered
		{
			// Written as namespace::name, in the order of registration.
			std::vector<std::string> properties;
			std::vector<std::string> functions;
		};

		// Runs the groups in list order on one engine and reads back what they added. The results
		// keep the order of registration, which the callers rely on when they check the front, the
		// back and fixed indices.
		Registered RegisteredBy(std::initializer_list<void (*)(asIScriptEngine*)> groups)
		{
			asIScriptEngine* engine = asCreateScriptEngine();
			// Has to precede the groups: without it AngelScript refuses an inout reference to a
			// primitive, as in Frexp(double, double&inout).
			engine->SetEngineProperty(asEP_ALLOW_UNSAFE_REFERENCES, 1); // as the host sets it
			for (const auto group : groups)
			{
				group(engine);
			}
			Registered result;
			for (asUINT i = 0; i < engine->GetGlobalPropertyCount(); ++i)
			{
				const char* name = nullptr;
				const char* nameSpace = nullptr;
				// The name pointers belong to the engine, so the next line copies them into a
				// string before the engine is released.
				engine->GetGlobalPropertyByIndex(i, &name, &nameSpace);
				result.properties.push_back(std::string(nameSpace) + "::" + name);
			}
			for (asUINT i = 0; i < engine->GetGlobalFunctionCount(); ++i)
			{
				// The two flags ask for the object name and the namespace, which gives "double
				// Math::Fmod(double, double)". The text is copied at once, as the engine owns the
				// buffer.
				result.functions.push_back(engine->GetGlobalFunctionByIndex(i)->GetDeclaration(true, true));
			}
			// Comes after all the reading; the result holds only its own strings, so nothing in it
			// points into the released engine.
			engine->ShutDownAndRelease();
			return result;
		}

		using ScriptTestText::Text;

	}

	TEST(MathBinding, ConstantsAreTheEngineConstantsBitForBit)
	{
		struct Case
		{
			const char* name;
			double value;
		};
		const Case doubles[] = {
		    {"Pi", Math::Pi},           {"QuarterPi", Math::QuarterPi}, {"OneThirdPi", Math::OneThirdPi},
		    {"HalfPi", Math::HalfPi},   {"TwoPi", Math::TwoPi},         {"Tau", Math::Tau},
		    {"InvTwoPi", Math::InvTwoPi}, {"InvPi", Math::InvPi},       {"InvSqrtPi", Math::InvSqrtPi},
		    {"E", Math::E},             {"Log2E", Math::Log2E},         {"Log10E", Math::Log10E},
		    {"Ln2", Math::Ln2},         {"Ln10", Math::Ln10},           {"Sqrt2", Math::Sqrt2},
		    {"Sqrt3", Math::Sqrt3},     {"InvSqrt2", Math::InvSqrt2},   {"InvSqrt3", Math::InvSqrt3},
		    {"EGamma", Math::EGamma},   {"Phi", Math::Phi},             {"QNaN", Math::QNaN},
		    {"NaN", Math::NaN},         {"Inf", Math::Inf},
		};
		for (const Case& c : doubles)
		{
			// The bits are compared as integers because a NaN is not equal even to itself, and
			// because this catches a difference in the last place.
			EXPECT_EQ(Evaluate(U"uint64", Text(fmt::format("AsUint64(Math::{})", c.name))),
			          ScriptText(std::bit_cast<uint64>(c.value)))
			    << c.name;
		}
		struct FloatCase
		{
			const char* name;
			float value;
		};
		const FloatCase floats[] = {
		    {"PiF", Math::PiF},         {"QuarterPiF", Math::QuarterPiF}, {"OneThirdPiF", Math::OneThirdPiF},
		    {"HalfPiF", Math::HalfPiF}, {"TwoPiF", Math::TwoPiF},         {"TauF", Math::TauF},
		    {"InvTwoPiF", Math::InvTwoPiF}, {"InvPiF", Math::InvPiF},     {"InvSqrtPiF", Math::InvSqrtPiF},
		    {"QNaNF", Math::QNaNF},     {"NaNF", Math::NaNF},             {"InfF", Math::InfF},
		};
		for (const FloatCase& c : floats)
		{
			// The 32-bit pattern is widened to uint64 on both sides, so that one script return
			// type serves here as well.
			EXPECT_EQ(Evaluate(U"uint64", Text(fmt::format("AsUint32(Math::{})", c.name))),
			          ScriptText(uint64{std::bit_cast<uint32>(c.value)}))
			    << c.name;
		}
		// The stated bit patterns, independently of the engine header.
		EXPECT_EQ(Evaluate(U"uint64", U"AsUint64(Math::Pi)"), ScriptText(uint64{0x400921FB54442D18ull}));
		// The top mantissa bit is clear, which on common platforms marks a signalling NaN.
		// Arithmetic on the value would set that bit and give 0x7FF8000000000001, so this also
		// shows that the constant arrives without being recomputed.
		EXPECT_EQ(Evaluate(U"uint64", U"AsUint64(Math::NaN)"), ScriptText(uint64{0x7FF0000000000001ull}));
		EXPECT_EQ(Evaluate(U"uint64", U"AsUint32(Math::NaNF)"), ScriptText(uint64{0x7FC00001u}));
		// Joined by "or", so the result is true as soon as either NaN compares equal to itself.
		EXPECT_EQ(Evaluate(U"bool", U"Math::NaN == Math::NaN || Math::QNaN == Math::QNaN"), U"false");
		EXPECT_EQ(Evaluate(U"bool", U"Math::Tau == Math::TwoPi && Math::TauF == Math::TwoPiF"), U"true");
	}

	TEST(MathBinding, ScriptsCannotWriteTheConstants)
	{
		// Covers plain assignment, compound assignment and a write through a non-const reference,
		// which would otherwise get round the const of the constant.
		for (const char* body : {"Math::Pi = 3;", "Math::PiF += 1;", "Math::Inf = 0;", "double& r = Math::E; r = 1;"})
		{
			// Doubled braces are how fmt writes a literal brace, giving "void main() { Math::Pi =
			// 3; }".
			const String result = RunScript(Text(fmt::format("void main() {{ {} }}", body)));
			// Searching backwards from position 0 can match only at the start, so this is a prefix
			// test; the rest of the compiler's message is left open.
			EXPECT_EQ(result.rfind(U"compile error", 0), 0u) << body << ": " << TextCodec::ToUTF8(result);
		}
		// Only namespace Math holds them.
		EXPECT_EQ(RunScript(U"double main() { return Pi; }").rfind(U"compile error", 0), 0u);
	}

	TEST(MathBinding, LiteralFunctions)
	{
		for (const double x : Samples)
		{
			const std::string arg = Exact(x);
			// Loses nothing for these samples, which all fit a float exactly; any rounding below
			// comes from the multiplication.
			const float xf = static_cast<float>(x);
			// The factors are written out here instead of taken from Math, so a wrong constant in
			// the header cannot make both sides agree.
			EXPECT_EQ(Evaluate(U"double", Text("_pi" + arg)), ScriptText(x * 3.141592653589793)) << x;
			EXPECT_EQ(Evaluate(U"double", Text("_tau" + arg)), ScriptText(x * 6.283185307179586)) << x;
			EXPECT_EQ(Evaluate(U"double", Text("_deg" + arg)), ScriptText(x * 0.017453292519943295)) << x;
			// The product is formed in float and only then widened. For 1 that gives
			// 3.1415927410125732, not the double 3.141592653589793, so a binding that multiplied
			// in double would fail.
			EXPECT_EQ(Evaluate(U"double", Text("_piF" + arg)),
			          ScriptText(static_cast<double>(xf * std::bit_cast<float>(0x40490FDBu))))
			    << x;
			EXPECT_EQ(Evaluate(U"double", Text("_tauF" + arg)),
			          ScriptText(static_cast<double>(xf * std::bit_cast<float>(0x40C90FDBu))))
			    << x;
			EXPECT_EQ(Evaluate(U"double", Text("_degF" + arg)),
			          ScriptText(static_cast<double>(xf * std::bit_cast<float>(0x3C8EFA35u))))
			    << x;
		}
		EXPECT_EQ(Evaluate(U"double", U"_piF(1)"), U"3.1415927410125732");
		EXPECT_EQ(Evaluate(U"double", U"_piF(2)"), U"6.2831854820251465");
		// An exact comparison without tolerance: 180 times the double factor has to round to the
		// very bits of Math::Pi.
		EXPECT_EQ(Evaluate(U"bool", U"_deg(180) == Math::Pi"), U"true");
	}

	TEST(MathBinding, LibraryFunctionsAgreeWithCmath)
	{
		struct Unary
		{
			const char* name;
			double (*function)(double);
		};
		// The lambdas choose the double overload of each library function and, having no captures,
		// convert to plain function pointers. Functions without a library counterpart are spelled
		// out as formulas: Smoothstep(0.375) is 0.140625 * (3 - 0.75) = 0.31640625.
		const Unary unary[] = {
		    {"Log", [](double x) { return std::log(x); }},     {"Log2", [](double x) { return std::log2(x); }},
		    {"Log10", [](double x) { return std::log10(x); }}, {"Exp", [](double x) { return std::exp(x); }},
		    {"Exp2", [](double x) { return std::exp2(x); }},   {"Sqrt", [](double x) { return std::sqrt(x); }},
		    {"Rsqrt", [](double x) { return 1.0 / std::sqrt(x); }},
		    {"Ceil", [](double x) { return std::ceil(x); }},   {"Floor", [](double x) { return std::floor(x); }},
		    {"Round", [](double x) { return std::round(x); }}, {"Acos", [](double x) { return std::acos(x); }},
		    {"Asin", [](double x) { return std::asin(x); }},   {"Atan", [](double x) { return std::atan(x); }},
		    {"Cos", [](double x) { return std::cos(x); }},     {"Cosh", [](double x) { return std::cosh(x); }},
		    {"Sin", [](double x) { return std::sin(x); }},     {"Sinh", [](double x) { return std::sinh(x); }},
		    {"Tan", [](double x) { return std::tan(x); }},     {"Tanh", [](double x) { return std::tanh(x); }},
		    {"Fraction", [](double x) { return x - std::floor(x); }},
		    {"Square", [](double x) { return x * x; }},
		    {"ToRadians", [](double x) { return x * 0.017453292519943295; }},
		    {"ToDegrees", [](double x) { return x * 57.29577951308232; }},
		    {"Abs", [](double x) { return (x < 0) ? -x : x; }},
		    {"Saturate", [](double x) { return (x < 0) ? 0.0 : (x > 1) ? 1.0 : x; }},
		    {"Normalize", [](double x) { return (x == 0) ? 0.0 : 1.0; }},
		    {"Smoothstep", [](double x) { return (x <= 0) ? 0.0 : (x >= 1) ? 1.0 : x * x * (3 - 2 * x); }},
		};
		for (const Unary& f : unary)
		{
			for (const double x : Samples)
			{
				// Exact brings its own parentheses, so the text becomes "Math::Log(-10240.0 /
				// 1024)". Comparing text lets the NaN results of arguments outside the domain
				// match.
				EXPECT_EQ(Evaluate(U"double", Text(fmt::format("Math::{}{}", f.name, Exact(x)))), ScriptText(f.function(x)))
				    << f.name << "(" << x << ")";
			}
		}
		struct Binary
		{
			const char* name;
			double (*function)(double, double);
		};
		// Ldexp is computed with pow because its exponent is a double here and may be fractional,
		// as with 0.5, while std::ldexp takes an int. For Atan2 the sample is the first argument,
		// y.
		const Binary binary[] = {
		    {"Fmod", [](double x, double y) { return std::fmod(x, y); }},
		    {"Pow", [](double x, double y) { return std::pow(x, y); }},
		    {"Atan2", [](double y, double x) { return std::atan2(y, x); }},
		    {"Ldexp", [](double x, double e) { return x * std::pow(2.0, e); }},
		    {"AbsDiff", [](double a, double b) { return (a - b < 0) ? b - a : a - b; }},
		};
		for (const Binary& f : binary)
		{
			for (const double x : Samples)
			{
				// Zero as second argument covers the remainder by zero, which is NaN, and the
				// power of zero, which is 1. These values too must be multiples of 1/1024.
				for (const double y : {-2.5, -1.0, 0.0, 0.5, 3.0})
				{
					EXPECT_EQ(Evaluate(U"double", Text(fmt::format("Math::{}({}, {})", f.name, Exact(x), Exact(y)))),
					          ScriptText(f.function(x, y)))
					    << f.name << "(" << x << ", " << y << ")";
				}
			}
		}
		for (const double x : Samples)
		{
			int exponent = 0;
			const double mantissa = std::frexp(x, &exponent);
			// The output variable starts at 99, which no sample produces as an exponent, so a
			// function that never wrote it would be noticed. For 10 the parts are 0.625 and 4, as
			// 0.625 * 16 = 10.
			const std::string frexp = fmt::format("double e = 99; double m = Math::Frexp({}, e);", Exact(x));
			// A script returns one value, so the same call runs twice, once for the result and
			// once for the output argument.
			EXPECT_EQ(RunBody(U"double", Text(frexp + " return m;")), ScriptText(mantissa)) << x;
			EXPECT_EQ(RunBody(U"double", Text(frexp + " return e;")), ScriptText(static_cast<double>(exponent))) << x;
			double integral = 0;
			// Splits towards zero, so -2.5 gives -0.5 and -2, whereas Math::Fraction subtracts the
			// floor and gives 0.5.
			const double fraction = std::modf(x, &integral);
			const std::string modf = fmt::format("double i = 99; double f = Math::Modf({}, i);", Exact(x));
			EXPECT_EQ(RunBody(U"double", Text(modf + " return f;")), ScriptText(fraction)) << x;
			EXPECT_EQ(RunBody(U"double", Text(modf + " return i;")), ScriptText(integral)) << x;
		}
	}

	TEST(MathBinding, EdgeCases)
	{
		struct Case
		{
			const char* type;
			const char* expression;
			const char32* expected;
		};
		// The expected texts are written by hand, so these rows fix results on their own. With
		// reversed bounds the upper one wins: Clamp(5, 10, 0) is 0. Smoothstep with reversed edges
		// does not ramp down: 5 is not above the first edge 10 and gives 0, while 11 is past both
		// and gives 1. Abs of int8 and int16 widens, so -128 becomes 128, but int32 and int64 wrap
		// at their minimum.
		const Case cases[] = {
		    {"int32", "Math::Sign(-0.0)", U"0"},
		    {"int32", "Math::Sign(-3)", U"-1"},
		    {"int32", "Math::Sign(Math::NaN)", U"0"},
		    {"double", "Math::Normalize(-5)", U"1"},
		    {"double", "Math::Normalize(-0.0)", U"0"},
		    {"double", "Math::Normalize(Math::QNaN)", U"1"},
		    {"int32", "Math::Abs(int8(-128))", U"128"},
		    {"int32", "Math::Abs(int16(-32768))", U"32768"},
		    {"int32", "Math::Abs(int32(-2147483647 - 1))", U"-2147483648"},
		    {"int64", "Math::Abs(int64(-9223372036854775807) - 1)", U"-9223372036854775808"},
		    {"float", "Math::Abs(float(-0.0))", U"-0"},
		    {"double", "Math::Abs(-0.0)", U"-0"},
		    {"double", "Math::Fraction(-1.25)", U"0.75"},
		    {"double", "Math::Ldexp(0.5, 4)", U"8"},
		    {"double", "Math::Clamp(5, 10, 0)", U"0"},
		    {"double", "Math::Clamp(Math::QNaN, 0, 1)", U"nan"},
		    {"double", "Math::Saturate(Math::QNaN)", U"nan"},
		    {"bool", "IsNaN(Math::Sqrt(-1)) && IsNaN(Math::Log(-1))", U"true"},
		    {"double", "Math::Rsqrt(0)", U"inf"},
		    {"double", "Math::Smoothstep(0.5)", U"0.5"},
		    {"double", "Math::Smoothstep(0, 10, 5)", U"0.5"},
		    {"double", "Math::Smoothstep(10, 0, 5)", U"0"},
		    {"double", "Math::Smoothstep(10, 0, 11)", U"1"},
		    {"int64", "Math::GCD(-12, 18)", U"6"},
		    {"int64", "Math::GCD(0, -7)", U"7"},
		    {"int64", "Math::GCD(0, 0)", U"0"},
		    {"int64", "Math::LCM(4, -6)", U"12"},
		    {"int64", "Math::LCM(0, 5)", U"0"},
		    // The most negative int64 has no positive counterpart: its magnitude wraps back onto itself.
		    {"int64", "Math::GCD(-9223372036854775807 - 1, 0)", U"-9223372036854775808"},
		    {"int64", "Math::GCD(-9223372036854775807 - 1, -9223372036854775807 - 1)", U"-9223372036854775808"},
		    {"int64", "Math::GCD(-9223372036854775807 - 1, 6)", U"2"},
		    {"int64", "Math::LCM(-9223372036854775807 - 1, 3)", U"-9223372036854775808"},
		    // Beyond the int64 range the product wraps modulo 2^64.
		    {"int64", "Math::LCM(4611686018427387904, 3)", U"-4611686018427387904"},
		    {"int64", "Math::LCM(9223372036854775807, 9223372036854775806)", U"-9223372036854775806"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Evaluate(Text(c.type), Text(c.expression)), c.expected) << c.expression;
		}
		EXPECT_EQ(RunBody(U"double", U"double i = 0; return Math::Modf(-1.25, i);"), U"-0.25");
		EXPECT_EQ(RunBody(U"double", U"double i = 0; Math::Modf(-1.25, i); return i;"), U"-1");
		// Frexp keeps the mantissa in [0.5, 1), so 8 is 0.5 * 2^4 and not 1 * 2^3.
		EXPECT_EQ(RunBody(U"double", U"double e = 0; return Math::Frexp(8, e);"), U"0.5");
		EXPECT_EQ(RunBody(U"double", U"double e = 0; Math::Frexp(8, e); return e;"), U"4");
	}

	TEST(MathBinding, RegistersThirtyFiveConstantsSixLiteralsAndFortyFiveMathFunctions)
	{
		// An engine with just this group keeps other bindings out of the count. The 35 are the 23
		// doubles and 12 floats of the bit-for-bit test, so a new constant belongs in those tables
		// too.
		const Registered constants = RegisteredBy({&ScriptBinding::BindMathConstants});
		EXPECT_EQ(constants.properties.size(), 35u);
		for (const std::string& name : constants.properties)
		{
			EXPECT_EQ(name.rfind("Math::", 0), 0u) << name;
		}
		EXPECT_EQ(constants.properties.front(), "Math::PiF");
		EXPECT_EQ(constants.properties.back(), "Math::Inf");
		// No namespace appears in these declarations: the literal functions are global, unlike the
		// constants registered with them.
		EXPECT_EQ(constants.functions, (std::vector<std::string>{"double _pi(double)", "double _piF(double)",
		                                                         "double _tau(double)", "double _tauF(double)",
		                                                         "double _deg(double)", "double _degF(double)"}));

		// 44 functions of the scalar group and IsPrime: 45 in namespace Math.
		const Registered math = RegisteredBy({&ScriptBinding::BindMath, &ScriptBinding::BindPrimeNumber});
		EXPECT_TRUE(math.properties.empty());
		// Must be an ASSERT, because the indexed checks below would read past the end of a shorter
		// vector.
		ASSERT_EQ(math.functions.size(), 45u);
		for (const std::string& declaration : math.functions)
		{
			// The leading space ties the match to the function's own name, which follows the
			// return type.
			EXPECT_NE(declaration.find(" Math::"), std::string::npos) << declaration;
		}
		EXPECT_EQ(math.functions.front(), "double Math::Fmod(double, double)");
		EXPECT_EQ(math.functions[2], "double Math::Frexp(double, double&inout)");
		// Index 43 is the last of the scalar group's 44; IsPrime comes after it because its group
		// is passed second.
		EXPECT_EQ(math.functions[43], "int64 Math::LCM(int64, int64)");
		EXPECT_EQ(math.functions.back(), "bool Math::IsPrime(uint64)");
	}
}
